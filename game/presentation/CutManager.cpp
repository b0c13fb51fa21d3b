/*
 * Plays the match's cut-scenes as a state machine, with state naming the one on show. changeState
 * closes whatever is up, hides the HUD and lets startScene show the new objects and, for a timed
 * scene, set a timer on skip. skip, reached by that timer or by a call, restores the HUD and hands
 * over to endScene, which reports to the match flow, opens a menu, shows a splash or chains into
 * the next scene. The opening chain is ENTRACE, BATENTRACE, BOWLERWARMUP, VSSHOW and WALKIN.
 */
#include "game/presentation/CutManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/image/Texture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/match/FakeFielder.h"
#include "game/match/GameManager.h"
#include "game/match/Running.h"
#include "game/menu/MainMenuListiner.h"
#include "game/presentation/EffectControll.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/InGameSplash.h"
#include "game/presentation/ScoreBoardMenu.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/TitorialManager.h"

#include <algorithm>
#include <exception>
#include <string>

using engine::GameObject;
using CS = CutManager::CutState;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
auto logger() { return engine::Log::get("cuts"); }

MenuManger* menu() { return MenuManger::instancee; }
GameManager* match() { return GameManager::instance; }
HudManager* hud() { return HudManager::instance; }

bool netPractice() { return menu() && menu()->mode == GM::NETPRACTICE; }
bool playerBowls() { return GameManager::bowlingMode(); }

void menuState(MS s) {
    if (menu()) menu()->changeState(s);
}

void banner(EffectControll::EffectState s) {
    if (match() && match()->effectControll) match()->effectControll->changeEffectState(s);
}

// The flow scores what a scene stands for, as it starts and as it ends.
void reportStarted(CS scene) {
    if (match()) match()->flow.cutSceneStarted(scene);
}

void reportEnded(CS scene) {
    if (match()) match()->flow.cutSceneEnded(scene);
}

void showSplash(BallOutcome outcome) {
    if (match()) match()->showSplash(outcome);
}

// Takes a pointer to the clip member, so the clip is read only once the sound manager is known to
// exist.
void playEffect(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager* s = SoundManager::instance) s->playsound(s->effect2, s->*clip, 1.0f);
}

// A line of the batting scorecard, or nothing for a row the card does not have.
Entry* entry(int row) {
    MenuManger* mm = menu();
    ScoreBoardMenu* board = mm && mm->ScoreBoardPanel ? mm->ScoreBoardPanel->GetComponent<ScoreBoardMenu>() : nullptr;
    if (!board || row < 0 || row >= static_cast<int>(board->entries.size())) return nullptr;
    // The pointer leads into the board's own vector: use it at once and do not keep it, since a
    // resize of entries would leave it dangling.
    return &board->entries[static_cast<size_t>(row)];
}

std::shared_ptr<engine::Texture> iconOf(const Team* team) {
    return team ? engine::Texture::named(team->icon) : nullptr;
}

// Callers rely on the order of children in the scene, such as child 1 for the animator of a dismay
// scene. A missing child gives nullptr; the index must not be negative.
template <class T>
T* childComponent(GameObject* parent, int index) {
    if (!parent || index >= parent->transform().childCount()) return nullptr;
    return parent->transform().GetChild(index)->gameObject().GetComponent<T>();
}

// While this holds, skip keeps the pause and item buttons hidden when it restores the HUD.
bool tutorialRunning() {
    const int t = GameManager::tutorialState();
    return t != static_cast<int>(TitorialManager::TitiralState::OFF) &&
           t != static_cast<int>(TitorialManager::TitiralState::DONE);
}
} // namespace

// ---- Lifecycle

