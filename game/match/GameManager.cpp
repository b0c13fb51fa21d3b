/*
 * Runs a match ball by ball and ties the ball, bowler, batsmen, keeper, cameras and HUD together.
 * Awake claims the single instance, OnEnable dresses the scene, and Start finds the components
 * that the later methods use. For each ball startMatch() prepares the field through readyBowler(),
 * throwBall() releases the ball, addBall() or justball() counts it, and showSplash() presents its
 * outcome. `flow` carries the state of the delivery between these calls, while `current` holds the
 * strike and `currenti` the score row of the batsman facing.
 */
#include "game/match/GameManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/match/Ball.h"
#include "game/match/Bowler.h"
#include "game/match/CameraFollow.h"
#include "game/match/CameraLookAt.h"
#include "game/match/FieldingManager.h"
#include "game/match/Hint.h"
#include "game/match/Keeper.h"
#include "game/match/Loft.h"
#include "game/match/MatchTags.h"
#include "game/match/Player.h"
#include "game/match/ResetCam.h"
#include "game/match/Stamp.h"
#include "game/match/StartLights.h"
#include "game/match/SwipeManager.h"
#include "game/match/Umpire.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/EffectControll.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/ScoreBoardMenu.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/TitorialManager.h"
#include "game/presentation/UI2DTextTypeWriter.h"
#include "game/rules/RealisticPlay.h"
#include "game/rules/RealisticScoring.h"
#include "game/scenes/SceneLayers.h"

#include <algorithm>
#include <cctype>

using engine::GameObject;
using GM = MenuManger::GAMEMODE;

namespace {
auto logger() { return engine::Log::get("match"); }

// Without a menu manager the mode reads as OFF, so neither the nets' rules nor the bowling side's
// apply.
MenuManger::GAMEMODE mode() { return MenuManger::instancee ? MenuManger::instancee->mode : GM::OFF; }

void changeMenuState(MenuManger::MenuState s) {
    if (MenuManger::instancee) MenuManger::instancee->changeState(s);
}

HudManager* hud() { return HudManager::instance; }

void showLayer(engine::Camera& cam, const char* layer, bool on) {
    const int bit = SceneLayers::mask(SceneLayers::NameToLayer(layer));
    // Only this layer's bit changes: from mask 0101, switching bit 0010 on gives 0111, and
    // switching it off again gives 0101.
    cam.cullingMask = on ? (cam.cullingMask | bit) : (cam.cullingMask & ~bit);
}

// The start-lights bar: its fill restarts from empty and takes the light's colour.
void restartBar(GameObject* bar, const engine::Color& colour) {
    if (!bar) return;
    if (auto* image = bar->GetComponentInChildren<engine::Image>()) {
        image->fillAmount = 0.0f;
        image->color = colour;
    }
}

void tintBar(GameObject* bar, const engine::Color& colour) {
    if (!bar) return;
    // The fill amount is left alone, so a change of light does not send the bar back to empty as
    // restartBar does.
    if (auto* image = bar->GetComponentInChildren<engine::Image>()) image->color = colour;
}
} // namespace

bool GameManager::bowlingMode() {
    const GM m = mode();
    return m == GM::LEVELS_BALL || m == GM::BOWLING;
}

int GameManager::tutorialState() {
    // The number is compared with OFF and DONE in throwBall; with no tutorial manager it is 0.
    return TitorialManager::instance ? static_cast<int>(TitorialManager::instance->state) : 0;
}

// ---- Lifecycle

