#include "game/scenes/FigureParts.h"

#include "engine/animation/FigureRig.h"
#include "engine/core/GameObject.h"
#include "engine/image/Bitmap.h"
#include "engine/image/Texture.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/FigureBuilder.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <sstream>

using engine::Color;
using engine::GameObject;
using engine::MeshLibrary;
using engine::Vector3;

namespace {

constexpr float kHeadRadius = 0.11f; // the rig's head sphere
constexpr Color kSkin = Color{196 / 255.0f, 146 / 255.0f, 104 / 255.0f, 1};
constexpr std::array<Color, 4> kHair{{
    {0.07f, 0.06f, 0.05f, 1},
    {0.22f, 0.14f, 0.08f, 1},
    {0.40f, 0.27f, 0.14f, 1},
    {0.52f, 0.40f, 0.22f, 1},
}};

// A head's picture on the sphere's texture: u runs round from +x (the figure's right) through
// the face at u = 0.25 (+z); v from the chin's pole (0) to the crown (1), the picture's top row.
engine::Bitmap paintHead(Color hair) {
    constexpr int kW = 64, kH = 32;
    engine::Bitmap img(kW, kH, kSkin);
    auto row = [](float v) { return (1.0f - v) * kH; };
    const float face = 0.25f * kW;
    for (int x = 0; x < kW; ++x) {
        // Hair over the crown, lower at the back and over the ears than on the forehead.
        float fromFace = std::abs(static_cast<float>(x) + 0.5f - face) / kW; // 0 at the face, 0.5 at the back
        fromFace = std::min(fromFace, 1.0f - fromFace);
        float line = 0.66f - 0.44f * std::clamp((fromFace - 0.07f) / 0.3f, 0.0f, 1.0f);
        for (int y = 0; y < static_cast<int>(row(line)); ++y) img.set(x, y, hair);
    }
    const Color eye{0.08f, 0.07f, 0.07f, 1}, white{0.95f, 0.95f, 0.92f, 1};
    for (float side : {-1.0f, 1.0f}) {
        const float x = face + side * 2.6f;
        img.disc(x, row(0.52f), 1.4f, white, 0.5f);
        img.disc(x, row(0.52f), 0.8f, eye, 0.5f);
        img.fillRect(static_cast<int>(x) - 1, static_cast<int>(row(0.6f)), static_cast<int>(x) + 2,
                     static_cast<int>(row(0.6f)) + 1, hair); // the brows
    }
    img.fillRect(static_cast<int>(face) - 2, static_cast<int>(row(0.34f)), static_cast<int>(face) + 2,
                 static_cast<int>(row(0.34f)) + 1, Color{0.45f, 0.18f, 0.16f, 1}); // the mouth
    img.fillRect(static_cast<int>(face), static_cast<int>(row(0.45f)), static_cast<int>(face) + 1,
                 static_cast<int>(row(0.45f)) + 2, Color{0.62f, 0.42f, 0.30f, 1}); // the nose's shade
    return img;
}

void installHeads() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Texture::addGenerator("head/", [](const std::string& name, engine::Texture& t) {
        const size_t n = static_cast<size_t>(std::stoul(name.substr(5))) % kHair.size();
        engine::Bitmap img = paintHead(kHair[n]);
        t.filterMode = engine::Texture::FilterMode::Bilinear; // a few pixels on screen: no mip levels
        t.wrapMode = engine::Texture::WrapMode::Repeat; // round the head's seam
        t.setPixels(img.width, img.height, std::move(img.rgba));
    });
}

std::shared_ptr<engine::Material> plain(const std::string& name, Color c) {
    auto m = std::make_shared<engine::Material>(name);
    m->color = c;
    return m;
}

GameObject* piece(const std::string& name, GameObject& parent, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<engine::Material> material, Vector3 at, Vector3 euler = Vector3::zero()) {
    GameObject* g = GameObject::Create(name, &parent.transform());
    g->layer = parent.layer;
    g->transform().localPosition = at;
    g->transform().setLocalEulerAngles(euler);
    g->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return g;
}

// Where a part's mesh is drawn: its own "mesh" child, or the part itself.
GameObject* drawnAt(GameObject& part) {
    engine::Transform* mesh = part.transform().Find("mesh");
    return mesh ? &mesh->gameObject() : &part;
}

bool carries(const FigureSpec& spec, const char* prop) {
    return std::find(spec.props.begin(), spec.props.end(), prop) != spec.props.end();
}

