/*
 * Turns a touched sweet into a higher count and a taller pile. Each trigger contact with a
 * matching tag removes the sweet, updates the label, then builds a drawn-only copy from the
 * spawner's template. The template is fetched at waking and tried again at a pickup.
 */
#include "game/activity/CandyCollector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/activity/CandySpawner.h"

#include <string>

void CandyCollector::Awake() { takeTemplate(); }

// The spawner wakes with its task, which may come after the collector.
bool CandyCollector::takeTemplate() {
    // A filled builder means the template was already copied, so later calls need no spawner.
    if (Candy.make) return true;
    const CandySpawner* spawner = CandySpawner::instance;
    // The type's number is the index, so the spawner's list must be in CandyType order.
    const auto index = static_cast<size_t>(CollectCandytype);
    if (!spawner || index >= spawner->Candies.size()) {
        return false;
    }
    Candy = spawner->Candies[index];
    return true;
}

void CandyCollector::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& obj = other.gameObject();
    if (!obj.CompareTag(candyTag(CollectCandytype))) return;
    engine::GameObject::Destroy(&obj);
    // Counted before the container and template checks, so the label rises even when nothing can
    // be stacked.
    ++Count;
    if (CandiesCollected) CandiesCollected->text = std::to_string(Count);
    if (!CandyContainer) return;
    if (!takeTemplate()) {
        engine::Log::get("activity")
            ->error("no sweets template of type {} for the collector '{}'", candyTag(CollectCandytype),
                    gameObject().path());
        return;
    }
    engine::GameObject* copy = Candy.make(&CandyContainer->transform(), false);
    // Height 0.2 and a container at local y 0 put the third copy at 0.6.
    copy->transform().localPosition = {
        0.0f, CandyContainer->transform().localPosition.y + Candy.height * static_cast<float>(Count), 0.0f};
}
