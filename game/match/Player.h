#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "game/match/StrokeTypes.h"

namespace engine {
class Animator;
}

// The batsman on strike. He shuffles across to the line of each delivery, swings the stroke the
// player chose (the "move" event of the stroke clip is the bat meeting the ball) and, when a dead
// ball ends his stroke, starts the next delivery.
class Player : public engine::Behaviour {
public:
    using AnimState = ::PlayerAnimState;

    AnimState state = AnimState::idle;
    engine::Vector3 initailPosition; // his place at the crease

    // Lifecycle
    void Awake() override; // records his place; answers the clip event "move"
    void Update() override; // shuffles towards the delivery's line

    // Plays the stroke `target` (an AnimState value). Asked for the stroke he is already playing,
    // he is reset to his place first.
    void playAnimation(int target);
    // Idle at his place; after a dead ball (splash code 5) the bowler is readied from here.
    void reset();
    // The bat reaches the ball: the ball decides what the stroke makes of it.
    void move();
    // A second after a dead ball's reset: the bowler runs in and the HUD returns.
    void bowelrcamof();

private:
    void action(float blend);

    engine::Animator* animator = nullptr;
};
