/*
 * Turns the outcome of a ball into a picture and then into the next step of play. refresh() counts
 * the ball where needed, shows the picture and queues at most one follow-up: startGame() or
 * doManager() after two seconds, showWin() or splashdone() without delay. showPictures() raises
 * showin for a wicket, and splashdone() reads it to choose between the next batsman's cut-scene
 * and the next throw.
 */
#include "game/presentation/InGameSplash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TimeScale.h"
#include "engine/ui/Image.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/match/Bowler.h"
#include "game/match/GameManager.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/HudManager.h"

#include <exception>

using engine::GameObject;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
GM mode() { return MenuManger::instancee ? MenuManger::instancee->mode : GM::OFF; }

void changeState(MS s) {
    if (MenuManger::instancee) MenuManger::instancee->changeState(s);
}
} // namespace

void InGameSplash::refresh() {
    try {
        // Cleared before showPictures(), which raises it again for code 0 alone. A value left from
        // an earlier wicket would send splashdone() to the cut-scene after an ordinary ball.
        showin = false;
        engine::TimeScale::resumePlay();
        GameManager* gm = GameManager::instance;
        if (!gm) return;
        using BO = BallOutcome;
        const BO outcome = gm->flow.outcome();
        // Start of play, the next batsman and a wicket are counted elsewhere; net practice never counts.
        const bool countedElsewhere = outcome == BO::NextBatsman || outcome == BO::InPreparation || outcome == BO::Out;
        if (!countedElsewhere && mode() != GM::NETPRACTICE) gm->addBall();
        showPictures(splashCode(outcome));
        const bool chase = mode() == GM::LEVELS_BAT || mode() == GM::LEVELS_BALL;
        if (betweenBalls(outcome)) {
            // Play starts after the picture; a chase opens with its situation summary.
            if (outcome == BO::InPreparation && chase)
                Invoke(&InGameSplash::doManager, 2.0f);
            else
                Invoke(&InGameSplash::startGame, 2.0f);
        } else if (ballEnded(outcome)) {
            if (mode() == GM::BEAT && outcome == BO::Out) {
                Invoke(&InGameSplash::showWin, 0.0f);
            } else {
                // Queued even at zero delay because splashdone() throws only while the menu state
                // is SPLASH, and the state machine records that after this refresh returns.
                // readyBowler() below therefore runs before the throw.
                Invoke(&InGameSplash::splashdone, 0.0f);
                gm->readyBowler();
            }
        }
    } catch (const std::exception& e) {
        // Whatever ran before the exception stands: a ball already counted stays counted.
        engine::Log::get("match")->debug("splash refresh stopped: {}", e.what());
    }
}

void InGameSplash::showPictures(int code) {
    // Hiding them all first leaves only the pictures of the current code up. The bowler camera of
    // code 5 is not in this list; showWin() and splashdone() switch it off.
    for (GameObject* o : {ss, s1, s2, s7, s4, s6, s3, b1, b2, s0, train, start, next}) setActive(o, false);
    if (bg) bg->color = engine::Color::white();
    switch (code) {
    case 0:
        setActive(b2, true);
        setActive(s0, true);
        showin = true;
        break;
    case 1:
    case 2:
    case 3:
    case 7:
        setActive(b2, true);
        // The code is not always the number of runs: 7 shows the three-run picture, while 3 shows
        // the WIDE one.
        setActive(code == 1 ? s1 : code == 2 ? s2 : code == 7 ? s7 : s3, true);
        break;
    case 4:
    case 6:
        setActive(b1, true);
        setActive(code == 4 ? s4 : s6, true);
        break;
    case 5:
        if (GameManager::instance) setActive(GameManager::instance->bowlercam, true);
        break;
    case -1:
        // The START banner of the effects is up: the splash stays clear.
        setActive(b2, false);
        setActive(start, false);
        if (bg) bg->color = engine::Color::clear();
        break;
    case -2:
        setActive(b2, true);
        setActive(next, true);
        break;
    case -3:
        setActive(b2, true);
        setActive(train, true);
        break;
    default: break;
    }
}

void InGameSplash::doManager() {
    changeState(MS::HUD);
    if (GameManager::instance) GameManager::instance->doManager();
}

void InGameSplash::startGame() {
    changeState(MS::HUD);
    if (GameManager::instance) GameManager::instance->startMatch();
}

void InGameSplash::showWin() {
    changeState(MS::HUD);
    if (GameManager* gm = GameManager::instance) {
        setActive(gm->bowlercam, false);
        gm->isGameRunning = false;
    }
    changeState(MS::PRO);
}

void InGameSplash::splashdone() {
    MenuManger* mm = MenuManger::instancee;
    // In net practice a wicket skips the walk-in and falls through to the next throw.
    if (showin && mode() != GM::NETPRACTICE) {
        changeState(MS::HUD);
        if (CutManager::instance) CutManager::instance->changeState(CutManager::CutState::BATIN);
        showin = false;
        return;
    }
    // A result panel or the chase summary may have opened since the splash came up.
    const HudManager* hud = HudManager::instance;
    // Any of these panels being open, or a state other than SPLASH, means the match has moved on,
    // so no ball is thrown and the state is left alone.
    if (mm && mm->state == MS::SPLASH && !showing(mm->WinPanel) && !showing(mm->LostPanel) &&
        !(hud && showing(hud->Manager))) {
        GameManager* gm = GameManager::instance;
        if (gm && gm->BowlerScript) gm->BowlerScript->DoThrow();
        changeState(MS::HUD);
        if (gm) setActive(gm->bowlercam, false);
    }
    showin = false;
}
