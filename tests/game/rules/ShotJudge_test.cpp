#include "game/rules/ShotJudge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace {

// Numbers fixed here, so tuning the shipped file moves no test.
RealisticNumbers numbers() {
    RealisticNumbers n;
    n.exitSpeed = {{{40.0f, 5.0f}, {25.0f, 5.0f}, {15.0f, 5.0f}}};
    n.carryFactor = 0.6f;
    n.minLoftDegrees = 8.0f;
    n.maxLoftDegrees = 55.0f;
    n.rollFactor = 0.5f;
    n.groundDeceleration = 3.0f;
    n.ropeRadius = 65.0f;
    n.fielderSpeed = 6.0f;
    n.fielderReach = 2.0f;
    n.reactionSeconds = 0.3f;
    n.catchReach = 3.0f;
    n.dropEasy = 0.1f;
    n.dropHard = 0.6f;
    n.misfield = 0.05f;
    n.pickUpSeconds = 0.7f;
    n.throwSpeed = 25.0f;
    n.firstRunSeconds = 3.5f;
    n.nextRunSeconds = 3.0f;
    n.overthrow = 0.02f;
    return n;
}

// The draws in order (speed, then a catch, a fumble, an overthrow as they arise), the last repeated.
ShotJudge::Draw draws(std::vector<float> values) {
    auto i = std::make_shared<std::size_t>(0);
    return [values, i] { return values[std::min(values.size() - 1, (*i)++)]; };
}

ShotJudge::Shot straightDrive(float loft, int quality, std::vector<FieldPoint> fielders) {
    ShotJudge::Shot s;
    s.striker = {0, -10};
    s.otherEnd = {0, 10};
    s.line = {0, 1};
    s.loftDegrees = loft;
    s.quality = quality;
    s.fielders = std::move(fielders);
    return s;
}

} // namespace

// With nobody in the way, the shot's carry alone decides: a middled lofted hit clears the rope,
// the same along the ground races to it, a mishit lob comes down inside and is walked to.
TEST(ShotJudge, AnEmptyFieldLeavesItToTheCarry) {
    const RealisticNumbers n = numbers();
    struct Case {
        float loft;
        int quality;
        ShotFate::Kind kind;
    } cases[] = {
        {40.0f, 0, ShotFate::Kind::Six},
        {0.0f, 0, ShotFate::Kind::Four},
        {30.0f, 2, ShotFate::Kind::Runs},
    };
    for (const Case& c : cases) {
        const ShotFate f = ShotJudge::judge(straightDrive(c.loft, c.quality, {}), n, draws({0.5f, 0.9f}));
        EXPECT_EQ(f.kind, c.kind) << "loft " << c.loft << " quality " << c.quality;
    }
    // Nobody to gather the lob at all: it is still a ball in the field, not a boundary.
    const ShotFate lob = ShotJudge::judge(straightDrive(30.0f, 2, {}), n, draws({0.5f, 0.9f}));
    EXPECT_LT(lob.end.z, 55.0f);
}

// A fielder in the shot's line: the ball hit at him along the ground is stopped for no run, one
// in the deep lets the batsmen run, and a catch at his feet is held unless the draw drops it.
TEST(ShotJudge, FieldersCutOffAndCatchWhatComesToThem) {
    const RealisticNumbers n = numbers();
    const ShotFate atMidOff = ShotJudge::judge(straightDrive(0.0f, 1, {{0.0f, 8.0f}}), n, draws({0.5f, 0.9f}));
    EXPECT_EQ(atMidOff.kind, ShotFate::Kind::Runs);
    EXPECT_EQ(atMidOff.runs, 0);

    const ShotFate inTheDeep = ShotJudge::judge(straightDrive(0.0f, 1, {{0.0f, 60.0f}}), n, draws({0.5f, 0.9f}));
    EXPECT_EQ(inTheDeep.kind, ShotFate::Kind::Runs);
    EXPECT_GE(inTheDeep.runs, 1);
    EXPECT_GT(inTheDeep.end.z, 30.0f);

    // A mishit at 30 degrees lands about 12 m out; he stands there.
    const ShotFate mishit = ShotJudge::judge(straightDrive(30.0f, 2, {}), n, draws({0.5f}));
    const FieldPoint under = mishit.end;
    const ShotFate held = ShotJudge::judge(straightDrive(30.0f, 2, {under}), n, draws({0.5f, 0.9f}));
    EXPECT_EQ(held.kind, ShotFate::Kind::Caught);
    EXPECT_FALSE(held.dropped);
    const ShotFate dropped = ShotJudge::judge(straightDrive(30.0f, 2, {under}), n, draws({0.5f, 0.0f, 0.9f}));
    EXPECT_EQ(dropped.kind, ShotFate::Kind::Runs);
    EXPECT_TRUE(dropped.dropped);
}

// A catch he must run for goes down more often than one straight at him: the drop chance rises
// with the stretch, so a draw between the two chances drops only the hard one.
TEST(ShotJudge, HardCatchesAreDroppedMoreOften) {
    const RealisticNumbers n = numbers();
    const FieldPoint down = ShotJudge::judge(straightDrive(30.0f, 2, {}), n, draws({0.5f})).end;
    const FieldPoint far{down.x + 9.0f, down.z};
    const ShotFate easy = ShotJudge::judge(straightDrive(30.0f, 2, {down}), n, draws({0.5f, 0.3f, 0.9f}));
    const ShotFate hard = ShotJudge::judge(straightDrive(30.0f, 2, {far}), n, draws({0.5f, 0.3f, 0.9f}));
    EXPECT_EQ(easy.kind, ShotFate::Kind::Caught);
    EXPECT_TRUE(hard.dropped);
}

// Runs come from the time the ball takes to come back, one more after an overthrow, never more
// than three run.
TEST(ShotJudge, RunsFollowTheTimeTheBallTakesBack) {
    const RealisticNumbers n = numbers();
    struct Case {
        float seconds;
        int runs;
    } cases[] = {{2.0f, 0}, {3.4f, 0}, {3.5f, 1}, {6.4f, 1}, {6.6f, 2}, {9.6f, 3}, {30.0f, 3}};
    for (const Case& c : cases) EXPECT_EQ(ShotJudge::runsBefore(c.seconds, n), c.runs) << c.seconds << " s";

    const auto deep = straightDrive(0.0f, 1, {{0.0f, 60.0f}});
    const int plain = ShotJudge::judge(deep, n, draws({0.5f, 0.9f})).runs;
    ASSERT_GE(plain, 1);
    ASSERT_LE(plain, 2);
    EXPECT_EQ(ShotJudge::judge(deep, n, draws({0.5f, 0.9f, 0.0f})).runs, plain + 1);
}