void CutManager::Awake() {
    if (instance && instance != this) {
        logger()->warn("a second cut-scene director removes itself");
        GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void CutManager::OnDestroy() {
    // Only the registered director clears the pointer, so the end of a duplicate leaves the live
    // one reachable.
    if (instance == this) instance = nullptr;
}

void CutManager::Start() {
    if (instance != this) return;
    closeAllCUt();
    if (cheerLeaderSkip) setActive(&cheerLeaderSkip->gameObject(), false);
    if (match())
        if (Entry* e = entry(match()->currenti)) {
            e->score = 0;
            e->nOfballs = 0;
        }
}

// ---- Scenes

void CutManager::closeAllCUt() {
    // Every scene start passes through here, so the logos match the current teams before anything
    // is shown.
    if (MenuManger* mm = menu()) {
        if (mylogo) mylogo->sprite = iconOf(mm->MyTeam);
        if (enemylogo) enemylogo->sprite = iconOf(mm->EnemyTeam);
    }
    // The list covers the objects of all scenes, so closing needs no knowledge of which one is up.
    // cheerLeaderSkip is not in it and keeps its state through a close; Start and some endings
    // hide it themselves.
    for (GameObject* o :
         {WalkIn, VSshow, VS, Runners, PlayerSweat, HandShake, bowlerDisfour, bowlerDisSIX, bowlerCelb, oldDetail,
          CutCanvas, enterance, batin, batout, batmancel, cheerleader, FakeOneFielder, BowlerWarmUp, batEntrace})
        setActive(o, false);
    state = CS::OFF;
}

void CutManager::changeState(int target) {
    try {
        closeAllCUt();
        // The end still pending belongs to the scene just closed, not to the one starting.
        CancelInvoke();
        // The HUD must be hidden before startScene, not after: in net practice an opening scene
        // calls skip from inside it, and hiding the HUD afterwards would undo what that skip
        // restored.
        if (HudManager* h = hud()) {
            setActive(h->fullHud, false);
            setActive(h->pasuebtn, false);
        }
        if (menu()) setActive(menu()->itemSelectionButton, false);
        setActive(Map, false);
        startScene(static_cast<CS>(target));
    } catch (const std::exception& e) {
        logger()->error("cut-scene {} failed to start: {}", target, e.what());
    }
}

// A length of 0 sets no timer: CHERR4, CHERR6 and RUNNER then stay up until skip is called from
// elsewhere. The timed scenes end themselves, and a call to skip before that only shortens them.
void CutManager::startScene(CS target) {
    // Shows the scene's objects, makes it the state and, unless it waits for a skip, sets its end.
    auto play = [this, target](std::initializer_list<GameObject*> objects, float seconds) {
        for (GameObject* o : objects) setActive(o, true);
        // Must be set before skip can run, because endScene picks the ending by it.
        state = target;
        if (seconds > 0) Invoke(&CutManager::skip, seconds);
    };
    // The opening scenes pass straight on in net practice.
    auto opening = [&](std::initializer_list<GameObject*> objects, float seconds) {
        // In net practice the scene gets no timer and ends within the same call. Each ending
        // starts the next scene, so the calls nest and WALKIN has ended before the first
        // changeState returns.
        play(objects, netPractice() ? 0.0f : seconds);
        if (netPractice()) skip();
    };
    auto resetMatchCounters = [] {
        if (MenuManger* mm = menu()) mm->mfour = mm->msix = mm->mscore = 0;
    };
    // The bowler's dismay: the boundary's runs count now and one of his three reactions plays.
    auto dismay = [&](GameObject* scene) {
        play({scene}, 4.5f);
        reportStarted(target);
        if (auto* animator = childComponent<engine::Animator>(scene, 1))
            animator->SetFloat("Blend", static_cast<float>(engine::Random::Range(0, 3)));
    };

    switch (target) {
    case CS::BATOUT:
        play({CutCanvas, batout, oldDetail}, 5.0f);
        fillOutCard();
        break;
    case CS::BATIN: play({CutCanvas, batin}, 5.0f); break;
    case CS::BATENTRACE:
        // ENTRACE clears these too; doing it again here keeps the counters right when the opening
        // is entered at this scene.
        resetMatchCounters();
        opening({CutCanvas, batEntrace}, 7.0f);
        break;
    case CS::BATMANCELB:
        play({batmancel}, 5.0f);
        playEffect(&SoundManager::sixeffect3);
        if (menu()) setActive(menu()->loftButton, false);
        break;
    // Both share one object and differ in caption, length and ending: BOWLERCELB leads on to the
    // batsman walking out, BOWLERCELBWIN to a result panel.
    case CS::BOWLERCELBWIN:
    case CS::BOWLERCELB:
        if (bowlerCelbCaption) bowlerCelbCaption->text = target == CS::BOWLERCELB ? "WICKET!" : "INNINGS OVER";
        play({bowlerCelb}, target == CS::BOWLERCELB ? 4.5f : 4.0f);
        break;
    case CS::BOWLERDISSIX: dismay(bowlerDisSIX); break;
    case CS::BOWLERDISFOUR: dismay(bowlerDisfour); break;
    case CS::ENTRACE:
        resetMatchCounters();
        opening({CutCanvas, enterance}, 9.0f);
        break;
    case CS::BOWLERWARMUP:
        // Shown and ended in the same call. Outside net practice the skip below has already moved
        // on to VSSHOW when it returns, with that scene's 7.8 s timer set, so the lines after it
        // dress the VS screen and not this scene.
        play({CutCanvas, BowlerWarmUp}, 0.0f);
        skip();
        // The overlay and its caption stay up over the VS screen that follows; in net practice the
        // whole opening has already run through, so nothing is left to cover.
        if (netPractice()) {
            skip();
        } else {
            if (cheerLeaderSkip) setActive(&cheerLeaderSkip->gameObject(), true);
            setActive(CutCanvas, true);
        }
        break;
    case CS::CHERR4:
    case CS::CHERR6:
        play({CutCanvas, cheerleader, cheerLeaderSkip ? &cheerLeaderSkip->gameObject() : nullptr}, 0.0f);
        playEffect(&SoundManager::cheerleadersound);
        reportStarted(target);
        break;
    case CS::FIELDERONE:
        play({FakeOneFielder}, 3.0f);
        if (auto* fielder = childComponent<FakeFielder>(FakeOneFielder, 1)) fielder->refresh();
        banner(EffectControll::EffectState::TWO);
        reportStarted(target);
        break;
    case CS::RUNNER:
        play({CutCanvas, Runners}, 0.0f);
        reportStarted(target);
        banner(EffectControll::EffectState::TWO);
        // The runners are kept from one showing to the next, so each is set back before this run.
        if (Runners)
            for (Running* r : Runners->GetComponentsInChildren<Running>()) r->reset();
        break;
    case CS::HANDSHAKE:
        play({CutCanvas, HandShake}, 5.0f);
        reportStarted(target);
        break;
    case CS::PLAYERSWEAT:
        play({CutCanvas, PlayerSweat}, 7.5f);
        reportStarted(target);
        break;
    case CS::VSSHOW: opening({CutCanvas, VSshow, VS}, 7.8f); break;
    case CS::WALKIN: opening({WalkIn}, 2.0f); break;
    // Nothing is started for these, so state stays OFF as changeState's close left it.
    case CS::OFF:
    case CS::TOSS:
    case CS::BATMAN_50_100: break;
    }
}

// Fills the card of the batsman who is out by child position: 0 the team picture, 1 the name, 2
// the score. The picture is that of the batting side, so the enemy's when the player bowls.
void CutManager::fillOutCard() {
    if (!oldDetail || !match()) return;
    MenuManger* mm = menu();
    if (auto* image = childComponent<engine::Image>(oldDetail, 0); image && mm)
        image->sprite = iconOf(playerBowls() ? mm->EnemyTeam : mm->MyTeam);
    const Entry* e = entry(match()->currenti);
    if (!e) return;
    if (auto* name = childComponent<engine::Text>(oldDetail, 1)) name->text = e->name;
    // Runs come first and balls faced in brackets: a score of 34 from 21 balls reads "34(21)".
    if (auto* score = childComponent<engine::Text>(oldDetail, 2))
        score->text = std::to_string(e->score) + "(" + std::to_string(e->nOfballs) + ")";
}

// ---- Ends

void CutManager::skip() {
    try {
        // Checked at every ending while ballno is 6, and ahead of endScene, so a menu state chosen
        // there, such as WIN, is set after OVER.
        if (match() && match()->ballno == 6) menuState(MS::OVER);
        // When a scene is skipped by hand its own timer is still pending and would cut the next
        // scene short. This has to come before endScene, which may start a scene with a new timer.
        CancelInvoke();
        // The HUD and the map come back before endScene runs; if the ending chains into another
        // scene, its changeState hides them again.
        MenuManger* mm = menu();
        HudManager* h = hud();
        if (tutorialRunning()) {
            if (h) setActive(h->pasuebtn, false);
            if (mm) setActive(mm->itemSelectionButton, false);
        } else {
            if (h) setActive(h->pasuebtn, true);
            if (mm) {
                setActive(mm->loftButton, true);
                setActive(mm->itemSelectionButton, true);
            }
        }
        setActive(Map, true);
        if (h) {
            setActive(h->fullHud, true);
            setActive(h->justbuttonHud, !netPractice());
        }
        endScene();
    } catch (const std::exception& e) {
        logger()->error("ending cut-scene {} failed: {}", static_cast<int>(state), e.what());
    }
}

void CutManager::endScene() {
    // Copied first, because closeAllCUt sets state to OFF and the reports below still need the
    // scene that ended.
    const CS ended = state;
    switch (ended) {
    case CS::BATOUT:
        closeAllCUt();
        showSplash(BallOutcome::Out);
        break;
    case CS::BATIN:
        closeAllCUt();
        // The name is written before the splash is shown. With rows 1 and 3 at the crease it is
        // the name of row 3.
        if (GameManager* gm = match(); gm && menu() && menu()->SplashPanel)
            if (auto* splash = menu()->SplashPanel->GetComponent<InGameSplash>(); splash && splash->name)
                // The newcomer holds the higher row: every wicket sends in the next batsman down
                // the card, whichever end he takes after an over change.
                if (const Entry* e = entry(std::max(gm->player1index, gm->player2index))) splash->name->text = e->name;
        showSplash(BallOutcome::NextBatsman);
        break;
    case CS::BATENTRACE:
        closeAllCUt();
        changeState(CS::BOWLERWARMUP);
        break;
    case CS::BATMANCELB:
        closeAllCUt();
        if (playerBowls())
            menuState(MS::LASTCHANCE); // the computer has reached the player's total
        else
            battingWin();
        break;
    case CS::BOWLERCELBWIN:
        closeAllCUt();
        // The innings is over: if the player was bowling he has won, otherwise it was his own
        // batting that ended and he is offered the last chance.
        menuState(playerBowls() ? MS::WIN : MS::LASTCHANCE);
        break;
    case CS::BOWLERCELB:
        closeAllCUt();
        // The dismissed batsman's card follows only while the match is still running; otherwise
        // the chain stops here, with no splash.
        if (match() && match()->isGameRunning) changeState(CS::BATOUT);
        break;
    case CS::BOWLERDISSIX:
        closeAllCUt();
        // Reported after the close, so that a scene the flow might start in reply is not shut
        // again by this ending.
        reportEnded(ended);
        break;
    case CS::BOWLERDISFOUR:
        closeAllCUt();
        reportEnded(ended);
        break;
    case CS::ENTRACE:
        closeAllCUt();
        changeState(CS::BATENTRACE);
        break;
    case CS::BOWLERWARMUP:
        closeAllCUt();
        if (cheerLeaderSkip) setActive(&cheerLeaderSkip->gameObject(), false);
        changeState(CS::VSSHOW);
        break;
    case CS::CHERR4:
    case CS::CHERR6:
        // The cheer started with the scene is stopped here, then the in-game music is put on the
        // background source at volume 0.3.
        if (SoundManager* s = SoundManager::instance) {
            s->stopsounds();
            s->playsound(s->bg, s->inGamebgmusic, 0.3f);
        }
        closeAllCUt();
        reportEnded(ended);
        break;
    case CS::FIELDERONE:
    case CS::RUNNER:
        closeAllCUt();
        banner(EffectControll::EffectState::OFF);
        reportEnded(ended);
        break;
    case CS::HANDSHAKE:
    case CS::PLAYERSWEAT:
        banner(EffectControll::EffectState::OFF);
        closeAllCUt();
        reportEnded(ended);
        break;
    case CS::VSSHOW:
        closeAllCUt();
        changeState(CS::WALKIN);
        break;
    case CS::WALKIN:
        setActive(VS, false);
        setActive(VSshow, false);
        closeAllCUt();
        if (cheerLeaderSkip) setActive(&cheerLeaderSkip->gameObject(), false);
        // The slider is shown only when the player bowls and hidden when he bats.
        if (hud()) setActive(hud()->bowlingSlider, playerBowls());
        // The opening ends here in one of three ways: net practice goes straight to the HUD and
        // starts the match, a non-zero tutorial value brings the START banner and the preparation
        // splash, and zero brings the tutorial's first splash.
        if (netPractice()) {
            menuState(MS::HUD);
            if (match()) match()->startMatch();
        } else if (GameConstants::getTiturial() != 0) {
            banner(EffectControll::EffectState::START);
            showSplash(BallOutcome::InPreparation);
        } else {
            showSplash(BallOutcome::TutorialStart);
        }
        break;
    // startScene never makes this the state, but SkipFunction can, and then the banner still has
    // to be taken down.
    case CS::BATMAN_50_100:
        banner(EffectControll::EffectState::OFF);
        closeAllCUt();
        break;
    case CS::OFF:
    case CS::TOSS: break;
    }
}

// The player's chase is won: a knock-out final opens the trophy and unlocks the next mode.
void CutManager::battingWin() {
    MenuManger* mm = menu();
    if (mm && mm->higherMode == GM::IPL && engine::PlayerPrefs::GetInt("TournamentProgress", 0) == 2) {
        menuState(MS::IPLTROPHY);
        // The counter rises by one with each trophy and names the key to set: from a stored 1 it
        // becomes 2 and "Mode2" is set to 1. With nothing stored the first trophy sets "Mode1".
        // CheckUnlocking runs once both keys are written.
        const int counter = engine::PlayerPrefs::GetInt("ModeCounter", 0) + 1;
        engine::PlayerPrefs::SetInt("ModeCounter", counter);
        engine::PlayerPrefs::SetInt("Mode" + std::to_string(counter), 1);
        if (MainMenuListiner::instance) MainMenuListiner::instance->CheckUnlocking();
    } else {
        menuState(MS::WIN);
    }
}

// Ends the scene the caller names, whatever state held before. The number is cast without a check,
// so it must be a CutState value.
void CutManager::SkipFunction(int temp) {
    state = static_cast<CS>(temp);
    // Only the cheerleaders' runs count here; the scene's end scores the ball as usual.
    if (state == CS::CHERR4 || state == CS::CHERR6) reportStarted(state);
    skip();
}

void CutManager::ShowAd() {
    // Sets the count back to 0 only when it equals the limit exactly; any other count is left as
    // it is.
    if (GameConstants::boundaryCount == GameConstants::boundaryCount_Ad) GameConstants::boundaryCount = 0;
}