void GameManager::Awake() {
    // The second controller returns before it takes the instance or exposes messages. The other
    // lifecycle methods repeat the check because they may still be called on it.
    if (instance && instance != this) {
        logger()->warn("a second match controller removes itself");
        GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    // Controls and the figures' clip events reach the controller by name.
    exposeMessage("TapButtonPressedOnTutorialPanel", [this] { TapButtonPressedOnTutorialPanel(); });
    // The string is the contract: senders use it, so a method can be renamed freely but its string
    // cannot.
    exposeMessage("enableHit", [this] { enableHit(); });
    exposeMessage("EnablePull", [this] { EnablePull(); });
    exposeMessage("EnableSweap", [this] { EnableSweap(); });
    exposeMessage("EnableCover", [this] { EnableCover(); });
    exposeMessage("EnableCut", [this] { EnableCut(); });
    exposeMessage("EnableFront", [this] { EnableFront(); });
    exposeMessage("swapPlayer", [this] { swapPlayer(); });
    exposeMessage("simpleout", [this] { simpleout(); });
}

void GameManager::OnEnable() {
    if (instance != this) return;
    engine::Time::targetFrameRate = 60;
    AllEnvironments(); // ends with TutorialPref
}

void GameManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    // The kit materials belong to the game state and outlive the match: a swap is undone here,
    // or the next match would start with the sides' kits exchanged.
    if (kitsSwapped_) swapKits();
}

void GameManager::swapKits() {
    if (!temp) temp = std::make_shared<engine::Material>("temp");
    // The textures trade places through `temp`, so a second call restores the first state and
    // kitsSwapped_ tells which one holds. Both materials must exist; the caller in AllEnvironments
    // checks them, and the flag can be set only after such a swap.
    temp->mainTexture = playerMaterial->mainTexture;
    playerMaterial->mainTexture = enemyMaterial->mainTexture;
    enemyMaterial->mainTexture = temp->mainTexture;
    kitsSwapped_ = !kitsSwapped_;
}

void GameManager::Start() {
    if (instance != this) return;
    // This must come first: hideAllFake() needs the lists it fills, and TutorialForce() needs
    // BallScript.
    setupRefernces();
    setupEnviroement();
    if (hud()) hud()->doTitorial();
    setHudScore();
    // From here on startMatch, readyBowler and throwBall do their full work; before it they skip
    // most of it.
    isGameRunning = true;
    hideAllFake();
    if (MenuManger::instancee) {
        MenuManger::instancee->haslastChance = true;
        if (GameObject* b = MenuManger::instancee->loftButton)
            if (Loft* loft = b->GetComponent<Loft>()) loft->StartTimer();
    }
    TutorialForce();
    // One of the first two grass textures is picked at random; with fewer than two the material
    // keeps what it has.
    if (grassMaterial && grassTexs.size() >= 2)
        grassMaterial->mainTexture = grassTexs[static_cast<size_t>(engine::Random::Range(0, 2))];
}

// ---- Set-up

void GameManager::setupRefernces() {
    if (hud()) setActive(hud()->fullHud, true);
    swipe = GameObject::FindWithTag(MatchTags::Swipe);
    swipeManager = swipe ? swipe->GetComponent<SwipeManager>() : nullptr;
    fakeballs = GameObject::FindGameObjectsWithTag(MatchTags::FakeBall);
    fakecamera = GameObject::FindGameObjectsWithTag(MatchTags::FakeCamera);
    // Each script stays null when its object is not set or lacks the component, which is why later
    // code tests them before use.
    BallScript = ball ? ball->GetComponent<Ball>() : nullptr;
    StampScript = stamp ? stamp->GetComponent<Stamp>() : nullptr;
    BatScript = batman ? batman->GetComponent<Player>() : nullptr;
    BowlerScript = bowler ? bowler->GetComponent<Bowler>() : nullptr;
    UmpireScript = umpire ? umpire->GetComponent<Umpire>() : nullptr;
    KeeperScript = keeper ? keeper->GetComponent<Keeper>() : nullptr;
    HintScript = hint ? hint->GetComponent<Hint>() : nullptr;
    if (HintScript) HintScript->move(0.0f);
}

