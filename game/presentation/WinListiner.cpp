/*
 * Handles a won match: load shows the result, pays the coins and records progress, and the buttons
 * then choose where to go. The menu manager's mode decides which progress is written, while
 * higherMode names the family of levels and also picks the screen that next opens. Progress lives
 * in the stored settings, so it must be written by load before next shows a screen that reads it.
 * Ads are requested through PanelAds as the panel opens and closes.
 */
#include "game/presentation/WinListiner.h"

#include "engine/core/GameObject.h"
#include "engine/core/TimeScale.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/match/GameManager.h"
#include "game/modes/KnockoutDraw.h"
#include "game/presentation/MatchExit.h"
#include "game/presentation/MatchSummary.h"
#include "game/presentation/PanelAds.h"
#include "game/presentation/SoundManager.h"

#include <string>

using engine::PlayerPrefs;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
void changeState(MS s) {
    if (MenuManger::instancee) MenuManger::instancee->changeState(s);
}

void menuMusic() {
    if (SoundManager* s = SoundManager::instance) {
        // Stopping comes first so that match effects do not run on under the menu music.
        s->stopsounds();
        s->PlayBGSound();
    }
}

// Null when there is no menu manager, no knockout object or no draw on it; callers check before
// use.
KnockoutDraw* knockoutDraw() {
    MenuManger* mm = MenuManger::instancee;
    return mm && mm->knockout ? mm->knockout->GetComponent<KnockoutDraw>() : nullptr;
}
} // namespace

void WinListiner::Awake() {
    exposeMessage("next", [this] { next(); });
    exposeMessage("onRestart", [this] { onRestart(); });
    exposeMessage("onHome", [this] { onHome(); });
    exposeMessage("gomain", [this] { gomain(); });
    exposeMessage("WatchAd", [this] { WatchAd(); });
    exposeMessage("GaveRewardToUser", [this] { GaveRewardToUser(); });
}

void WinListiner::OnEnable() {
    PanelAds::showNativeBanner();
    // The game-over ad state is requested a second after the panel opens, not together with the
    // banner.
    Invoke(&WinListiner::adOnGameOver, 1.0f);
}

void WinListiner::OnDisable() {
    PanelAds::hideNativeBanner();
    Invoke(&WinListiner::hideBanner, 1.0f);
}

void WinListiner::adOnGameOver() { PanelAds::adState(AdConstants::States::OnGameOver); }

void WinListiner::hideBanner() { PanelAds::hideNativeBanner(); }

void WinListiner::showCoins() {
    if (coinText) coinText->text = std::to_string(GameConstants::getCoin());
}

void WinListiner::load() {
    engine::TimeScale::resumePlay();
    if (score) score->text = std::to_string(MatchSummary::score());
    if (balls) balls->text = MatchSummary::overs();
    if (margin) margin->text = MatchSummary::margin(true);
    // Passes the prize itself, not a new total; showCoins then reads the balance back for the
    // label.
    GameConstants::saveCoin(winCoins);
    showCoins();
    AnalyticsManager::Instance()->customEvent("No of win ", {{"win", "1"}});
    // This check also protects levelProgress, which uses the manager without testing it.
    if (MenuManger* mm = MenuManger::instancee) {
        if (mm->mode == GM::LEVELS_BAT || mm->mode == GM::LEVELS_BALL) levelProgress();
        if (mm->mode == GM::TOURNAMENT) tournamentProgress();
    }
    if (GameManager::instance) GameManager::instance->isGameRunning = false;
}

