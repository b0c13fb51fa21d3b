#pragma once
#include "engine/core/Behaviour.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>

namespace engine {
class Slider;
}
class SwipeManager;

// The bowling slider's arrow: while the match waits for the bowl button, it sweeps the slider
// from `minimum` up to `maximum` and back, a fixed step a frame, so the press picks the delivery
// under the arrow at that moment.
class ArrowMovemenet : public engine::Behaviour {
public:
    static constexpr float step = 0.15f;

    float minimum = 1.0f;
    float maximum = 7.0f;
    bool increassing = true;
    engine::Slider* slider = nullptr;
    // Whether the match accepts the press now; by default the swipe reader of the match scene.
    std::function<bool()> accepting;

    void Update() override;

    bool sweeping() const;
    // Where the arrow will be after `frames` more frames of sweeping.
    float ahead(int frames) const;
    // For the state line: the HUD arrow's value, whether it is shown and sweeping; null
    // outside the bowling matches.
    static nlohmann::json stateLine();
    // One frame's move from `value`; flips `up` at either end.
    static float advance(float value, bool& up, float low, float high);

private:
    bool matchAccepts() const;
    mutable SwipeManager* swipes_ = nullptr;
    mutable uint64_t sceneSeen_ = UINT64_MAX;
};
