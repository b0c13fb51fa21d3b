/*
 * Plays the umpire's signals and turns the end of a signal into a score change. playAnimation
 * hides the controls, puts up the banner, drives the animator through action and, except for a
 * no-ball, records the signal in state. The clip's end arrives as the message "reset", which
 * clears the banner and, if the umpire camera is showing, reads the outcome from the match flow
 * and passes it to UpdateScore or to a boundary scene. StartGameAgain is the separate ending for a
 * taken last chance.
 */
#include "game/match/Umpire.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/match/GameManager.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/EffectControll.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/ScoreBoardMenu.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/TitorialManager.h"

namespace {

using Effect = EffectControll::EffectState;
using Tutorial = TitorialManager::TitiralState;

void banner(Effect effect) {
    if (GameManager* gm = GameManager::instance; gm && gm->effectControll)
        gm->effectControll->changeEffectState(static_cast<int>(effect));
}

// The pause, loft and item-selection buttons of the HUD.
void showButtons(bool on) {
    if (HudManager* hud = HudManager::instance) setActive(hud->pasuebtn, on);
    if (MenuManger* mm = MenuManger::instancee) {
        setActive(mm->loftButton, on);
        setActive(mm->itemSelectionButton, on);
    }
}

// The striker has not scored: his dismissal is a duck.
bool strikerOnNought() {
    const GameManager* gm = GameManager::instance;
    const MenuManger* mm = MenuManger::instancee;
    if (!gm || !mm || !mm->ScoreBoardPanel) return false;
    const auto* board = mm->ScoreBoardPanel->GetComponent<ScoreBoardMenu>();
    // currenti indexes the board's entries. A missing board or an index outside the entries counts
    // as not a duck, so the plain OUT banner is used.
    if (!board || gm->currenti < 0 || gm->currenti >= static_cast<int>(board->entries.size())) return false;
    return board->entries[static_cast<size_t>(gm->currenti)].score == 0;
}

void boundaryScene(CutManager::CutState cheer, int skip) {
    CutManager* cuts = CutManager::instance;
    if (!cuts) return;
    // The cheerleaders dance only once the tutorial is behind the player; the skip scores as
    // their scene would.
    if (GameConstants::getTutorialManager() == 1)
        cuts->changeState(static_cast<int>(cheer));
    else
        cuts->SkipFunction(skip);
}

} // namespace

void Umpire::Awake() {
    animator = gameObject().GetComponent<engine::Animator>();
    exposeMessage("reset", [this] { reset(); });
    exposeMessage("StartGameAgain", [this] { StartGameAgain(); });
}

void Umpire::idleAnimation() {
    if (!animator) return;
    animator->SetFloat("Blend", 0.0f);
    animator->SetBool("action", false);
}

void Umpire::action(float blend) {
    if (!animator) return;
    // A signal already running with this blend is left alone. playAnimation gets past this check
    // by calling idleAnimation first, which sets "action" to false.
    if (animator->GetBool("action") && animator->GetFloat("Blend") == blend) return;
    animator->SetFloat("Blend", blend);
    animator->SetBool("action", true);
}

void Umpire::playAnimation(int target) {
    GameManager* gm = GameManager::instance;
    HudManager* hud = HudManager::instance;
    if (hud) setActive(hud->pasuebtn, false);
    if (gm) setActive(gm->minimap, false);
    if (MenuManger::instancee) setActive(MenuManger::instancee->itemSelectionButton, false);
    // When the recorded signal is asked for again, such as four (3) while state is four, the
    // animator first drops to idle so that action sets the blend and the flag anew.
    if (target == static_cast<int>(state)) {
        state = AnimState::idle;
        idleAnimation();
    }
    switch (static_cast<AnimState>(target)) {
    case AnimState::outt:
        // The striker's score is read as the signal starts; reset hands the dismissal to
        // UpdateScore later.
        banner(strikerOnNought() ? Effect::OUTWITHDUCK : Effect::OUT);
        if (SoundManager* sound = SoundManager::instance) sound->playsound(sound->effect2, sound->outSound, 1.0f);
        if (hud) setActive(hud->fullHud, false);
        action(0);
        state = AnimState::outt;
        break;
    case AnimState::wide:
        banner(Effect::WIDE);
        if (hud) setActive(hud->fullHud, false);
        action(1);
        state = AnimState::wide;
        break;
    case AnimState::four:
        banner(Effect::FOUR);
        ++GameConstants::boundaryCount; // the ad pacing counts boundaries
        // The blend values do not follow the enum: four is 3 in both, but six is enum 4 with blend
        // 2, and no-ball is enum 5 with blend 4.
        action(3);
        state = AnimState::four;
        break;
    case AnimState::six:
        banner(Effect::SIX);
        ++GameConstants::boundaryCount;
        action(2);
        state = AnimState::six;
        break;
    case AnimState::noball:
        if (gm) setActive(gm->UmpireCam, true);
        action(4);
        break;
    case AnimState::idle: break;
    }
}

void Umpire::reset() {
    banner(Effect::OFF);
    GameManager* gm = GameManager::instance;
    HudManager* hud = HudManager::instance;
    // The buttons stay hidden while hud->Manager is showing, or while the tutorial is in a state
    // other than OFF or DONE.
    if (!hud || !showing(hud->Manager)) {
        const int tutorial = GameManager::tutorialState();
        if (tutorial == static_cast<int>(Tutorial::OFF) || tutorial == static_cast<int>(Tutorial::DONE))
            showButtons(true);
        if (gm) setActive(gm->minimap, false);
    }
    state = AnimState::idle;
    idleAnimation();
    if (!gm || !showing(gm->UmpireCam)) return;
    // The camera goes off before the outcome is handed over, so a second "reset" stops at the
    // check above unless the camera has come up again.
    setActive(gm->UmpireCam, false);
    switch (gm->flow.outcome()) {
    case BallOutcome::Wide:
        if (hud) setActive(hud->fullHud, true);
        gm->UpdateScore(BallOutcome::One); // a wide gives one run
        break;
    case BallOutcome::Four: boundaryScene(CutManager::CutState::CHERR4, 11); break;
    case BallOutcome::Six: boundaryScene(CutManager::CutState::CHERR6, 12); break;
    case BallOutcome::Out: gm->UpdateScore(BallOutcome::Out); break;
    default: break;
    }
}

void Umpire::StartGameAgain() {
    // The end of the no-ball signal after a taken last chance: the match runs again.
    if (PluginCallBacksManager* router = PluginCallBacksManager::instance) router->GaveRewardFinal();
    showButtons(true);
    idleAnimation();
}
