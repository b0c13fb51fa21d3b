#pragma once
#include "game/match/BallOutcome.h"
#include "game/presentation/CutManager.h"

class GameManager;

// One ball, from the run-up to the next ball. Every step is a direct call:
//   1. GameManager::readyBowler resets the figures, the ball and the cameras: prepared().
//   2. The bowler's run-up releases the ball (GameManager::throwBall, Ball::throwBall).
//   3. The ball ends it: the keeper takes a wide or a dead ball, a stroke hits the boundary, the
//      stumps or a fielder; each calls ended() with its outcome and signals the umpire.
//   4. The umpire's signal ends: a wide or an out is scored at once (GameManager::UpdateScore), a
//      boundary plays its cheerleaders' cut-scene first.
//   5. A cut-scene's end comes back here (cutSceneEnded) and is scored: the runs of a boundary,
//      of a run out in the field, or a dead ball.
//   6. The splash shows the outcome (GameManager::showSplash: splashed()), counts the ball
//      (GameManager::addBall) and prepares the next one: back to 1.
class DeliveryFlow {
public:
    explicit DeliveryFlow(GameManager& match) : match_(match) {}

    BallOutcome outcome() const { return outcome_; }

    void prepared() { outcome_ = BallOutcome::InPreparation; }
    void ended(BallOutcome outcome) { outcome_ = outcome; }
    void splashed(BallOutcome outcome) { outcome_ = outcome; }
    // Scores the runs a cut-scene stood for; scenes that carry no runs change nothing.
    void cutSceneEnded(CutManager::CutState scene);

private:
    GameManager& match_;
    BallOutcome outcome_ = BallOutcome::Out;
};
