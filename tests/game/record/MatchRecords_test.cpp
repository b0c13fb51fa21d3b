#include "game/record/MatchRecordJson.h"
#include "game/record/MatchRecords.h"

#include "engine/prefs/RecordBook.h"

#include <gtest/gtest.h>

namespace {
BallRecord ball(int runs, bool wide = false, bool wicket = false) {
    BallRecord b;
    b.delivery = "YORKER";
    b.runs = runs;
    b.wide = wide;
    b.wicket = wicket;
    b.outcome = wide ? 3 : runs;
    return b;
}

MatchRecord match(const char* mode, bool batting, std::vector<BallRecord> balls) {
    MatchRecord m;
    m.mode = mode;
    m.batting = batting;
    m.result = "WIN";
    for (const BallRecord& b : balls) m.score += b.runs;
    m.balls = std::move(balls);
    return m;
}

struct MatchRecordsTest : ::testing::Test {
    void SetUp() override { engine::RecordBook::clear(); }
    void TearDown() override { engine::RecordBook::clear(); }
};
} // namespace

// Totals count the player's own innings: wides are not balls faced, a bowling match is the
// computer's batting, and the best score is kept per kind of match.
TEST_F(MatchRecordsTest, TotalsCountThePlayersBattingOnly) {
    const MatchRecords::Totals t = MatchRecords::totals({
        match("OFF", true, {ball(4), ball(0), ball(1, true), ball(6), ball(0, false, true)}),
        match("OFF", true, {ball(2), ball(2)}),
        match("BEAT", true, {ball(6)}),
        match("BOWLING", false, {ball(6), ball(6)}),
    });
    EXPECT_EQ(t.matches, 3);
    EXPECT_EQ(t.balls, 7);
    EXPECT_EQ(t.runs, 20);
    EXPECT_EQ(t.fours, 1);
    EXPECT_EQ(t.sixes, 2);
    EXPECT_EQ(t.dots, 2);
    EXPECT_DOUBLE_EQ(t.strikeRate(), 100.0 * 20 / 7);
    EXPECT_EQ(t.bestByMode, (std::map<std::string, int>{{"BEAT", 6}, {"OFF", 11}}));
    EXPECT_EQ(MatchRecords::totals({}).strikeRate(), 0.0);
}

// What is stored reads back the same; a damaged row is left out, the good ones still count.
TEST_F(MatchRecordsTest, StoredMatchesReadBackAndDamagedRowsAreLeftOut) {
    MatchRecord m = match("OFF", true, {ball(4), ball(0)});
    m.balls[0].stroke = "pull";
    m.balls[0].timing = 9.25f;
    m.balls[0].hit = true;
    m.balls[0].hitClass = "BEST";
    m.balls[0].shot = BallRecord::Velocity{-8.0f, 11.0f, 18.5f};
    m.balls[0].landing = BallRecord::Point{-18.25f, 37.0f};
    MatchRecords::add(m);
    engine::RecordBook::append(MatchRecords::kind, "not json");
    engine::RecordBook::append(MatchRecords::kind, R"({"mode":"OFF","batting":true})");
    nlohmann::json badBall = MatchRecordJson::toJson(m);
    badBall["balls"][1]["runs"] = "four";
    engine::RecordBook::append(MatchRecords::kind, badBall.dump());
    MatchRecords::add(m);

    const std::vector<MatchRecord> all = MatchRecords::all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(MatchRecordJson::toJson(all[0]), MatchRecordJson::toJson(m));
    const BallRecord& b = all[1].balls[0];
    EXPECT_EQ(b.stroke, "pull");
    ASSERT_TRUE(b.timing && b.shot && b.landing);
    EXPECT_FLOAT_EQ(*b.timing, 9.25f);
    EXPECT_FLOAT_EQ(b.landing->z, 37.0f);
    EXPECT_FALSE(all[1].balls[1].shot.has_value());

    std::string why;
    EXPECT_FALSE(MatchRecordJson::fromJson(badBall, why));
    EXPECT_EQ(why, "ball 1: 'runs' is of the wrong kind");
    badBall["balls"][1]["runs"] = 4294967300ull;
    EXPECT_FALSE(MatchRecordJson::fromJson(badBall, why));
    EXPECT_EQ(why, "ball 1: 'runs' is out of range");
}

// A no-ball and its free hit are kept and read back; a plain ball is written without either key, as
// before there were no-balls. The no-ball's own run is no run of the batsman's.
TEST_F(MatchRecordsTest, NoBallsAndFreeHitsAreKeptAndTheirExtraIsNotTheBatsmans) {
    MatchRecord m = match("OFF", true, {ball(5), ball(6), ball(0)});
    m.balls[0].noBall = true;
    m.balls[1].freeHit = true;
    MatchRecords::add(m);
    const std::vector<MatchRecord> all = MatchRecords::all();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(all[0].balls[0].noBall);
    EXPECT_TRUE(all[0].balls[1].freeHit);
    EXPECT_FALSE(all[0].balls[2].noBall || all[0].balls[2].freeHit);
    const nlohmann::json plain = MatchRecordJson::toJson(m)["balls"][2];
    EXPECT_FALSE(plain.contains("noBall") || plain.contains("freeHit")) << plain.dump();

    const MatchRecords::Totals t = MatchRecords::totals(all);
    EXPECT_EQ(t.balls, 3);
    EXPECT_EQ(t.runs, 10);
    EXPECT_EQ(t.fours, 1);
}
