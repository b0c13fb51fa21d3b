#include "game/match/Keeper.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/match/Ball.h"
#include "game/match/Bowler.h"
#include "game/match/GameManager.h"
#include "game/match/MatchTags.h"
#include "game/match/SwipeManager.h"
#include "game/match/Umpire.h"
#include "game/presentation/TitorialManager.h"

void Keeper::Awake() {
    initailPosition = transform().position();
    animator = gameObject().GetComponent<engine::Animator>();
    exposeMessage("reset", [this] { reset(); });
}

void Keeper::Update() {
    const GameManager* gm = GameManager::instance;
    const Ball* ball = gm ? gm->BallScript : nullptr;
    // He follows every delivery the bat has not struck: in flight, or let go past the bat (a
    // left wide drifts on as a "moving" ball and would otherwise pass him).
    const bool unstruck =
        ball && (ball->state == Ball::BallState::throww || (ball->state == Ball::BallState::moving && !ball->gotHit));
    if (!unstruck || GameManager::tutorialState() != static_cast<int>(TitorialManager::TitiralState::OFF)) return;
    const engine::Vector3 here = transform().position();
    const engine::Vector3 line{ball->transform().position().x, here.y, here.z};
    // Seven times a frame's time of the way there each frame (Lerp stops at the whole way).
    transform().setPosition(engine::Vector3::Lerp(here, line, 7.0f * engine::Time::deltaTime));
}

void Keeper::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& obj = other.gameObject();
    if (!obj.CompareTag(MatchTags::Ball)) return;
    if (Ball* ball = obj.GetComponent<Ball>()) take(*ball);
}

void Keeper::take(Ball& ball) {
    ball.state = Ball::BallState::idle;
    // Off until the next delivery is prepared, so the dead ball is taken once.
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->setEnabled(false);
    if (ball.rb) ball.rb->setVelocity(engine::Vector3::zero());

    GameManager* gm = GameManager::instance;
    Umpire* umpire = gm ? gm->UmpireScript : nullptr;
    if (gm && showing(gm->outcam)) {
        // The bowled ball's slow-motion run ends in the gloves: the umpire gives it.
        engine::TimeScale::release(engine::TimeHold::SlowMotion);
        setActive(gm->outcam, false);
        setActive(gm->UmpireCam, true);
        if (umpire) umpire->playAnimation(static_cast<int>(Umpire::AnimState::outt));
    } else if (ball.gotHit && gm && gm->flow.fate()) {
        // Realistic scoring judged the stroke at contact: the keeper only gathers it.
        playAnimation(static_cast<int>(AnimState::catchh));
        ball.endAsJudged(nullptr);
    } else if (!ball.gotHit || ball.groundHit) {
        if (gm && gm->swipeManager) gm->swipeManager->canSwipe = false;
        ball.showKeeperBall();
        playAnimation(static_cast<int>(AnimState::catchh));
        if (ball.powerState == Ball::BallThrowPower::WIDE) {
            if (gm) {
                gm->flow.ended(BallOutcome::Wide);
                setActive(gm->UmpireCam, true);
            }
            if (umpire) umpire->playAnimation(static_cast<int>(Umpire::AnimState::wide));
        } else if (gm && !gm->isOut && gm->flow.outcome() != BallOutcome::DeadBall) {
            // A bouncer off the batsman's shoulder was already counted there as a dead ball.
            gm->flow.ended(BallOutcome::DeadBall);
            gm->addBall();
        }
    } else if (gm) {
        gm->simpleout(); // off the edge into the gloves
    }
    ball.groundHit = false;
}

void Keeper::playAnimation(int target) {
    if (target != static_cast<int>(AnimState::catchh) || state == AnimState::catchh) return;
    if (animator && !(animator->GetBool("action") && animator->GetFloat("Blend") == 1.0f)) {
        animator->SetFloat("Blend", 1.0f);
        animator->SetBool("action", true);
    }
    state = AnimState::catchh;
}

void Keeper::resetPosition() { transform().setPosition(initailPosition); }

void Keeper::reset() {
    state = AnimState::idle;
    if (GameManager* gm = GameManager::instance; gm && gm->flow.outcome() == BallOutcome::DeadBall) {
        setActive(gm->bowlercam, true);
        gm->readyBowler();
        Invoke(&Keeper::bowelrcamof, 1.0f);
    }
    if (animator) {
        animator->SetFloat("Blend", 0.0f);
        animator->SetBool("action", false);
    }
}

void Keeper::bowelrcamof() {
    GameManager* gm = GameManager::instance;
    if (gm && gm->BowlerScript) gm->BowlerScript->DoThrow();
    if (MenuManger::instancee) MenuManger::instancee->changeState(MenuManger::MenuState::HUD);
    if (gm) setActive(gm->bowlercam, false);
}