std::string hintOf(const engine::FigureShape& s) {
    std::ostringstream hint;
    switch (s.kind) {
    case engine::FigureShape::Kind::Box: hint << "box " << s.size.x << ' ' << s.size.y << ' ' << s.size.z; break;
    case engine::FigureShape::Kind::Capsule: hint << "capsule " << s.radius << ' ' << s.height; break;
    case engine::FigureShape::Kind::Sphere: hint << "sphere " << s.radius; break;
    case engine::FigureShape::Kind::None: break;
    }
    return hint.str();
}

} // namespace

FigureParts::Seat FigureParts::seatOf(const engine::FigurePart& part) {
    const engine::FigureShape& s = part.shape;
    if (part.name == "Helmet" && s.kind == engine::FigureShape::Kind::Sphere) {
        // A shell from the brow up, tipped back so the eyes show under its front edge.
        return {MeshLibrary::dome(s.radius), part.meshOffset + Vector3{0, -0.025f, -0.01f}, {-14, 0, 0}};
    }
    if (s.kind == engine::FigureShape::Kind::Box && (part.material == "kit" || part.material == "trousers")) {
        // Hips, belly and chest: rounded nearly to ovals, as bodies are.
        const float r = 0.42f * std::min({s.size.x, s.size.y, s.size.z});
        return {MeshLibrary::roundedBox(s.size, r), part.meshOffset, Vector3::zero()};
    }
    return {MeshLibrary::fromShapeHint(hintOf(s)), part.meshOffset, Vector3::zero()};
}

std::shared_ptr<engine::Material> FigureParts::headFor(const std::string& name) {
    installHeads();
    static std::map<size_t, std::shared_ptr<engine::Material>> heads;
    const size_t n = std::hash<std::string>{}(name) % kHair.size();
    auto& slot = heads[n];
    if (!slot) {
        slot = std::make_shared<engine::Material>("head");
        slot->mainTexture = engine::Texture::named("head/" + std::to_string(n));
    }
    return slot;
}

void FigureParts::dress(const FigureSpec& spec, const std::vector<GameObject*>& parts) {
    const auto& rigParts = engine::FigureRig::load(spec.rig)->parts();
    const bool padded = carries(spec, "GloveL") || carries(spec, "GloveR");
    const bool keeper = padded && !carries(spec, "Bat");
    static const auto pads = FigureBuilder::sharedMaterial("pads");
    static const auto keeperGloves = plain("keeperGloves", Color::rgb8(214, 170, 84));
    static const auto grille = plain("grille", Color::rgb8(150, 154, 160));
    for (size_t i = 0; i < parts.size() && i < rigParts.size(); ++i) {
        const engine::FigurePart& p = rigParts[i];
        GameObject& part = *parts[i];
        GameObject* at = drawnAt(part);
        auto* renderer = at->GetComponent<engine::MeshRenderer>();
        if (!renderer) continue;
        if (p.name == "Head") {
            renderer->sharedMaterial = headFor(spec.name);
            if (!carries(spec, "Helmet")) {
                auto cap = spec.shirt ? spec.shirt : FigureBuilder::sharedMaterial("helmet");
                piece("cap", *at, MeshLibrary::dome(kHeadRadius * 1.06f), cap, {0, 0.025f, -0.005f}, {-10, 0, 0});
                piece("peak", *at, MeshLibrary::roundedBox({0.15f, 0.012f, 0.09f}, 0.005f), cap, {0, 0.04f, 0.11f},
                      {-6, 0, 0});
            }
        } else if (p.name == "Helmet") {
            // The grille across the face and the peak over the eyes, in the helmet's frame.
            auto bar = MeshLibrary::cylinder(0.006f, 0.17f);
            for (float y : {-0.035f, -0.07f}) piece("grille", part, bar, grille, {0, y, 0.125f}, {0, 0, 90});
            piece("grille", part, MeshLibrary::cylinder(0.006f, 0.06f), grille, {0, -0.055f, 0.13f});
            piece("peak", *at, MeshLibrary::roundedBox({0.17f, 0.012f, 0.07f}, 0.005f), renderer->sharedMaterial,
                  {0, 0.0f, 0.13f});
        } else if (p.material == "pads") {
            if (padded) {
                // The pad's bulk over the shin and knee.
                piece("pad", *at, MeshLibrary::roundedBox({0.15f, 0.5f, 0.1f}, 0.035f), pads, {0, 0.02f, 0.03f});
            } else if (spec.body) {
                renderer->sharedMaterial = spec.body; // no pads: trousers down to the shoes
            }
        } else if (keeper && (p.name == "GloveL" || p.name == "GloveR")) {
            renderer->sharedMaterial = keeperGloves;
            at->transform().localScale = {1.35f, 1.3f, 1.4f};
        }
    }
}
