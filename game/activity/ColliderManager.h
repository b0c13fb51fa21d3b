#pragma once
#include "engine/core/Behaviour.h"

// On the runner and on the thrown ball: what they touch decides a task. The finish line and the
// ball to pick up are successes, a stop trigger is a miss (the task again from a reload), a cone
// restarts the task where it stands, and the stumps are broken once per thrower.
class ColliderManager : public engine::Behaviour {
public:
    bool oneTime = true; // the stumps break at the first wicket contact only

    // Contacts
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;
};
