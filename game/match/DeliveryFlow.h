#pragma once
#include "game/match/BallOutcome.h"
#include "game/presentation/CutManager.h"
#include "game/rules/ShotFate.h"

#include <optional>

class GameManager;

// One ball, from the run-up to the next ball. Every step is a direct call:
//   1. GameManager::readyBowler resets the figures, the ball and the cameras: prepared().
//   2. The bowler's run-up releases the ball (GameManager::throwBall, Ball::throwBall).
//   3. The ball ends it: the keeper takes a wide or a dead ball, a stroke hits the boundary, the
//      stumps or a fielder; each calls ended() with its outcome and signals the umpire.
//   4. The umpire's signal ends: a wide or an out is scored at once (GameManager::UpdateScore), a
//      boundary plays its cheerleaders' cut-scene first.
//   5. A scoring cut-scene (the bowler's dismay or the cheerleaders at a boundary, the fielder or
//      the runners of a two, a dot ball's hand-shake) reports its start, which adds its runs to
//      the total (cutSceneStarted), and its end, which scores the ball (cutSceneEnded).
//   6. The splash shows the outcome (GameManager::showSplash: splashed()), counts the ball
//      (GameManager::addBall) and prepares the next one: back to 1.
class DeliveryFlow {
public:
    explicit DeliveryFlow(GameManager& match) : match_(match) {}

    BallOutcome outcome() const { return outcome_; }
    // What the splash last showed, kept while the next ball is prepared, and how many balls it
    // has shown (the ball-by-ball record).
    BallOutcome lastSplashed() const { return lastSplashed_; }
    int splashes() const { return splashes_; }

    void prepared() {
        outcome_ = BallOutcome::InPreparation;
        fate_.reset();
        // The ball after a no-ball is a free hit; so is every ball until one is counted.
        if (noBall_) freeHit_ = true;
        noBall_ = false;
    }
    void ended(BallOutcome outcome) { outcome_ = outcome; }
    void splashed(BallOutcome outcome) {
        outcome_ = lastSplashed_ = outcome;
        ++splashes_;
    }
    // With realistic scoring, what the struck ball was judged to be worth; it ends the ball
    // whichever way the ball comes to rest, and the runners' scene scores its runs.
    void decided(const ShotFate& fate) { fate_ = fate; }
    const std::optional<ShotFate>& fate() const { return fate_; }

    // Realistic scoring: the umpire has called this delivery a no-ball. It is not counted, gives
    // a run and makes the next ball a free hit.
    void calledNoBall() { noBall_ = true; }
    bool noBall() const { return noBall_; }
    bool freeHit() const { return freeHit_; }
    // Off a no-ball or a free hit only a run-out dismisses.
    bool spared() const { return noBall_ || freeHit_; }
    void legalBallCounted() { freeHit_ = false; }

    // The runs a cut-scene stands for; scenes that carry no score change nothing.
    void cutSceneStarted(CutManager::CutState scene); // to the side's total
    void cutSceneEnded(CutManager::CutState scene); // to the striker, the card and the splash

private:
    GameManager& match_;
    BallOutcome outcome_ = BallOutcome::Out;
    BallOutcome lastSplashed_ = BallOutcome::InPreparation;
    int splashes_ = 0;
    std::optional<ShotFate> fate_;
    bool noBall_ = false, freeHit_ = false;

    std::optional<int> runsOf(CutManager::CutState scene) const;
};
