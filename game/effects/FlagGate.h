#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class GameObject;
}
class FlagCounter;

// A flag on a warm-up course: the first time the runner (tag `takenBy`) reaches it, its cloth
// comes down and the counter counts it.
class FlagGate : public engine::Behaviour {
public:
    FlagCounter* counter = nullptr;
    engine::GameObject* cloth = nullptr; // hidden once taken
    std::string takenBy;

    void OnTriggerEnter(engine::Collider& other) override;
    bool taken() const { return taken_; }

private:
    bool taken_ = false;
};
