#include "game/effects/UVAnimation.h"

#include "engine/render/Material.h"

// On a 4 by 4 sheet, x goes 0.75 + 0.25 = 1, past the limit of 0.875, so it returns to 0 and y
// drops by 0.25. The half-step margins absorb rounding in the repeated sums.
engine::Vector2 UVAnimation::nextOffset(engine::Vector2 offset, float columns, float rows) {
    const float dx = 1.0f / columns, dy = 1.0f / rows;
    offset.x += dx;
    // The end of a row: back to its start, one row down (rows are walked downwards from 0 to -1).
    if (offset.x >= 1.0f - dx * 0.5f) {
        offset.x = 0.0f;
        offset.y -= dy;
        if (offset.y <= -1.0f + dy * 0.5f) offset.y = 0.0f;
    }
    return offset;
}

void UVAnimation::Update() {
    // walking_ keeps a second routine from starting each frame, and the size test keeps nextOffset
    // from dividing by zero.
    if (animateCrowd && !walking_ && material && textureMatrix.x > 0 && textureMatrix.y > 0) {
        walking_ = true;
        running_ = StartCoroutine(walk());
    } else if (!animateCrowd && walking_) {
        StopCoroutine(running_);
        walking_ = false;
    }
}

engine::Routine UVAnimation::walk() {
    const float delay = dice_.range(minStartDelay, maxStartDelay);
    co_await engine::WaitForSeconds(delay);
    engine::Vector2 offset{0, 0};
    for (;;) {
        material->mainTextureOffset = offset;
        co_await engine::WaitForSeconds(timeBetweenFrames);
        offset = nextOffset(offset, textureMatrix.x, textureMatrix.y);
    }
}
