#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <optional>

namespace engine {
class Animator;
}

// Someone (or something) in a cut-scene: each time the scene shows, he starts again at `from`,
// waits `delay`, goes to `to` at `speed` (turned the way he goes) and then holds there, turned to
// `arriveYaw` when one is given. The cues set his animator for the way there and for the end; a
// celebration that drops back to idle on its own is cued again every `recueEvery` seconds.
// When `pace` is given it sets the speed each frame from the animator, so a figure whose move is
// chosen at random walks, runs or stands as his clip does. Positions are local to the parent, so a
// whole scene can be placed as one.
class CutSceneActor : public engine::Behaviour {
public:
    using Cue = std::function<void(engine::Animator&)>;

    engine::Vector3 from, to;
    float speed = 1.4f; // metres per second: a walk
    float delay = 0;
    bool faceTravel = true;
    std::optional<float> arriveYaw;
    Cue onShow, onArrive;
    std::function<float(const engine::Animator&)> pace;
    float recueEvery = 0;

    // Lifecycle
    void OnEnable() override;
    void Update() override;

    bool arrived() const { return arrived_; }

private:
    void cue(const Cue& c);

    float waited_ = 0;
    float sinceCue_ = 0;
    bool arrived_ = false;
};
