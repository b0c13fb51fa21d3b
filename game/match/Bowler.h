#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

// The computer bowler: runs in when a delivery starts and lets the ball go at the release event
// of his run-up clip. His animator's bool "throw" plays the run-up, its int "style" the action
// (1 pace, 2 spin), alternated at the start of play and every over.
class Bowler : public engine::Behaviour {
public:
    bool isThrowing = false; // a run-up is under way

    // Lifecycle
    // Finds the animator. Answers the run-up's release event "throww".
    void Awake() override;

    // Starts a delivery: the bowler draws it, marks its spot and runs in. In the modes where the
    // player bowls it only hands the bowl controls to him.
    void DoThrow();
    // The release: the ball leaves the hand now.
    void throww();
    // The start-lights release: red, orange, green, then the ball (4.4 s). Replaces a countdown
    // already running, so one call never makes two releases.
    void startco();
    // The exit dialog pauses and resumes a countdown: the resume restarts only a countdown
    // stopco interrupted, so a dialog dismissed mid-delivery releases nothing.
    void stopco();
    void resumeStoppedCountdown();
    // Pace action to spin and back.
    void switchstyle();
    // Back to the top of his mark.
    void reset();

private:
    void setThrow(bool on);

    engine::Animator* animator = nullptr;
    bool countdownStopped = false; // stopco interrupted a running countdown
};