void GameManager::setupEnviroement() {
    setActive(minimap, false);
    engine::Camera* cam = Camera ? Camera->GetComponent<engine::Camera>() : nullptr;
    SoundManager* sound = SoundManager::instance;
    if (mode() == GM::NETPRACTICE) {
        GameConstants::saveOldTiturial(0);
        if (sound) sound->stopsounds();
        setActive(net, true);
        setActive(red, false);
        setActive(green, false);
        setActive(orange, false);
        // The nets hide the layers of everyone not needed there. The other branch switches the
        // same layers on again explicitly, so the result does not depend on the mask the camera
        // had before.
        if (cam) {
            for (const char* layer : {"Umpire", "Keeper", "2ndPlayer", "Crowd"}) showLayer(*cam, layer, false);
            showLayer(*cam, "Bowler", true);
        }
        if (sound) sound->playsound(sound->bg, sound->inGamebgmusic2, 0.15f);
    } else {
        GameConstants::saveOldTiturial(1);
        if (hud()) setActive(hud()->pasuebtn, true);
        if (MenuManger* mm = MenuManger::instancee) {
            setActive(mm->loftButton, true);
            setActive(mm->itemSelectionButton, true);
        }
        if (sound) sound->playsound(sound->bg, sound->inGamebgmusic, 0.3f);
        if (cam)
            for (const char* layer : {"Player", "Umpire", "Keeper", "2ndPlayer", "Bowler", "Crowd"})
                showLayer(*cam, layer, true);
        setActive(net, false);
    }
    setActive(minimap, false);
}

void GameManager::AllEnvironments() {
    const int i = engine::PlayerPrefs::GetInt("LastSelectedEnv", 0);
    // The saved index is checked against each list separately because their lengths may differ. An
    // index outside a list leaves that part of the scene unchanged.
    if (i >= 0 && i < static_cast<int>(allSkybox.size()))
        engine::RenderSettings::skybox = allSkybox[static_cast<size_t>(i)];
    if (i >= 0 && i < static_cast<int>(allEnvironments.size()))
        setActive(allEnvironments[static_cast<size_t>(i)], true);
    MenuManger* mm = MenuManger::instancee;
    // On a level of type BALL the two sides exchange kits. The level index and both materials are
    // checked first because swapKits() uses the materials without a test.
    if (mm && mm->currentLevel >= 0 && mm->currentLevel < static_cast<int>(mm->allLevels.size()) &&
        mm->allLevels[static_cast<size_t>(mm->currentLevel)].type == Levels::LEVELTYPE::BALL && playerMaterial &&
        enemyMaterial)
        swapKits();
    TutorialPref();
}

void GameManager::TutorialPref() {
    // The key is created as 0 only when absent, so a finished tutorial keeps its 1. startMatch()
    // reads 0 as help still to be shown.
    if (!engine::PlayerPrefs::HasKey("Tutorial")) {
        engine::PlayerPrefs::SetInt("Tutorial", 0);
        engine::PlayerPrefs::Save();
    }
}

void GameManager::TutorialForce() {
    if (BallScript) BallScript->offsetforce = mode() == GM::NETPRACTICE ? 4.0f : -1.0f;
}

void GameManager::LoftForceSettings() {
    if (!BallScript) return;
    // This writes the same offsetforce as TutorialForce(), so whichever ran last decides it. A
    // ready loft gives 5.5 with height 1; otherwise it is -1 with height 0.
    BallScript->offsetforce = isLoftReady ? 5.5f : -1.0f;
    BallScript->offsetforceHeight = isLoftReady ? 1.0f : 0.0f;
}

void GameManager::TapButtonPressedOnTutorialPanel() {
    // Gives back the hold that startMatch() placed. The saved 1 below makes later calls of
    // startMatch() resume play instead of opening the panel.
    engine::TimeScale::release(engine::TimeHold::HelpPanel);
    engine::PlayerPrefs::SetInt("Tutorial", 1);
    engine::PlayerPrefs::Save();
    setActive(tutorialPanel, false);
}

void GameManager::hideAllFake() {
    for (GameObject* o : fakeballs) setActive(o, false);
    for (GameObject* o : fakecamera) setActive(o, false);
}

