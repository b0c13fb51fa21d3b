#pragma once
#include "engine/core/Behaviour.h"

#include <string_view>

// The practice net gives where the ball meets it: a ball (this object's trigger) touching one of
// the net's joints sets that joint's trigger on the net's animation state machine (the joint's
// parent), which plays the sway of that part of the net.
class NetAnimations : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    // The animation trigger for a joint's object name; empty for anything else.
    static std::string_view triggerFor(std::string_view joint);
};
