/*
 * Turns a trigger contact into movement of the net: the name of the touched object is looked up in
 * a fixed table, and the trigger found there is set on the Animator of that object's parent.
 */
#include "game/effects/NetAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <array>
#include <utility>

std::string_view NetAnimations::triggerFor(std::string_view joint) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kJoints{{
        {"TopRight_joint", "Top Right"},
        {"BottomRight_joint", "Bottom Right"},
        {"MiddleDown_joint", "Middle Down"},
        {"MiddleUp_joint", "Middle Up"},
        {"TopLeft_joint", "Top Left"},
        {"BottomLeft_joint", "Bottom Left"},
    }};
    for (const auto& [name, trigger] : kJoints)
        if (name == joint) return trigger;
    return {};
}

void NetAnimations::OnTriggerEnter(engine::Collider& other) {
    const std::string_view trigger = triggerFor(other.gameObject().name);
    engine::Transform* parent = other.gameObject().transform().parent();
    // Names outside the table give an empty view, so contacts with other objects end here.
    if (trigger.empty() || !parent) return;
    if (auto* net = parent->gameObject().GetComponent<engine::Animator>()) net->SetTrigger(trigger);
}