// Only `current` changes here. `currenti` follows at the next throwBall(), so until then it still
// names the batsman who faced the last ball.
void GameManager::swapPlayer() { current = current == 0 ? 1 : 0; }

bool GameManager::strikerIsSecond() const {
    // The row comes before the strike: with player2index 5 and `currenti` 5 the answer is true
    // even if `current` has already gone back to 0. If both batsmen share a row, the first one
    // counts.
    if (currenti == player2index && currenti != player1index) return true;
    if (currenti == player1index) return false;
    return current == 1; // a row neither batsman holds: the strike as it stands
}

void GameManager::setupUniforms(int) {
    if (MenuManger* mm = MenuManger::instancee) {
        mm->setLeague(GameConstants::getLeague());
        mm->setEnemyLeague(GameConstants::getEnemyLeague());
    }
}

void GameManager::setupflag(int i) {
    MenuManger* mm = MenuManger::instancee;
    if (mm && hud()) {
        // 1 means the player's own team; any other value shows the opponent.
        const Team* team = i == 1 ? mm->MyTeam : mm->EnemyTeam;
        if (hud()->countryname && team) hud()->countryname->text = team->shortName;
        hud()->updateCFlag(i == 1 ? GameConstants::getMySelectedTeam() : GameConstants::getEnemySelectedTeam());
    }
    setupUniforms(0);
}

// ---- The ball-by-ball loop

void GameManager::startMatch() {
    // A missing key counts as 0 and so as pending. The hold does not end the method, and the
    // delivery is still prepared behind the panel.
    const bool helpPending = engine::PlayerPrefs::GetInt("Tutorial", 0) == 0;
    if (helpPending)
        engine::TimeScale::hold(engine::TimeHold::HelpPanel, 0.0f);
    else
        engine::TimeScale::resumePlay();
    setActive(tutorialPanel, helpPending);
    if (!isGameRunning) return;
    if (CutManager::instance) CutManager::instance->closeAllCUt();
    // Has to come before the throw starts, since it clears the bowler's "throw" flag and resets
    // the ball.
    readyBowler();
    if (BowlerScript) BowlerScript->switchstyle();
    showHudPieces(!bowlingMode());
    // When the player bowls, the method only opens the swipe and the delivery waits for him;
    // otherwise the bowler is told to throw at once.
    if (bowlingMode()) {
        if (swipeManager) swipeManager->canSwipe = true;
    } else if (BowlerScript) {
        BowlerScript->DoThrow();
    }
}

void GameManager::showHudPieces(bool batting) {
    if (hud()) {
        // The two sliders exclude each other: one call shows one and hides the other. The loft and
        // item buttons go with the batting side.
        setActive(hud()->batingSlider, batting);
        setActive(hud()->bowlingSlider, !batting);
    }
    if (MenuManger* mm = MenuManger::instancee) {
        setActive(mm->loftButton, batting);
        setActive(mm->itemSelectionButton, batting);
    }
}

void GameManager::doManager() {
    HudManager* h = hud();
    if (!h) return;
    setActive(h->fullHud, false);
    setActive(h->pasuebtn, false);
    setActive(h->Manager, true);
    if (MenuManger::instancee) setActive(MenuManger::instancee->itemSelectionButton, false);
    std::string text = h->tempText ? h->tempText->text : std::string();
    // The character is taken as unsigned char because std::toupper is undefined for negative
    // values other than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    if (h->manager_text)
        if (auto* writer = h->manager_text->gameObject().GetComponent<UI2DTextTypeWriter>())
            writer->starter(text, h->Manager);
}

