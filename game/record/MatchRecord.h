#pragma once
#include <optional>
#include <string>
#include <vector>

// One delivery as the record keeps it: enough to draw where every stroke went, the innings ball by
// ball and over by over, and to total a player's batting.
struct BallRecord {
    struct Point {
        float x = 0.0f, z = 0.0f;
    };
    struct Velocity {
        float x = 0.0f, y = 0.0f, z = 0.0f;
    };

    int over = 0; // overs bowled before it
    int ball = 0; // balls of its over bowled before it
    std::string delivery; // the delivery type, as the game names it ("YORKER")
    std::string stroke; // the stroke played, empty when none was ("pull")
    std::optional<float> timing; // metres from the stumps when the swing began
    bool hit = false; // the bat met the ball
    std::string hitClass; // the outcome class the stroke earned ("BEST"), empty without a stroke
    std::optional<Velocity> shot; // off the bat: direction and carry
    std::optional<Point> landing; // where the struck ball first came down
    int outcome = -1; // the splash code it ended with (-1: it never ended, the match did)
    int runs = 0;
    bool wicket = false;
    bool wide = false;
    bool noBall = false; // its runs include the one the no-ball gave; it is bowled again
    bool freeHit = false; // the ball after a no-ball: only a run-out dismisses

    // Runs off the bat (and run between the wickets), without the no-ball's own run.
    int batRuns() const { return noBall ? runs - 1 : runs; }
};

// A match that was played to its result.
struct MatchRecord {
    std::string mode; // the kind of match ("QUICKMATCH")
    bool batting = true; // the player batted (false in the bowling modes)
    int overs = 0; // the innings' length
    int target = 0;
    std::string result; // "WIN" or "LOST"
    int score = 0, wickets = 0;
    std::vector<BallRecord> balls;
};
