/*
 * Sets up the flag course: a counter panel on the canvas and three flags under the path task, each
 * with a pole, a cloth and a box collider. The gates on the flags all point to the one counter,
 * which is why the panel is built first. The panel lives outside the course's own tree, so a small
 * behaviour on the flags' parent switches it on and off with them.
 */
#include "game/scenes/ActivityFlags.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/activity/ActivityTags.h"
#include "game/effects/FlagCounter.h"
#include "game/effects/FlagGate.h"
#include "game/effects/FlagScript.h"
#include "game/scenes/CutSceneKit.h"
#include "game/scenes/PanelLookup.h"
#include "game/scenes/SceneColliders.h"

#include <memory>
#include <string>

using CutSceneKit::node;
using engine::GameObject;
using engine::Vector3;

namespace {
// Down the middle of the path (x 30.5, z 11 to 41), before its finish line at z 38.
constexpr Vector3 kFlags[] = {{30.5f, 0, 18}, {29.6f, 0, 25}, {31.4f, 0, 32}};
constexpr float kPoleHeight = 1.8f;

// Shows an object while this one is on: the counter follows its course.
class ShownWithCourse : public engine::Behaviour {
public:
    // Filled in only after AddComponent has returned, so both hooks check it for null.
    GameObject* shown = nullptr;
    void OnEnable() override {
        if (shown) shown->SetActive(true);
    }
    void OnDisable() override {
        if (shown) shown->SetActive(false);
    }
};

std::shared_ptr<engine::Material> paint(const char* name, engine::Color c) {
    auto m = std::make_shared<engine::Material>(name);
    m->color = c;
    m->doubleSided = true;
    return m;
}
} // namespace

void ActivityFlags::build(GameObject& pathTask, GameObject& canvas) {
    GameObject* panel = engine::UiLayout::load("ui/flag_counter.json", &canvas);
    auto* counter = panel->AddComponent<FlagCounter>();
    counter->counterText = PanelLookup::get<engine::Text>(*panel, "Count");
    GameObject& flag = PanelLookup::at(*panel, "Flag");
    // The same JSON path supplies the panel's layout and this animator's controller.
    counter->flagAnimation =
        flag.AddComponent<engine::Animator>(engine::AnimatorController::load("ui/flag_counter.json"));

    GameObject* flags = node("Flags", &pathTask);
    flags->AddComponent<FlagScript>();
    flags->AddComponent<ShownWithCourse>()->shown = panel;
    // One material for the poles and one for the cloths, shared by all three flags; changing
    // either recolours the whole course.
    const auto pole = paint("activity/flagpole", engine::Color::rgb8(236, 236, 236));
    const auto cloth = paint("activity/flagcloth", engine::Color::rgb8(255, 140, 26));
    int n = 0;
    for (Vector3 at : kFlags) {
        GameObject* f = node("Flag" + std::to_string(++n), flags, at);
        GameObject* stick = node("Pole", f, {0, kPoleHeight * 0.5f, 0});
        stick->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::cylinder(0.03f, kPoleHeight), pole);
        // Half the cloth's 0.6 width puts its inner edge on the pole's axis, and 0.2 below the
        // top, half its height, lines its upper edge up with the pole's.
        GameObject* c = node("Cloth", f, {0.3f, kPoleHeight - 0.2f, 0});
        c->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::box({0.6f, 0.4f, 0.02f}), cloth);
        // Centred 1 m up and 2 m high, the box spans from the ground to just above the 1.8 m pole.
        SceneColliders::box(f, {1.2f, 2.0f, 1.0f}, {0, 1.0f, 0}, true);
        auto* gate = f->AddComponent<FlagGate>();
        gate->counter = counter;
        // Each gate gets its own cloth, while the counter is common to all.
        gate->cloth = c;
        gate->takenBy = ActivityTags::Player;
    }
}
