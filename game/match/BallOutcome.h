#pragma once
#include <cstdint>

// How a ball ended, or where the match stands between balls. The values are the splash codes the
// splash, the state line and the int forms of showSplash and UpdateScore speak.
enum class BallOutcome : int32_t {
    TutorialStart = -3,
    NextBatsman = -2,
    InPreparation = -1, // a delivery is being prepared, or play starts
    Out = 0,
    One = 1,
    Two = 2,
    Wide = 3,
    Four = 4,
    DeadBall = 5,
    Six = 6, // also a dot ball fielded near the pitch
    Three = 7, // three runs, run only under realistic scoring
};

constexpr int splashCode(BallOutcome outcome) { return static_cast<int>(outcome); }
constexpr BallOutcome outcomeOfCode(int code) { return static_cast<BallOutcome>(code); }

// Between balls: the tutorial's start, the next batsman, a delivery being prepared.
constexpr bool betweenBalls(BallOutcome o) { return splashCode(o) >= -3 && splashCode(o) <= -1; }
// A ball has ended: out, runs, a wide, a boundary or a dead ball.
constexpr bool ballEnded(BallOutcome o) { return splashCode(o) >= 0 && splashCode(o) <= 7; }
// The outcome that shows `runs` run between the wickets (code 3 is the wide's).
constexpr BallOutcome outcomeOfRuns(int runs) { return runs == 3 ? BallOutcome::Three : outcomeOfCode(runs); }
