/*
 * Fills the loss panel and writes the loss into the saved progress. load() stops the match, sets
 * the texts and adds one loss, then passes level modes to levelProgress() and the tournament to
 * tournamentProgress(). The buttons then restart the match, leave it or give up the cup.
 */
#include "game/presentation/LostListiner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/match/GameManager.h"
#include "game/menu/MainMenuListiner.h"
#include "game/presentation/MatchExit.h"
#include "game/presentation/MatchSummary.h"
#include "game/presentation/PanelAds.h"

#include <string>

using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

void LostListiner::Awake() {
    exposeMessage("onRestart", [this] { onRestart(); });
    exposeMessage("onHome", [this] { onHome(); });
    exposeMessage("disq", [this] { disq(); });
}

void LostListiner::OnEnable() {
    PanelAds::showNativeBanner();
    PanelAds::adState(AdConstants::States::OnGameOver);
}

void LostListiner::OnDisable() { PanelAds::hideNativeBanner(); }

void LostListiner::load() {
    if (restart) restart->SetActive(true);
    if (GameManager::instance) GameManager::instance->isGameRunning = false;
    if (score) score->text = std::to_string(MatchSummary::score());
    if (balls) balls->text = MatchSummary::overs();
    if (margin) margin->text = MatchSummary::margin(false);
    if (coinText) coinText->text = std::to_string(GameConstants::getCoin());
    GameConstants::saveMatchLose(GameConstants::addSaturated(GameConstants::getMatchLose(), 1));
    MenuManger* mm = MenuManger::instancee;
    if (quitCupButton) quitCupButton->SetActive(mm && mm->mode == GM::TOURNAMENT);
    if (mm && (mm->mode == GM::LEVELS_BAT || mm->mode == GM::LEVELS_BALL)) levelProgress();
    AnalyticsManager::Instance()->customEvent("No of losses ", {{"Loses", "1"}});
    engine::TimeScale::resumePlay();
    if (mm && mm->mode == GM::TOURNAMENT) tournamentProgress();
}

// Needs a live MenuManger, which it dereferences untested; load() checks for one before calling.
// World cup matches are told from ordinary levels by higherMode, since mode holds only the batting
// or bowling side.
void LostListiner::levelProgress() {
    MenuManger& mm = *MenuManger::instancee;
    const int level = mm.currentLevel;
    if (mm.higherMode != GM::WORLDCUP) {
        // Once a level has a non-zero status, replaying it adds no further match to either team;
        // only the stored winner is overwritten.
        if (GameConstants::getMatchWinStatus(level) == 0) {
            GameConstants::AddMatch(GameConstants::getMySelectedTeam());
            GameConstants::AddMatch(GameConstants::getEnemySelectedTeam());
        }
        GameConstants::saveMatchWinStatus(level, GameConstants::getEnemySelectedTeam());
        return;
    }
    const int fixture = GameConstants::getworldcupCurrentLevel();
    if (fixture == 10 || fixture == 11) {
        // A knock-out match of the world cup lost: the campaign is over and starts again.
        if (restart) restart->SetActive(false);
        if (MainMenuListiner* menu = MainMenuListiner::instance)
            menu->resetLeague();
        else
            engine::Log::get("match")->warn("no main menu to reset the world cup");
    } else if (fixture < level + 1) {
        // The fixture only moves forward. Losing level 4 at fixture 4 saves 5, while at fixture 6
        // the same loss changes nothing.
        GameConstants::saveworldcupCurrentLevel(level + 1);
    }
}

void LostListiner::tournamentProgress() {
    // Group matches record the loss; a lost semi-final still reaches the final's stage.
    const int stage = GameConstants::getAsianState();
    // Losing at stage 1 stores result 2 for it and moves on to stage 2; at stage 3 only the move
    // to 4 is saved. The stage is read once, so both lines test the same value.
    if (stage >= 0 && stage <= 2) GameConstants::saveAsianStage(stage, 2);
    if (stage >= 0 && stage <= 3) GameConstants::saveAsianState(stage + 1);
}

void LostListiner::onRestart() {
    engine::TimeScale::resumePlay();
    MatchExit::restartMatch(MS::LOST);
    PanelAds::hideNativeBanner();
}

void LostListiner::onHome() {
    MenuManger* mm = MenuManger::instancee;
    if (mm && mm->mode == GM::TOURNAMENT) {
        // The tournament goes on from the VS panel within this scene, so its mode must survive;
        // the other branch clears both modes.
        mm->changeState(MS::VS);
    } else {
        engine::TimeScale::resumePlay();
        MatchExit::toMenuScene(true);
    }
    PanelAds::hideNativeBanner();
}

void LostListiner::disq() {
    GameConstants::saveSTageReset();
    GameConstants::saveAsianState(0);
    // Passing false leaves mode and higherMode as they are, while the cup's saved progress has
    // just been reset.
    MatchExit::toMenuScene(false);
}
