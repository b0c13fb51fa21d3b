#include "game/rules/NoBallRule.h"

#include <gtest/gtest.h>

using NoBallRule::Dismissal;

// Off a no-ball or a free hit only a run-out stands; on any other ball every dismissal does.
TEST(NoBallRule, OnlyARunOutDismissesOffANoBallOrAFreeHit) {
    const struct Case {
        Dismissal how;
        bool spared, out;
    } cases[] = {
        {Dismissal::Bowled, false, true}, {Dismissal::Caught, false, true}, {Dismissal::RunOut, false, true},
        {Dismissal::Bowled, true, false}, {Dismissal::Caught, true, false}, {Dismissal::RunOut, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoBallRule::dismisses(c.how, c.spared), c.out)
            << static_cast<int>(c.how) << (c.spared ? " spared" : " legal");
}

// A catch off a spared ball is a dot with the batsman in; every other fate keeps its runs.
TEST(NoBallRule, ACatchOffASparedBallIsADotAndOtherFatesStand) {
    const struct Case {
        ShotFate::Kind kind;
        int runs;
        ShotFate::Kind spared;
        int sparedRuns;
    } cases[] = {
        {ShotFate::Kind::Caught, 0, ShotFate::Kind::Runs, 0},
        {ShotFate::Kind::Runs, 2, ShotFate::Kind::Runs, 2},
        {ShotFate::Kind::Four, 0, ShotFate::Kind::Four, 0},
        {ShotFate::Kind::Six, 0, ShotFate::Kind::Six, 0},
    };
    for (const Case& c : cases) {
        ShotFate fate;
        fate.kind = c.kind;
        fate.runs = c.runs;
        fate.end = {12.0f, 30.0f};
        const ShotFate after = NoBallRule::spare(fate);
        EXPECT_EQ(after.kind, c.spared) << static_cast<int>(c.kind);
        EXPECT_EQ(after.runs, c.sparedRuns) << static_cast<int>(c.kind);
        EXPECT_FLOAT_EQ(after.end.z, 30.0f); // the ball still ends where it was judged to
    }
}
