/*
 * Turns a rig and a kit into a figure in the scene. The rig's parts become objects with meshes,
 * then FigureParts dresses them, the layer is spread over the whole tree, props not carried are
 * switched off, and shadow and animator are added. The part objects and the rig's part list are
 * matched by index throughout, so their order must not change on the way. Colours outside the kit
 * come from one palette shared by all figures.
 */
#include "game/scenes/FigureBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/FigureParts.h"

#include <algorithm>
#include <map>

using engine::GameObject;

namespace {

std::shared_ptr<engine::Material> plain(const std::string& name, engine::Color c) {
    auto m = std::make_shared<engine::Material>(name);
    m->color = c;
    return m;
}

void setLayer(GameObject& obj, int layer) {
    obj.layer = layer;
    for (engine::Transform* c : obj.transform().children()) setLayer(c->gameObject(), layer);
}

} // namespace

std::shared_ptr<engine::Material> FigureBuilder::sharedMaterial(const std::string& family) {
    using engine::Color;
    // Built on the first call and kept: callers asking for one family hold the same material
    // object, so recolouring it shows on everything that wears it.
    static std::map<std::string, std::shared_ptr<engine::Material>> palette{
        {"skin", plain("skin", Color::rgb8(196, 146, 104))},     {"pads", plain("pads", Color::rgb8(240, 240, 232))},
        {"gloves", plain("gloves", Color::rgb8(236, 236, 228))}, {"helmet", plain("helmet", Color::rgb8(24, 40, 92))},
        {"glasses", plain("glasses", Color::rgb8(20, 20, 24))},  {"bat", plain("bat", Color::rgb8(226, 200, 150))},
        {"ball", plain("ball", Color::rgb8(196, 20, 28))},       {"shoes", plain("shoes", Color::rgb8(245, 245, 245))},
        {"stumps", plain("stumps", Color::rgb8(236, 222, 184))}, {"bails", plain("bails", Color::rgb8(226, 208, 166))},
    };
    if (auto it = palette.find(family); it != palette.end()) return it->second;
    engine::Log::get("scenes")->warn("no material for the colour family '{}': drawing it grey", family);
    auto grey = plain(family, Color::rgb8(128, 128, 128));
    // Storing the grey makes the next lookup succeed, which keeps the warning to one per family.
    palette.emplace(family, grey);
    return grey;
}

std::vector<GameObject*> FigureBuilder::buildParts(GameObject& root, const engine::FigureRig& rig,
                                                   const MaterialFor& materialFor) {
    std::vector<GameObject*> parts = rig.build(root);
    for (size_t i = 0; i < parts.size(); ++i) {
        const engine::FigurePart& part = rig.parts()[i];
        // A part without a shape still keeps its object in the list, just without a renderer.
        if (part.shape.kind == engine::FigureShape::Kind::None) continue;
        GameObject* holder = parts[i];
        FigureParts::Seat seat = FigureParts::seatOf(part);
        // The offset and tilt go on a child so that the part's own transform stays as the rig
        // placed it; a spherical "Helmet", tipped by -14 degrees, takes this path.
        if (seat.offset != engine::Vector3::zero() || seat.euler != engine::Vector3::zero()) {
            holder = GameObject::Create("mesh", parts[i]);
            holder->layer = root.layer;
            holder->transform().localPosition = seat.offset;
            holder->transform().setLocalEulerAngles(seat.euler);
        }
        holder->AddComponent<engine::MeshRenderer>(std::move(seat.mesh), materialFor(part));
    }
    return parts;
}

GameObject* FigureBuilder::build(const FigureSpec& spec, engine::Transform* parent) {
    // Both files load before any object is created, so a throw leaves no half-built figure in the
    // scene.
    auto rig = engine::FigureRig::load(spec.rig);
    auto controller = engine::AnimatorController::load(spec.controller);
    GameObject* figure = GameObject::Create(spec.name, parent);
    figure->tag = spec.tag;
    figure->layer = spec.layer;
    std::vector<GameObject*> parts = buildParts(*figure, *rig, [&](const engine::FigurePart& p) {
        // Without a shirt, "kit" falls through to the palette, which has no such family, and is
        // drawn grey.
        if (p.material == "kit" && spec.shirt) return spec.shirt;
        if (p.material == "trousers" && spec.body) return spec.body;
        return sharedMaterial(p.material);
    });
    FigureParts::dress(spec, parts);
    // After dressing, so that added pieces such as the cap get the layer too.
    setLayer(*figure, spec.layer);
    for (size_t i = 0; i < parts.size(); ++i) {
        const engine::FigurePart& part = rig->parts()[i];
        // Switching off the part hides its children as well, such as a helmet's grille.
        if (part.prop && std::find(spec.props.begin(), spec.props.end(), part.name) == spec.props.end())
            parts[i]->SetActive(false);
    }
    // On the hips, which a run-up carries along; a rig without hips keeps it at the root.
    engine::Transform* hips = figure->transform().Find("Hips");
    auto* shadow = (hips ? hips->gameObject() : *figure).AddComponent<engine::BlobShadow>();
    shadow->radius = spec.shadowRadius;
    shadow->opacity = 0.6f; // seen from the hips' height it fades a little
    figure->AddComponent<engine::Animator>(controller);
    return figure;
}
