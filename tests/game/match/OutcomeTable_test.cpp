#include "game/match/OutcomeTable.h"

#include <gtest/gtest.h>

#include <string>

using S = PlayerAnimState;
using P = BallThrowPower;

namespace {

// The authored table, one letter per stroke pull (1) .. drive (14):
// B BEST, A AVG, D BAD, W WORSE.
struct Row {
    P power;
    const char* classes;
};
constexpr Row kAuthored[] = {
    {P::ZERO, "BABDBDWBBDBWDA"},    {P::ONE, "BABDBDWBBDBWDA"},     {P::TWO, "BABBBDWBWDWWDD"},
    {P::THREE, "WWBBBWWWWWWWWW"},   {P::YORKER, "WBWWWWBWBWBWWW"},  {P::GOODLENGTH, "BADBBDWBBDBWDB"},
    {P::BOUNCER, "WWWWWWWWWWWBWW"}, {P::LEGSPIN, "BAWBBDWBWDWWDW"}, {P::OFFSPIN, "BAWDBDWBBDBWDB"},
    {P::FLIPPER, "WABWWDBWBDBWDB"},
};

BallHitCase fromLetter(char c) {
    switch (c) {
    case 'B': return BallHitCase::BEST;
    case 'A': return BallHitCase::AVG;
    case 'D': return BallHitCase::BAD;
    default: return BallHitCase::WORSE;
    }
}

} // namespace

TEST(OutcomeTable, EveryStrokeAtEveryTabledDeliveryGivesTheAuthoredClass) {
    for (const Row& row : kAuthored) {
        ASSERT_EQ(std::string(row.classes).size(), 14u);
        for (int stroke = 1; stroke <= 14; ++stroke) {
            const auto got = OutcomeTable::lookup(row.power, stroke);
            ASSERT_TRUE(got.has_value()) << "delivery " << static_cast<int>(row.power) << " stroke " << stroke;
            EXPECT_EQ(*got, fromLetter(row.classes[stroke - 1]))
                << "delivery " << static_cast<int>(row.power) << " stroke " << stroke;
        }
    }
}

TEST(OutcomeTable, StrokesOutsideTheTableAreBadAndFullTossAndWideKeepTheClass) {
    for (const Row& row : kAuthored)
        for (S stroke : {S::idle, S::leave, S::gotHit})
            EXPECT_EQ(OutcomeTable::lookup(row.power, static_cast<int>(stroke)), BallHitCase::BAD)
                << "delivery " << static_cast<int>(row.power) << " stroke " << static_cast<int>(stroke);
    for (P p : {P::FULLTOSS, P::WIDE})
        for (int stroke = 0; stroke <= 16; ++stroke)
            EXPECT_FALSE(OutcomeTable::lookup(p, stroke).has_value())
                << "delivery " << static_cast<int>(p) << " stroke " << stroke;
}

TEST(OutcomeTable, LoftAndTutorialLessonsConnectEveryStrokeFully) {
    // Even a bouncer, where the table has a single good answer, and the full toss, which has no row.
    for (int i = 0; i <= static_cast<int>(P::FULLTOSS); ++i)
        for (int stroke = 1; stroke <= 14; ++stroke) {
            const auto power = static_cast<P>(i);
            EXPECT_EQ(OutcomeTable::outcome(power, stroke, false, true), BallHitCase::BEST) << i << "/" << stroke;
            EXPECT_EQ(OutcomeTable::outcome(power, stroke, true, false), BallHitCase::BEST) << i << "/" << stroke;
        }
    EXPECT_EQ(OutcomeTable::outcome(P::BOUNCER, static_cast<int>(S::pull), false, false), BallHitCase::WORSE);
    EXPECT_EQ(OutcomeTable::outcome(P::GOODLENGTH, static_cast<int>(S::sweep), false, false), BallHitCase::BAD);
    EXPECT_FALSE(OutcomeTable::outcome(P::FULLTOSS, static_cast<int>(S::pull), false, false).has_value());
}

TEST(OutcomeTable, FlickIsLiftedAtFullDeliveriesAndEverythingIsLeftAtAWide) {
    struct Case {
        P power;
        S swiped, played;
    };
    const Case cases[] = {
        {P::YORKER, S::flick, S::helicoptor}, {P::FULLTOSS, S::flick, S::helicoptor},
        {P::GOODLENGTH, S::flick, S::flick},  {P::BOUNCER, S::flick, S::flick},
        {P::YORKER, S::pull, S::pull},        {P::ZERO, S::drive, S::drive},
        {P::WIDE, S::flick, S::leave},        {P::WIDE, S::straight, S::leave},
        {P::WIDE, S::hock, S::leave},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutcomeTable::playedStroke(c.power, c.swiped), c.played)
            << "delivery " << static_cast<int>(c.power) << " swiped " << static_cast<int>(c.swiped);
    // The lifted flick at a yorker connects fully; at a good length the flick itself does.
    EXPECT_EQ(OutcomeTable::lookup(P::YORKER, static_cast<int>(OutcomeTable::playedStroke(P::YORKER, S::flick))),
              BallHitCase::BEST);
    EXPECT_EQ(
        OutcomeTable::lookup(P::GOODLENGTH, static_cast<int>(OutcomeTable::playedStroke(P::GOODLENGTH, S::flick))),
        BallHitCase::BEST);
}
