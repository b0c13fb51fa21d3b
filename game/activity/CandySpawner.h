#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/activity/CandyType.h"

#include <vector>

// Lays a square grid of sweets on the ground, a row at a time, each a random one of the
// templates.
class CandySpawner : public engine::Behaviour {
public:
    static inline CandySpawner* instance = nullptr;

    std::vector<CandyTemplate> Candies;
    int NumberOfRows = 20;
    float DelayInSpawning = 0.2f;
    engine::Vector3 lastSpawnPosition;

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine spawn();
};
