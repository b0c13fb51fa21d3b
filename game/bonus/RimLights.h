#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {
class Image;
}

// The bulbs round the wheel's rim: while playing, every other bulb lights in turn, fast enough
// to read as chasing; reset, all burn steadily again.
class RimLights : public engine::Behaviour {
public:
    std::vector<engine::Image*> bulbs;
    static constexpr float stepSeconds = 0.12f;

    void Play();
    // Back to the still, all-lit rim.
    void ResetAndStop();
    bool playing() const { return playing_; }

    void Update() override;

private:
    void light(int phase);
    bool playing_ = false;
    float clock_ = 0.0f;
    int phase_ = 0;
};
