#pragma once
#include "game/record/MatchRecord.h"

#include <vector>

// How a set of played matches scored, in the figures cricket is judged by: the calibration bench
// prints them beside real men's T20 cricket for both rule sets.
struct ScoringFigures {
    int matches = 0, wins = 0;
    int balls = 0; // legal deliveries: every ball but a wide or a no-ball
    int runs = 0, wides = 0, noBalls = 0, freeHits = 0, wickets = 0;
    int dots = 0, singles = 0, twos = 0, threes = 0, fours = 0, sixes = 0;
    int bowled = 0, caught = 0; // a wicket without the bat's touch, and off it

    static ScoringFigures of(const std::vector<MatchRecord>& matches);

    double overs() const { return balls / 6.0; }
    double runsPerOver() const { return balls ? runs / overs() : 0.0; }
    double share(int count) const { return balls ? 100.0 * count / balls : 0.0; } // % of legal balls
    double ballsPerWicket() const { return wickets ? static_cast<double>(balls) / wickets : 0.0; }
    double widesPerOver() const { return balls ? wides / overs() : 0.0; }
    double noBallsPerOver() const { return balls ? noBalls / overs() : 0.0; }
    double winRate() const { return matches ? 100.0 * wins / matches : 0.0; }
};
