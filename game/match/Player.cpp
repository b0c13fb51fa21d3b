/*
 * Plays the batsman's strokes through two animator parameters, "Blend" for the clip and "bating"
 * for whether he is swinging. playAnimation stores the stroke in state, and the clip's "move"
 * event later passes that same state to the ball, so a change in between alters what the ball is
 * told. reset clears the stroke and, after a dead ball, sets the next delivery going.
 */
#include "game/match/Player.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/match/Ball.h"
#include "game/match/Bowler.h"
#include "game/match/GameManager.h"

namespace {

// Where each stroke sits on the strokes blend tree of batsman.json. The clips are laid out by
// shape, not by stroke number: gotHit sits between front and reverse, drive shares square's clip.
float blendOf(PlayerAnimState stroke) {
    using S = PlayerAnimState;
    switch (stroke) {
    case S::pull: return 0;
    case S::straight: return 1;
    case S::sweep: return 2;
    case S::cover: return 3;
    case S::cut: return 4;
    case S::front: return 5;
    case S::gotHit: return 6;
    case S::reverse: return 7;
    case S::hock: return 8;
    case S::helicoptor: return 9;
    case S::defence: return 10;
    case S::flick: return 11;
    case S::uper: return 12;
    case S::square: return 13;
    case S::drive: return 13;
    case S::leave: return 14;
    case S::idle: break;
    }
    // No clip: playAnimation sees the negative value and leaves the animator alone.
    return -1;
}

} // namespace

void Player::Awake() {
    engine::TimeScale::resumePlay();
    if (MenuManger::instancee) MenuManger::instancee->changeState(MenuManger::MenuState::HUD);
    state = AnimState::idle;
    initailPosition = transform().position();
    animator = gameObject().GetComponent<engine::Animator>();
    exposeMessage("move", [this] { move(); });
}

void Player::Update() {
    const GameManager* gm = GameManager::instance;
    const Ball* ball = gm ? gm->BallScript : nullptr;
    // He follows the ball only while it is in flight and stays where he is in any other state.
    if (!ball || ball->state != Ball::BallState::throww) return;
    const engine::Vector3 here = transform().position();
    // His target is 0.7 to one side of the ball: with the ball at x 1.0 he heads for 0.3. At 60
    // frames a second he covers about a sixtieth of the remaining gap each frame.
    const engine::Vector3 line{ball->transform().position().x - 0.7f, here.y, here.z};
    // A fraction of a frame's time of the way there each frame (Lerp stops at the whole way).
    transform().setPosition(engine::Vector3::Lerp(here, line, engine::Time::deltaTime));
}

void Player::action(float blend) {
    if (!animator) return;
    if (animator->GetBool("bating") && animator->GetFloat("Blend") == blend) return;
    animator->SetFloat("Blend", blend);
    animator->SetBool("bating", true);
}

void Player::playAnimation(int target) {
    // Without this reset a repeated stroke would be dropped, since action returns early when
    // "bating" is set with the same blend. The reset clears the flag, so the values are written
    // again.
    if (target == static_cast<int>(state)) reset();
    state = static_cast<AnimState>(target);
    const float blend = blendOf(state);
    if (blend >= 0) action(blend);
}

void Player::reset() {
    state = AnimState::idle;
    // Only a dead ball restarts play from here: the bowler is readied now and bowelrcamof sends
    // him in a second later.
    if (GameManager* gm = GameManager::instance; gm && gm->flow.outcome() == BallOutcome::DeadBall) {
        setActive(gm->bowlercam, true);
        gm->readyBowler();
        Invoke(&Player::bowelrcamof, 1.0f);
    }
    if (animator) {
        animator->SetFloat("Blend", 0.0f);
        animator->SetBool("bating", false);
    }
    // Undoes the shuffle from Update, so the next delivery finds him at his recorded place.
    transform().setPosition(initailPosition);
}

void Player::move() {
    if (GameManager* gm = GameManager::instance; gm && gm->BallScript) gm->BallScript->newMove(static_cast<int>(state));
}

// The bowler and the menu are checked separately, so the throw goes ahead even without a menu to
// switch to the HUD.
void Player::bowelrcamof() {
    GameManager* gm = GameManager::instance;
    if (gm && gm->BowlerScript) gm->BowlerScript->DoThrow();
    if (MenuManger::instancee) MenuManger::instancee->changeState(MenuManger::MenuState::HUD);
    if (gm) setActive(gm->bowlercam, false);
}
