#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "game/effects/EffectDice.h"

#include <memory>

namespace engine {
struct Material;
}

// A sprite sheet of `textureMatrix` columns by rows played on a material by moving its texture
// offset: column after column, row after row, one frame every `timeBetweenFrames` seconds, after
// a random start delay so that neighbouring sheets do not move together. Clearing `animateCrowd`
// stops it; setting it again starts it over.
class UVAnimation : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> material;
    engine::Vector2 textureMatrix{4, 4}; // columns, rows
    float timeBetweenFrames = 0.1f;
    float minStartDelay = 0.5f, maxStartDelay = 0.5f;
    bool animate = true;
    float minAnimTime = 5, maxAnimTime = 10;
    bool animateCrowd = true;

    void Update() override;
    void OnDisable() override { walking_ = false; } // its routine ends with it

    // The offset after `offset` on a sheet of `columns` by `rows`.
    static engine::Vector2 nextOffset(engine::Vector2 offset, float columns, float rows);

private:
    engine::Routine walk();
    engine::Coroutine running_;
    bool walking_ = false;
    EffectDice dice_;
};