void GameManager::readyBowler() {
    if (isGameRunning) {
        if (BowlerScript) setBowlerThrow(false);
        // This also turns fielding OFF, so no fielder is sent until it is switched on again.
        if (FieldingManager::instance) FieldingManager::instance->idleallfielders();
        isOut = false;
        flow.prepared();
        // Asked after prepared(), so the effect goes by the flow's state for the coming ball and
        // not for the last one.
        if (flow.freeHit() && effectControll) effectControll->changeEffectState(EffectControll::EffectState::FREEHIT);
        if (KeeperScript) KeeperScript->resetPosition();
        if (hud()) hud()->sethitValue(0);
        if (BallScript) BallScript->getOffset();
        if (HintScript) HintScript->move(0.0f);
        if (keeper)
            if (auto* box = keeper->GetComponent<engine::BoxCollider>()) box->setEnabled(true);
        if (BallScript) {
            BallScript->Hide();
            BallScript->reset();
        }
        if (StampScript) StampScript->resetStamp();
        if (BatScript) BatScript->reset();
        setActive(outcam, false);
        setActive(UmpireCam, false);
        if (Camera) {
            // These components sit on the same camera as ResetCam, so they are switched off before
            // it is enabled and puts the view back.
            if (auto* follow = Camera->GetComponent<CameraFollow>()) follow->setEnabled(false);
            if (auto* look = Camera->GetComponent<CameraLookAt>()) look->setEnabled(false);
            if (auto* reset = Camera->GetComponent<ResetCam>()) {
                reset->setEnabled(true);
                reset->reset();
            }
        }
    }
    // Cleared even when the game is not running, unlike everything above.
    if (BallScript) BallScript->groundHit = false;
}

engine::Routine GameManager::ligting() {
    HudManager* h = hud();
    // Steps 0 to 2 are read below without a check, so there must be at least three.
    const auto& steps = StartLights::get().steps;
    setActive(green, false);
    setActive(orange, false);
    setActive(red, true);
    if (h) {
        setActive(h->bar, true);
        setActive(h->fullHud, true);
        setActive(h->justbuttonHud, false);
        restartBar(h->bar, steps[0].bar);
    }
    // The coroutine gives control back here and resumes after the wait. With steps of 1, 1 and 0.5
    // seconds the ball is thrown 2.5 seconds after the first light.
    co_await engine::WaitForSeconds(steps[0].seconds);
    setActive(green, false);
    // The lights add up: red alone, then red with orange, then all three.
    setActive(orange, true);
    setActive(red, true);
    if (h) tintBar(h->bar, steps[1].bar);
    co_await engine::WaitForSeconds(steps[1].seconds);
    setActive(green, true);
    setActive(orange, true);
    setActive(red, true);
    if (h) tintBar(h->bar, steps[2].bar);
    co_await engine::WaitForSeconds(steps[2].seconds);
    if (h) {
        setActive(h->fullHud, true);
        setActive(h->justbuttonHud, false);
    }
    throwBall();
}

void GameManager::throwBall() {
    // The facing batsman's row is fixed at the release. A strike change during the ball then
    // cannot move its count to the other batsman.
    currenti = current == 1 ? player2index : player1index;
    if (isGameRunning) {
        setActive(bowlercam, false);
        if (BallScript) BallScript->show();
        if (StampScript) StampScript->resetStamp();
        // Realistic scoring gets the delivery's type before the ball is thrown.
        if (BallScript && RealisticScoring::on()) RealisticPlay::released(*this, BallScript->powerState);
        if (BallScript) BallScript->throwBall();
        const int t = tutorialState();
        // In the other tutorial states canSwipe is left as it is, so the throw does not open the
        // swipe by itself.
        if (swipeManager && (t == static_cast<int>(TitorialManager::TitiralState::OFF) ||
                             t == static_cast<int>(TitorialManager::TitiralState::DONE)))
            swipeManager->canSwipe = true;
    }
    if (BallScript) BallScript->groundHit = false;
}

void GameManager::doBowling(float value) {
    GameConstants::saveDifficulty(1);
    // The slider value is handed to the ball before the bowler's throw flag goes up, so the style
    // is set when his action begins.
    if (BallScript) BallScript->setBowlingStyle(value);
    if (HintScript) HintScript->move(0.0f);
    if (BowlerScript) BowlerScript->isThrowing = true;
    setBowlerThrow(true);
    if (BallScript) BallScript->gotHit = false;
    setActive(autoballer, true);
    if (BallScript) BallScript->groundHit = false;
}

