#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

#include <array>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// A short fading trail of ghost balls behind the ball in flight, so the eye can follow it from
// the bowler's hand and off the bat. Shown only while the ball moves faster than a run: a ball
// held, rolling slowly, hidden or frozen (a paused match, a replay's still frame) shows none.
// It only draws: the ball and the match never know it is there.
class BallTrail : public engine::Behaviour {
public:
    static constexpr int ghosts = 6;
    static constexpr float minSpeed = 9.0f; // metres a second: slower than this, no trail
    static constexpr float spacing = 0.35f; // metres between ghosts along the ball's path
    static constexpr float sampleStep = 0.25f; // metres between the places remembered

    // A trail behind `ball`, drawn on the ball's layer, under `parent`.
    static BallTrail* attach(engine::GameObject& ball, engine::GameObject* parent);

    engine::Transform* ball = nullptr;

    void LateUpdate() override;
    // Whether the ghosts are showing now.
    bool showing() const { return showing_; }

private:
    void hide();
    // The point `distance` metres back along the ball's path.
    engine::Vector3 behind(float distance) const;

    std::array<engine::GameObject*, ghosts> ghosts_{};
    // The ball now, then the places it passed, newest first: enough to reach the last ghost.
    std::array<engine::Vector3, 12> history_{};
    int known_ = 0; // how many of history_ are real
    engine::Vector3 last_;
    bool hasLast_ = false;
    bool showing_ = false;
};
