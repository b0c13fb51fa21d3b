// The struck ball's end under realistic scoring: the fate judged at contact is played out by
// whoever stops the ball (a fielder, the rope, the keeper), so the runs never depend on the
// arcade flight's quirks.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/match/Ball.h"
#include "game/match/Fielder2.h"
#include "game/match/FieldingManager.h"
#include "game/match/GameManager.h"
#include "game/match/Umpire.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/SoundManager.h"

using engine::GameObject;

namespace {

void pickerAnimation(GameObject* picker, Fielder2::AnimState s) {
    if (Fielder2* f = picker ? picker->GetComponent<Fielder2>() : nullptr) f->playAnimation(static_cast<int>(s));
}

void cut(CutManager::CutState s) {
    if (CutManager::instance) CutManager::instance->changeState(static_cast<int>(s));
}

// Records the outcome before the umpire's signal starts. No runs are added here; they come from
// the cheerleaders' cut-scene that follows the signal.
void boundary(GameManager& gm, bool six) {
    setActive(gm.UmpireCam, true);
    if (MenuManger* mm = MenuManger::instancee) ++(six ? mm->msix : mm->mfour);
    gm.flow.ended(six ? BallOutcome::Six : BallOutcome::Four);
    if (SoundManager* sound = SoundManager::instance)
        sound->playsound(sound->effect2, six ? sound->sixSound : sound->fourSound, 1.0f);
    if (gm.UmpireScript)
        gm.UmpireScript->playAnimation(static_cast<int>(six ? Umpire::AnimState::six : Umpire::AnimState::four));
}

} // namespace

void Ball::endAsJudged(GameObject* picker) {
    if (judgedEnded_) return;
    // Set before the coroutine starts, so a second report of the same delivery is dropped even
    // while the first is still waiting out the pick-up.
    judgedEnded_ = true;
    StartCoroutine(playJudged(picker));
}

engine::Routine Ball::playJudged(GameObject* picker) {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->flow.fate()) co_return;
    // A copy, because the coroutine can wait more than a second below and DeliveryFlow::prepared()
    // clears the stored fate.
    const ShotFate fate = *gm->flow.fate();
    if (FieldingManager::instance) FieldingManager::instance->stopallfielders();
    if (rb) {
        rb->setIsKinematic(true);
        rb->setVelocity(engine::Vector3::zero());
    }
    gotHit = false;
    if (MenuManger::instancee) MenuManger::instancee->changeState(MenuManger::MenuState::HUD);
    setActive(gm->bowlercam, false);
    // Without a picker there is no wait and the fate is played out straight away. With one it
    // comes after 0.5 + 0.62 = 1.12 s, and the fielder's fakeball takes the match ball's place at
    // 0.5 s.
    if (picker) {
        pickerAnimation(picker, Fielder2::AnimState::pick);
        co_await engine::WaitForSeconds(0.5f);
        Hide();
        if (Fielder2* f = picker->GetComponent<Fielder2>()) setActive(f->fakeball, true);
        co_await engine::WaitForSeconds(0.62f);
        pickerAnimation(picker, Fielder2::AnimState::idle);
    }
    switch (fate.kind) {
    case ShotFate::Kind::Caught: gm->simpleout(); break;
    case ShotFate::Kind::Four:
    case ShotFate::Kind::Six:
        state = BallState::idle;
        boundary(*gm, fate.kind == ShotFate::Kind::Six);
        break;
    case ShotFate::Kind::Runs:
        // The scene carries the score: for RUNNER, DeliveryFlow reads the runs from the stored
        // fate, so 2 runs add 2, while 0 runs play HANDSHAKE, whose code adds nothing.
        cut(fate.runs > 0 ? CutManager::CutState::RUNNER : CutManager::CutState::HANDSHAKE);
        break;
    }
}