ScoreBoardMenu* GameManager::scoreBoard() {
    MenuManger* mm = MenuManger::instancee;
    // Null when the menu manager, the panel or the component is absent; addBall() then skips the
    // score row.
    return mm && mm->ScoreBoardPanel ? mm->ScoreBoardPanel->GetComponent<ScoreBoardMenu>() : nullptr;
}

void GameManager::setBowlerThrow(bool on) {
    if (!bowler) return;
    // readyBowler() lowers this flag and doBowling() raises it.
    if (auto* animator = bowler->GetComponent<engine::Animator>()) animator->SetBool("throw", on);
}

void GameManager::overChange() {
    // The count restarts and the strike changes ends, but `currenti` keeps pointing at whoever
    // faced the last ball until the next throw.
    ballno = 0;
    ++overno;
    if (BowlerScript) BowlerScript->switchstyle();
    swapPlayer();
}

void GameManager::addBall() {
    // The nets count no balls, whoever ends one (the keeper behind the net, the shoulder).
    if (mode() == GM::NETPRACTICE) return;
    if (flow.noBall()) {
        // Neither a no-ball nor a wide raises ballno, so an over takes as many extra deliveries as
        // it has of them.
        addNoBallRun(); // bowled again: the over does not move on
    } else if (flow.outcome() != BallOutcome::Wide) {
        flow.legalBallCounted();
        ++ballno;
        // On the sixth legal ball ballno goes from 5 to 6 and the OVER menu opens. The count is
        // still 6 while the texts below are written, and only then does overChange() set it to 0.
        if (ballno == 6) changeMenuState(MenuManger::MenuState::OVER);
        // `currenti` may name a row the board does not have, so the range is checked before
        // counting.
        if (auto* board = scoreBoard(); board && currenti >= 0 && currenti < static_cast<int>(board->entries.size()))
            ++board->entries[static_cast<size_t>(currenti)].nOfballs;
        // The ball belongs to who faced it: a single has already changed ends by now.
        (strikerIsSecond() ? player2ball : player1ball) += 1;
    }
    setOverText();
    setBatsmenLines();
    if (ballno > 5) overChange();
    // Comes after overChange(), so the decision is made with the finished over already added to
    // overno.
    winlosedicision();
    if (hud()) hud()->setDescription();
}

void GameManager::justball() {
    if (flow.noBall()) {
        // Follows the same rules for no-balls and wides as addBall(), but leaves the board's row
        // and the batsmen's own ball counts alone.
        addNoBallRun();
    } else if (flow.outcome() != BallOutcome::Wide) {
        flow.legalBallCounted();
        ++ballno;
        if (ballno == 6) changeMenuState(MenuManger::MenuState::OVER);
        // Here the over changes before setOverText(), so after a sixth ball the text is written
        // with ballno 0 and the new overno.
        if (ballno > 5) overChange();
    }
    winlosedicision();
    setOverText();
    if (hud()) hud()->setDescription();
}

void GameManager::showSplash() { showSplash(splashNumber); }

// The calls narrow down step by step: the stored number becomes a code, the code an outcome, and
// the overload below does the work.
void GameManager::showSplash(int code) { showSplash(outcomeOfCode(code)); }

void GameManager::showSplash(BallOutcome outcome) {
    MenuManger* mm = MenuManger::instancee;
    // Once the menu shows WIN or LOST that screen stays, and the flow is not told of the outcome
    // either.
    if (mm && (mm->state == MenuManger::MenuState::WIN || mm->state == MenuManger::MenuState::LOST)) return;
    // The outcome is handed to the flow before the menu changes, so it is already there when the
    // SPLASH state begins.
    flow.splashed(outcome);
    changeMenuState(MenuManger::MenuState::SPLASH);
}
