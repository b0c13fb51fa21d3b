#include "game/presentation/MatchSummary.h"

#include "game/core/MenuManger.h"
#include "game/match/GameManager.h"

namespace {
std::string count(int n, const char* unit) { return std::to_string(n) + " " + unit + (n == 1 ? "" : "S"); }
} // namespace

int MatchSummary::score() {
    if (GameManager* gm = GameManager::instance) return gm->score;
    return MenuManger::instancee ? MenuManger::instancee->mscore : 0;
}

std::string MatchSummary::overs() {
    GameManager* gm = GameManager::instance;
    return gm ? std::to_string(gm->overno) + "." + std::to_string(gm->ballno) : "0.0";
}

std::string MatchSummary::margin(bool won) {
    GameManager* gm = GameManager::instance;
    if (!gm) return {};
    // The side that reached the target wins by its wickets in hand; the other loses by the runs
    // it was short.
    const bool playerBowls = GameManager::bowlingMode();
    const bool chaserWon = won != playerBowls;
    const int n = chaserWon ? 10 - gm->wiketno : gm->target - gm->score;
    if (n <= 0) return {};
    return std::string(won ? "WON BY " : "LOST BY ") + count(n, chaserWon ? "WICKET" : "RUN");
}
