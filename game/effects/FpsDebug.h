#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class Text;
}

// The frame-rate counter, for looking at performance on a device: hidden until asked for with
// the F key, then refreshed every `interval` frames from a smoothed frame time.
class FpsDebug : public engine::Behaviour {
public:
    int interval = 4;
    engine::Text* text = nullptr;

    void Update() override;

    // The smoothed frame time after one more frame of `frameTime` seconds.
    static float smooth(float smoothed, float frameTime) { return smoothed + (frameTime - smoothed) * 0.1f; }
    // What the counter says for a smoothed frame time.
    static std::string label(float smoothed);

private:
    float smoothed_ = 1.0f / 60.0f;
    int frames_ = 0;
};