void WinListiner::levelProgress() {
    MenuManger& mm = *MenuManger::instancee;
    const int level = mm.currentLevel;
    if (mm.higherMode == GM::WORLDCUP) {
        if (GameConstants::getworldcupCurrentLevel() == 10) {
            // Fixture 10 won: the final is next.
            mm.challangeno = mm.currentLevel = 11;
            GameConstants::saveworldcupCurrentLevel(11);
        } else {
            // Stored progress only moves up: winning level 3 with 3 stored saves 4, while winning
            // level 2 again with 4 stored leaves it at 4.
            GameConstants::unlockworldcupLevel(level);
            if (GameConstants::getworldcupCurrentLevel() < level + 1)
                GameConstants::saveworldcupCurrentLevel(level + 1);
        }
        return;
    }
    // A level won after a loss counts no new match for the two teams, but the win is the player's.
    if (GameConstants::getMatchWinStatus(level) == 0) {
        GameConstants::AddMatch(GameConstants::getMySelectedTeam());
        GameConstants::AddMatch(GameConstants::getEnemySelectedTeam());
    }
    // Must stay after the check above, which reads the status this overwrites. From now on the
    // level has a non-zero status if the team's number is not 0.
    GameConstants::saveMatchWinStatus(level, GameConstants::getMySelectedTeam());
    GameConstants::saveMatchWin(GameConstants::addSaturated(GameConstants::getMatchWin(), 1));
    AnalyticsManager::Instance()->customEvent("LevelNumber", {{"LevelCompleted", std::to_string(level)}});
    if (mm.higherMode == GM::LEVELMODE) {
        // Replaying an earlier level changes nothing here: with 6 stored, a win on level 3
        // compares 6 with 4 and skips the block.
        if (GameConstants::GetLevelMapPref() < level + 1) {
            // Past level 4, each advance also opens a mode. With 5 stored and ModeCounter at 0,
            // winning level 5 sets ModeCounter to 1 and "Mode1" to 1, then stores 6; an advance
            // from 4 to 5 opens none.
            if (GameConstants::GetLevelMapPref() > 4) {
                const int modes = PlayerPrefs::GetInt("ModeCounter", 0) + 1;
                PlayerPrefs::SetInt("ModeCounter", modes);
                PlayerPrefs::SetInt("Mode" + std::to_string(modes), 1);
            }
            GameConstants::SetLevelMapPref(level + 1);
        }
        return;
    }
    // Reached by level matches outside the two families handled above; the stored level again
    // never goes down.
    GameConstants::unlockLevel(level + 1);
    if (GameConstants::getCurrentLevel() < level + 1) GameConstants::saveCurrentLevel(level + 1);
}

// Marks the current stage as won, then moves on: stage 2 is saved with 1 and the state becomes 3.
// Stage 4 is the final, so the state returns to 0.
void WinListiner::tournamentProgress() {
    const int stage = GameConstants::getAsianState();
    GameConstants::saveAsianStage(stage, 1);
    if (stage < 4) {
        GameConstants::saveAsianState(stage + 1);
    } else {
        // The final is won: the cup starts again.
        GameConstants::saveSTageReset();
        GameConstants::saveAsianState(0);
    }
}

// Opens the screen that fits the family just played. Without a menu manager the family is OFF and
// changeState does nothing, so only the music and the banner change.
void WinListiner::next() {
    menuMusic();
    MenuManger* mm = MenuManger::instancee;
    const GM family = mm ? mm->higherMode : GM::OFF;
    if (family == GM::WORLDCUP) {
        changeState(MS::WORLDCUPLEVELS);
    } else if (family == GM::LEVELMODE) {
        changeState(MS::LEVELMAPMODE);
    } else if (family == GM::IPL) {
        // Counts the wins of a knockout run. At 0 or 1 the draw is shown and the count goes up by
        // one; at 2 the run is complete, so the draw is reset, the count returns to 0 and team
        // selection opens.
        const int progress = PlayerPrefs::GetInt("TournamentProgress", 0);
        if (progress == 2) {
            changeState(MS::IPLTEAMSELECTION);
            if (KnockoutDraw* draw = knockoutDraw()) draw->ResetValues();
            PlayerPrefs::SetInt("TournamentProgress", 0);
        } else {
            changeState(MS::KNOCKOUT);
            PlayerPrefs::SetInt("TournamentProgress", progress + 1);
            if (KnockoutDraw* draw = knockoutDraw()) draw->ShowTeams();
        }
        // One save covers the count written by either branch.
        PlayerPrefs::Save();
    } else {
        changeState(MS::CHALLANGE);
    }
    PanelAds::hideNativeBanner();
}

void WinListiner::onRestart() {
    PanelAds::hideNativeBanner();
    // Hands over the menu state the restart was asked from, or WIN when there is no manager to
    // ask.
    MatchExit::restartMatch(MenuManger::instancee ? MenuManger::instancee->state : MS::WIN);
}

void WinListiner::onHome() {
    menuMusic();
    PanelAds::hideNativeBanner();
    MatchExit::toMenuScene(true);
}

// Leaves as onHome does, but without changing the music or hiding the banner itself.
void WinListiner::gomain() { MatchExit::toMenuScene(true); }

void WinListiner::WatchAd() { PanelAds::rewarded(MenuManger::REWARD::DOUBLEREWARD); }

// Pays the same winCoins that load paid, which is what makes the reward double, and updates the
// label. Each call pays again, so it must be sent once per video.
void WinListiner::GaveRewardToUser() {
    GameConstants::saveCoin(winCoins);
    showCoins();
}
