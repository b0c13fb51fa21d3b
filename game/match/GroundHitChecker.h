#pragma once
#include "engine/core/Behaviour.h"

// A trigger volume lying over the field inside the rope. A struck ball inside it has touched the
// field, so it can no longer be caught and crossing the rope is a four, not a six.
class GroundHitChecker : public engine::Behaviour {
public:
    // Contacts with the ball (tag "ball"); only a struck ball counts.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    static void mark(engine::Collider& other);
};
