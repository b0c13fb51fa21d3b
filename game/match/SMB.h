#pragma once
#include "engine/animation/StateMachineBehaviour.h"

// Watches the batsman's animation states: once a stroke (any state but "idle") is nine tenths
// through, the match's batsman is reset to his place and to idle, which
// also starts the next delivery after a dead ball.
class SMB : public engine::StateMachineBehaviour {
public:
    void OnStateUpdate(engine::Animator& animator, const std::string& stateName) override;
};
