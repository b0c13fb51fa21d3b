#pragma once
#include "engine/core/Behaviour.h"
#include "game/activity/CandyType.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// On the runner: takes the sweets of its own type that it touches and stacks a copy of each on
// its container, so the pile it carries shows the count.
class CandyCollector : public engine::Behaviour {
public:
    CandyType CollectCandytype = CandyType::Candy;
    CandyTemplate Candy;
    engine::GameObject* CandyContainer = nullptr;
    engine::Text* CandiesCollected = nullptr;
    int Count = 0;

    // Lifecycle: takes the template of its type from the spawner.
    void Awake() override;
    // Contacts
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool takeTemplate();
};
