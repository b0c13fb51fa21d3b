#include "game/activity/CandySpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

void CandySpawner::Awake() {
    instance = this;
    if (Candies.empty()) {
        engine::Log::get("activity")->error("the sweets spawner '{}' has no templates", gameObject().path());
        return;
    }
    StartCoroutine(spawn());
}

void CandySpawner::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::Routine CandySpawner::spawn() {
    const engine::Vector3 origin = transform().position();
    for (int i = 0; i < NumberOfRows; ++i) {
        for (int j = 0; j < NumberOfRows; ++j) {
            const int pick = engine::Random::Range(0, static_cast<int>(Candies.size()));
            engine::GameObject* candy = Candies[static_cast<size_t>(pick)].make(&transform(), true);
            lastSpawnPosition = {origin.x + static_cast<float>(i), 0.125f, origin.z + static_cast<float>(j)};
            candy->transform().setPosition(lastSpawnPosition);
            candy->transform().setRotation(engine::Quaternion{});
            // A sweet lies where it was put until it is picked up: the physics world places its
            // trigger once instead of checking hundreds of them every step.
            candy->isStatic = true;
        }
        co_await engine::WaitForSeconds(DelayInSpawning);
    }
}
