#include "game/match/Bowler.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/match/Hint.h"
#include "game/match/SwipeManager.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/TitorialManager.h"

namespace {

using Tutorial = TitorialManager::TitiralState;

bool netPractice() { return MenuManger::instancee && MenuManger::instancee->mode == MenuManger::GAMEMODE::NETPRACTICE; }

} // namespace

void Bowler::Awake() {
    animator = gameObject().GetComponent<engine::Animator>();
    // The run-up's release. The start-lights release (startco) is never started by the clips, so
    // a delivery leaves the hand once.
    exposeMessage("throww", [this] { throww(); });
}

void Bowler::setThrow(bool on) {
    if (animator) animator->SetBool("throw", on);
}

void Bowler::DoThrow() {
    GameManager* gm = GameManager::instance;
    SwipeManager* swipe = gm ? gm->swipeManager : nullptr;
    HudManager* hud = HudManager::instance;
    if (GameManager::bowlingMode()) {
        if (hud) setActive(hud->bowlingSlider, true);
        if (swipe) swipe->canSwipe = true;
        return;
    }
    reset();
    if (hud) {
        setActive(hud->titorialText, true);
        setActive(hud->titorialTextBG, true);
    }
    const int tutorial = GameManager::tutorialState();
    if (tutorial == static_cast<int>(Tutorial::DONE)) {
        // The lesson is over: its ending takes the match on from here.
        if (TitorialManager::instance) TitorialManager::instance->setText();
        return;
    }
    if (tutorial == static_cast<int>(Tutorial::OFF) && swipe) swipe->canSwipe = true;
    if (gm && gm->BallScript) gm->BallScript->getOffset();
    if (gm && gm->HintScript) gm->HintScript->move(0.0f);
    isThrowing = true;
    setThrow(true);
}

void Bowler::throww() {
    GameManager* gm = GameManager::instance;
    HudManager* hud = HudManager::instance;
    const bool net = netPractice();
    if (hud) setActive(hud->fullHud, true);
    if (gm && gm->BallScript && gm->BallScript->netcollider) gm->BallScript->netcollider->setEnabled(net);
    if (gm) gm->throwBall();
    if (hud && !net) setActive(hud->justbuttonHud, true);
}

void Bowler::startco() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    stopco();
    countdownStopped = false;
    gm->machineSystem = gm->StartCoroutine(gm->ligting());
}

void Bowler::resumeStoppedCountdown() {
    if (countdownStopped) startco();
}

void Bowler::stopco() {
    GameManager* gm = GameManager::instance;
    countdownStopped = gm && engine::World::get().scheduler().isRunning(gm->machineSystem);
    if (!gm || !gm->machineSystem) return;
    gm->StopCoroutine(gm->machineSystem);
    gm->machineSystem = {};
}

void Bowler::switchstyle() {
    if (!animator) return;
    animator->SetInteger("style", animator->GetInteger("style") == 1 ? 2 : 1);
}

void Bowler::reset() {
    setThrow(false);
    isThrowing = false;
    // Back at the top of his mark at once: a run-up asked for in the same frame must start from
    // there, not wait on the last one's final pose.
    if (animator && !animator->IsName("idle") && !animator->IsName("celebrate")) animator->Play("idle");
}
