#pragma once
#include <string>

// The match as the result panels put it: the side's score, the overs bowled and the margin.
// Read from the match controller; without one (no match scene) from the game state's record.
struct MatchSummary {
    static int score();
    // "overs.balls", as "4.2".
    static std::string overs();
    // "WON BY 6 WICKETS", "LOST BY 12 RUNS"; empty when there is no match to read.
    static std::string margin(bool won);
};
