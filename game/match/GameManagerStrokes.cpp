// The stroke half of the match controller: a swiped (or the computer's) stroke against the
// delivery gives the ball its outcome class, and the stroke buttons play theirs directly.
#include "engine/core/TimeScale.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/match/OutcomeTable.h"
#include "game/match/Player.h"
#include "game/match/SwipeManager.h"
#include "game/presentation/TitorialManager.h"

using TS = TitorialManager::TitiralState;
using Stroke = PlayerAnimState;

namespace {
// Every state but OFF and DONE counts as a lesson, including one for which fitsLesson accepts no
// stroke.
bool inLesson(int t) { return t != static_cast<int>(TS::OFF) && t != static_cast<int>(TS::DONE); }

// The stroke each lesson teaches.
bool fitsLesson(int t, Stroke s) {
    switch (static_cast<TS>(t)) {
    case TS::SWEEP: return s == Stroke::sweep;
    case TS::COVER: return s == Stroke::uper;
    case TS::CUT: return s == Stroke::cut;
    case TS::DRIVE: return s == Stroke::drive;
    default: return false;
    }
}
} // namespace

// Handles the lesson case first and then the ordinary one. In a lesson only the stroke being
// taught does anything: it ends the freeze and plays its clip, while a wrong stroke leaves the
// ball frozen. Outside lessons the stroke may be swapped, then classed, then played.
void GameManager::playBatsMan(int button) {
    const int t = tutorialState();
    Stroke stroke = static_cast<Stroke>(button);
    if (fitsLesson(t, stroke)) {
        if (swipeManager) swipeManager->canSwipe = false;
        engine::TimeScale::release(engine::TimeHold::TutorialFreeze);
        // The cover lesson is matched by uper but shown with the cover clip, so this swap has to
        // come after fitsLesson.
        if (stroke == Stroke::uper) stroke = Stroke::cover;
        if (BatScript) BatScript->playAnimation(static_cast<int>(stroke));
    }
    if (inLesson(t) || !BallScript) return;
    stroke = OutcomeTable::playedStroke(BallScript->powerState, stroke);
    // The class is set before the clip starts, because the clip's "move" event is what sends the
    // stroke on to the ball. A left ball keeps the class it had.
    if (stroke != Stroke::leave) Case_Macanizm(static_cast<int>(stroke));
    if (BatScript) BatScript->playAnimation(static_cast<int>(stroke));
}

void GameManager::Case_Macanizm(int stroke) {
    if (!BallScript) return;
    const bool lesson = inLesson(tutorialState());
    if (!lesson && isLoftReady) Invoke(&GameManager::LoftSetting, 2.0f);
    // An empty result, as for a FULLTOSS with no lesson and no loft, leaves casee untouched.
    if (auto c = OutcomeTable::outcome(BallScript->powerState, stroke, lesson, isLoftReady)) BallScript->casee = *c;
}

void GameManager::LoftSetting() {}

namespace {
// A stroke button's window on the ball's distance to the stumps (both ends open).
bool within(const Ball* ball, float near, float far) { return ball && ball->distance > near && ball->distance < far; }

// Ends the freeze only when the running lesson is the one given. Callers put it before the || so
// that a lesson press counts at any distance.
bool unfreezeFor(TS lesson) {
    if (GameManager::tutorialState() != static_cast<int>(lesson)) return false;
    engine::TimeScale::release(engine::TimeHold::TutorialFreeze);
    return true;
}
} // namespace

// Each press rewrites hitEnable, so one outside the window also cancels an earlier enable. The
// clip plays either way.
void GameManager::enableHit() {
    if (BallScript) BallScript->hitEnable = within(BallScript, 1.0f, 5.0f);
    if (BatScript) BatScript->playAnimation(static_cast<int>(Stroke::straight));
}

void GameManager::EnablePull() {
    if (BallScript) BallScript->hitEnable = within(BallScript, 1.2f, 10.0f);
    if (BatScript) BatScript->playAnimation(static_cast<int>(Stroke::pull));
}

void GameManager::EnableSweap() {
    if (BallScript) BallScript->hitEnable = unfreezeFor(TS::SWEEP) || within(BallScript, 1.2f, 10.0f);
    if (BatScript) BatScript->playAnimation(static_cast<int>(Stroke::sweep));
}

void GameManager::EnableCover() {
    if (unfreezeFor(TS::COVER)) {
        if (BallScript) BallScript->hitEnable = true;
        return;
    }
    if (BallScript) BallScript->hitEnable = within(BallScript, 1.2f, 9.0f);
    // The near part of the window turns the stroke into a reverse: at distance 3 reverse plays, at
    // 7 cover. At exactly 5 it is cover, as the ends are open, and at 10 the cover clip plays with
    // the hit disabled.
    const Stroke s = within(BallScript, 1.2f, 5.0f) ? Stroke::reverse : Stroke::cover;
    if (BatScript) BatScript->playAnimation(static_cast<int>(s));
}

void GameManager::EnableCut() {
    if (BallScript) BallScript->hitEnable = unfreezeFor(TS::CUT) || within(BallScript, 1.2f, 9.0f);
    if (BatScript) BatScript->playAnimation(static_cast<int>(Stroke::cut));
}

void GameManager::EnableFront() {
    if (BallScript) BallScript->hitEnable = unfreezeFor(TS::DRIVE) || within(BallScript, 1.2f, 11.0f);
    if (BatScript) BatScript->playAnimation(static_cast<int>(Stroke::front));
}
