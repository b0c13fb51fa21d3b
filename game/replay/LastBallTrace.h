#pragma once
#include "engine/core/Vector3.h"

#include <vector>

// Where the ball was through one delivery, frame by frame from its release, with the game time
// each frame advanced: enough to show the ball again without touching the match that played it.
class LastBallTrace {
public:
    struct Sample {
        engine::Vector3 position;
        float seconds = 0.0f; // game time since the release
    };

    void clear() { samples_.clear(); }
    // A frame of play; frames in which the game clock stood still add nothing.
    void add(const engine::Vector3& position, float deltaTime);
    bool empty() const { return samples_.empty(); }
    float length() const { return samples_.empty() ? 0.0f : samples_.back().seconds; }
    const std::vector<Sample>& samples() const { return samples_; }
    // The ball's place `seconds` after the release, between the two frames around it; the last
    // place past the end.
    engine::Vector3 at(float seconds) const;

private:
    std::vector<Sample> samples_;
};
