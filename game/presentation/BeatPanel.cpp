/*
 * Shows the result of a beat-your-best innings and settles what goes with it. load fills the texts
 * from MatchSummary and the stored best, adds the coins and sends analytics; OnEnable stores the
 * total score, posts the best and brings up the adverts. The exposed messages then lead to leave,
 * which resumes time and hides the banner before changing scene, or through the rewarded video to
 * GaveRewardToUser.
 */
#include "game/presentation/BeatPanel.h"
#include "game/social/LeaderboardGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/TimeScale.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/presentation/MatchExit.h"
#include "game/presentation/MatchSummary.h"
#include "game/presentation/PanelAds.h"

#include <string>

namespace {
// Reads the best afresh on each call, so GaveRewardToUser must save the doubled score before
// calling it.
void postBest() {
    if (LeaderboardGUI::Instance) LeaderboardGUI::Instance->DoPostTopScore(GameConstants::getBest());
}
} // namespace

// The first entry of BEAT shows the last-chance panel and loads this one while it stays hidden,
// so it has never woken: its operations are reachable from construction on.
BeatPanel::BeatPanel() {
    exposeMessage("onRestart", [this] { onRestart(); });
    exposeMessage("onHome", [this] { onHome(); });
    exposeMessage("WatchAd", [this] { WatchAd(); });
    exposeMessage("GaveRewardToUser", [this] { GaveRewardToUser(); });
}

void BeatPanel::OnEnable() {
    GameConstants::isAvailedChance = false;
    GameConstants::saveTotalScore(GameConstants::totalScoreInBeatForThisMatch);
    postBest();
    PanelAds::showNativeBanner();
    PanelAds::adState(AdConstants::States::OnGameOver);
}

// Each limit is the first score of the next bucket: 29 falls in "10-29" and 30 in "30-49". A
// negative score would land in "0-9"; load keeps such scores out with its own check.
const char* BeatPanel::scoreBucket(int score) {
    if (score < 10) return "0-9";
    if (score < 30) return "10-29";
    if (score < 50) return "30-49";
    if (score < 80) return "50-79";
    if (score < 100) return "80-99";
    return "Top-100+";
}

void BeatPanel::load() {
    const int runs = MatchSummary::score();
    const int best = GameConstants::getBest();
    if (score) score->text = std::to_string(runs);
    if (hs) hs->text = std::to_string(best);
    if (balls) balls->text = MatchSummary::overs();
    // Every result may be doubled once, also after an earlier one was.
    if (watchAdButton) watchAdButton->SetActive(true);
    // Saved before the balance is read back, so the text below counts this entry's coins.
    GameConstants::saveCoin(beatCoins);
    if (coinText) coinText->text = std::to_string(GameConstants::getCoin());
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    // Equalling the best counts as a win; only runs below it are a loss.
    if (runs < best)
        analytics.customEvent("No of losses ", {{"Loses", "1"}});
    else
        analytics.customEvent("No of win ", {{"win", "1"}});
    if (runs >= 0) analytics.customEvent("Beat Your Best", {{"Score", scoreBucket(runs)}});
}

void BeatPanel::leave(bool toMatch) {
    engine::TimeScale::resumePlay();
    PanelAds::hideNativeBanner();
    GameConstants::isAvailedChance = false;
    if (toMatch)
        MatchExit::restartMatch(MenuManger::MenuState::BEAT);
    else
        MatchExit::toMenuScene(false);
}

void BeatPanel::onRestart() { leave(true); }

void BeatPanel::onHome() { leave(false); }

void BeatPanel::WatchAd() { PanelAds::rewarded(MenuManger::REWARD::X2SCORE); }

void BeatPanel::GaveRewardToUser() {
    const int doubled = 2 * MatchSummary::score();
    if (score) score->text = std::to_string(doubled);
    GameConstants::saveBest(doubled);
    if (hs) hs->text = std::to_string(doubled);
    if (watchAdButton) watchAdButton->SetActive(false);
    postBest();
}
