/*
 * Runs one throw from the tap on the bar to the push on the ball. The tap freezes the pin and
 * stores its scale as the shared reading, then triggers the fielder's animation. ThroughBall,
 * called by message, starts a coroutine that releases the ball according to that reading.
 */
#include "game/activity/MovingBarManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TimeScale.h"
#include "engine/physics/Rigidbody.h"
#include "game/activity/GamePlayManager.h"
#include "game/core/GameConstants.h"

void MovingBarManager::Awake() {
    exposeMessage("ThroughBall", [this] { ThroughBall(); });
    exposeMessage("TapButtonPressed", [this] { TapButtonPressed(); });
    exposeMessage("CatchBall", [this] { CatchBall(); });
}

// Readies the bar for each showing: ball hidden, clip playing, reading cleared and the tap allowed
// again.
void MovingBarManager::OnEnable() {
    if (ball) ball->SetActive(false);
    if (movingBar)
        if (auto* a = movingBar->GetComponent<engine::Animator>()) {
            a->setEnabled(true);
            a->Play("moving");
        }
    GameConstants::movingBarValue = 0.0f;
    tapped_ = false;
}

void MovingBarManager::TapButtonPressed() {
    if (tapped_) return; // one throw per showing of the bar
    tapped_ = true;
    // The animator stops before the pin is read, so the scale shown is the scale that counts.
    if (movingBar)
        if (auto* a = movingBar->GetComponent<engine::Animator>()) a->setEnabled(false);
    if (movingPin) {
        movingPin->transform().settlePose();
        GameConstants::movingBarValue = movingPin->transform().localScale.x;
    }
    if (GamePlayManager* gp = GamePlayManager::instance; gp && gp->throwingFielder)
        if (auto* a = gp->throwingFielder->GetComponent<engine::Animator>()) a->SetTrigger("Throw");
}

// Both limits are inclusive: 1.0 turns with force 900, 1.5 goes straight with 900, and 2.1 goes
// straight with 1200.
MovingBarManager::Throw MovingBarManager::throwFor(float reading) {
    if (reading <= 1.0f) return {true, 900.0f};
    if (reading <= 2.0f) return {false, 900.0f};
    return {false, 1200.0f};
}

void MovingBarManager::ThroughBall() { StartCoroutine(release()); }

engine::Routine MovingBarManager::release() {
    co_await engine::WaitForSeconds(0.5f);
    if (camera && camera->transform().childCount() > 0) camera->transform().GetChild(0)->gameObject().SetActive(true);
    // Held past the end of this coroutine; WicketsBreak releases it when the stumps are hit.
    engine::TimeScale::hold(engine::TimeHold::SlowMotion, slowMotion);
    if (!ball) co_return;
    ball->SetActive(true);
    const float r = GameConstants::movingBarValue;
    const Throw t = throwFor(r);
    if (r <= 2.0f) {
        // The quaternion's own components read as degrees: a near-upright ball barely turns,
        // and the low reading adds a few degrees of its own.
        const engine::Quaternion q = ball->transform().rotation();
        // Whole degrees from 2 to 6, as the upper bound is exclusive.
        const float c = t.turns ? static_cast<float>(engine::Random::Range(2, 7)) : 0.0f;
        ball->transform().Rotate({q.x, q.y + c, q.z});
    }
    // The force is relative to the ball's own rotation, so the turn has to come first to swing the
    // throw off line.
    if (auto* rb = ball->GetComponent<engine::Rigidbody>()) rb->AddRelativeForce(transform().forward() * t.force);
}
