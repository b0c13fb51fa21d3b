/*
 * Checks the table that turns a delivery and a stroke into a hit class, first with a generated
 * file and then with the shipped data. A plain lookup reads one cell, outcome puts the loft and
 * lesson overrides in front of it, and playedStroke can swap the swiped stroke before the lookup
 * is made. The table is shared by the whole program, so a test that loads its own file has to load
 * the shipped one again before it ends, or the later tests would read the wrong classes.
 */
#include "../../support/ScratchPath.h"
#include "game/match/OutcomeTable.h"

#include "game/match/TuningNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using S = PlayerAnimState;
using P = BallThrowPower;

namespace {

// The deliveries that have a row in the file. The position in this list serves as the row number
// in the first test, so the generated text and the check must both walk it in the same order.
constexpr P kTabled[] = {P::ZERO,       P::ONE,     P::TWO,     P::THREE,   P::YORKER,
                         P::GOODLENGTH, P::BOUNCER, P::LEGSPIN, P::OFFSPIN, P::FLIPPER};

} // namespace

// Each cell of the file lands at its delivery and stroke: a table of WORSE with one class per
// row, each at a different stroke, reads back exactly so.
TEST(OutcomeTable, EveryCellIsReadAtItsDeliveryAndStroke) {
    // Column order follows the stroke numbers, which start at 1: column 0 is stroke 1 and column
    // 13 is stroke 14.
    const char* strokes[] = {"pull", "straight",   "sweep",   "cover", "cut",  "front",  "reverse",
                             "hock", "helicoptor", "defence", "flick", "uper", "square", "drive"};
    const char* classes[] = {"BEST", "AVG", "BAD"};
    std::string text = "{";
    // The marked cell moves one column right with each row, so a reader that mixed up rows or
    // columns would be caught. Row 0 has BEST in column 2 (sweep), row 1 has AVG in column 3
    // (cover), and row 9 has BEST again in column 11 (uper).
    for (std::size_t row = 0; row < std::size(kTabled); ++row) {
        text += std::string(row ? ", " : "") + "\"" + tuning::nameOf(kTabled[row], tuning::kDeliveries) + "\": {";
        for (std::size_t col = 0; col < 14; ++col)
            text += std::string(col ? ", " : "") + "\"" + strokes[col] + "\": \"" +
                    (col == row + 2 ? classes[row % 3] : "WORSE") + "\"";
        text += "}";
    }
    text += "}";
    const auto file = scratchPath("cricket_outcomes_test.json");
    std::ofstream(file) << text;
    OutcomeTable::load(file);
    std::filesystem::remove(file);
    const BallHitCase expected[] = {BallHitCase::BEST, BallHitCase::AVG, BallHitCase::BAD};
    // The marked column is row + 2 and strokes count from 1, so the odd cell of a row is found at
    // stroke row + 3.
    for (std::size_t row = 0; row < std::size(kTabled); ++row)
        for (int stroke = 1; stroke <= 14; ++stroke)
            EXPECT_EQ(OutcomeTable::lookup(kTabled[row], stroke),
                      static_cast<std::size_t>(stroke) == row + 3 ? expected[row % 3] : BallHitCase::WORSE)
                << "delivery " << row << " stroke " << stroke;
    OutcomeTable::load(); // the shipped table again
}

TEST(OutcomeTable, StrokesOutsideTheTableAreBadAndFullTossAndWideKeepTheClass) {
    for (P power : kTabled)
        for (S stroke : {S::idle, S::leave, S::gotHit})
            EXPECT_EQ(OutcomeTable::lookup(power, static_cast<int>(stroke)), BallHitCase::BAD)
                << "delivery " << static_cast<int>(power) << " stroke " << static_cast<int>(stroke);
    // These two give no class at all, which is a different answer from BAD: the caller has to cope
    // with an empty result.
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
    // With both flags off the table's own class comes through, and a delivery without a row stays
    // empty.
    EXPECT_EQ(OutcomeTable::outcome(P::BOUNCER, static_cast<int>(S::pull), false, false), BallHitCase::WORSE);
    EXPECT_EQ(OutcomeTable::outcome(P::GOODLENGTH, static_cast<int>(S::sweep), false, false), BallHitCase::BAD);
    EXPECT_FALSE(OutcomeTable::outcome(P::FULLTOSS, static_cast<int>(S::pull), false, false).has_value());
}

TEST(OutcomeTable, FlickIsLiftedAtFullDeliveriesAndEverythingIsLeftAtAWide) {
    struct Case {
        P power;
        S swiped, played;
    };
    // The pull at a yorker shows that only the flick is swapped there, while a wide turns each of
    // the swiped strokes tried here into leave.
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
