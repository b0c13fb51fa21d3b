#include "game/scenes/FigureParts.h"

#include "engine/animation/FigureRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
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
constexpr Color kHair{0.16f, 0.11f, 0.07f, 1};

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
    engine::Texture::addGenerator("figure/head", [](const std::string&, engine::Texture& t) {
        engine::Bitmap img = paintHead(kHair);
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

// A piece of a merged mesh: a library shape placed and turned in the whole's frame.
struct Piece {
    std::shared_ptr<engine::Mesh> mesh;
    Vector3 at, euler;
};

// One mesh of several pieces that share a material, so the renderer draws them in one go; its
// coarse cut is made of the pieces' coarse cuts.
std::shared_ptr<engine::Mesh> merged(const std::string& name, const std::vector<Piece>& pieces, bool coarse = false) {
    auto mesh = std::make_shared<engine::Mesh>(name);
    for (const Piece& p : pieces) {
        const engine::Mesh& from = coarse && p.mesh->coarse ? *p.mesh->coarse : *p.mesh;
        const engine::Quaternion turn = engine::Quaternion::Euler(p.euler.x, p.euler.y, p.euler.z);
        const auto base = static_cast<uint32_t>(mesh->vertices.size());
        for (const engine::Vertex& v : from.vertices)
            mesh->vertices.push_back({p.at + turn * v.position, (turn * v.normal).normalized(), v.uv});
        for (uint32_t i : from.indices) mesh->indices.push_back(base + i);
    }
    mesh->markChanged();
    if (!coarse) mesh->coarse = merged(name + " coarse", pieces, true);
    return mesh;
}

// The fielders' cap: a crown over the head's top, tipped back a little, and a peak over the eyes.
std::shared_ptr<engine::Mesh> capMesh() {
    static const auto cap =
        merged("cap", {{MeshLibrary::dome(kHeadRadius * 1.06f), {0, 0.025f, -0.005f}, {-10, 0, 0}},
                       {MeshLibrary::roundedBox({0.15f, 0.012f, 0.09f}, 0.005f), {0, 0.04f, 0.11f}, {-6, 0, 0}}});
    return cap;
}

// Two bars across the face and one down the middle, in the helmet part's frame.
std::shared_ptr<engine::Mesh> grilleMesh() {
    static const auto grille = [] {
        auto bar = MeshLibrary::cylinder(0.006f, 0.17f), post = MeshLibrary::cylinder(0.006f, 0.06f);
        return merged("grille", {{bar, {0, -0.035f, 0.125f}, {0, 0, 90}},
                                 {bar, {0, -0.07f, 0.125f}, {0, 0, 90}},
                                 {post, {0, -0.055f, 0.13f}, Vector3::zero()}});
    }();
    return grille;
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
        static const auto shell = merged(
            "helmet", {{MeshLibrary::dome(s.radius), Vector3::zero(), Vector3::zero()},
                       {MeshLibrary::roundedBox({0.17f, 0.012f, 0.07f}, 0.005f), {0, 0, s.radius}, Vector3::zero()}});
        return {shell, part.meshOffset + Vector3{0, -0.025f, -0.01f}, {-14, 0, 0}};
    }
    if (s.kind == engine::FigureShape::Kind::Box && (part.material == "kit" || part.material == "trousers")) {
        // Hips, belly and chest: rounded nearly to ovals, as bodies are.
        const float r = 0.42f * std::min({s.size.x, s.size.y, s.size.z});
        return {MeshLibrary::roundedBox(s.size, r), part.meshOffset, Vector3::zero()};
    }
    return {MeshLibrary::fromShapeHint(hintOf(s)), part.meshOffset, Vector3::zero()};
}

std::shared_ptr<engine::Material> FigureParts::head() {
    installHeads();
    static const auto head = [] {
        auto m = std::make_shared<engine::Material>("head");
        m->mainTexture = engine::Texture::named("figure/head");
        return m;
    }();
    return head;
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
            renderer->sharedMaterial = head();
            if (!carries(spec, "Helmet")) {
                piece("cap", *at, capMesh(), spec.shirt ? spec.shirt : FigureBuilder::sharedMaterial("helmet"),
                      Vector3::zero());
            }
        } else if (p.name == "Helmet") {
            piece("grille", part, grilleMesh(), grille, Vector3::zero());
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
