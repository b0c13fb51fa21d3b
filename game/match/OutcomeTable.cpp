#include "game/match/OutcomeTable.h"

#include <array>

namespace {

constexpr auto BEST = BallHitCase::BEST;
constexpr auto AVG = BallHitCase::AVG;
constexpr auto BAD = BallHitCase::BAD;
constexpr auto WORSE = BallHitCase::WORSE;

// One row per delivery ZERO..FLIPPER, one column per stroke pull (1) .. drive (14).
using Row = std::array<BallHitCase, 14>;
constexpr std::array<Row, 10> kTable{{
    //  pull   straight sweep cover  cut    front  reverse hock  helico defence flick uper  square drive
    {BEST, AVG, BEST, BAD, BEST, BAD, WORSE, BEST, BEST, BAD, BEST, WORSE, BAD, AVG}, // ZERO
    {BEST, AVG, BEST, BAD, BEST, BAD, WORSE, BEST, BEST, BAD, BEST, WORSE, BAD, AVG}, // ONE
    {BEST, AVG, BEST, BEST, BEST, BAD, WORSE, BEST, WORSE, BAD, WORSE, WORSE, BAD, BAD}, // TWO
    {WORSE, WORSE, BEST, BEST, BEST, WORSE, WORSE, WORSE, WORSE, WORSE, WORSE, WORSE, WORSE, WORSE}, // THREE
    {WORSE, BEST, WORSE, WORSE, WORSE, WORSE, BEST, WORSE, BEST, WORSE, BEST, WORSE, WORSE, WORSE}, // YORKER
    {BEST, AVG, BAD, BEST, BEST, BAD, WORSE, BEST, BEST, BAD, BEST, WORSE, BAD, BEST}, // GOODLENGTH
    {WORSE, WORSE, WORSE, WORSE, WORSE, WORSE, WORSE, WORSE, WORSE, WORSE, WORSE, BEST, WORSE, WORSE}, // BOUNCER
    {BEST, AVG, WORSE, BEST, BEST, BAD, WORSE, BEST, WORSE, BAD, WORSE, WORSE, BAD, WORSE}, // LEGSPIN
    {BEST, AVG, WORSE, BAD, BEST, BAD, WORSE, BEST, BEST, BAD, BEST, WORSE, BAD, BEST}, // OFFSPIN
    {WORSE, AVG, BEST, WORSE, WORSE, BAD, BEST, WORSE, BEST, BAD, BEST, WORSE, BAD, BEST}, // FLIPPER
}};

} // namespace

std::optional<BallHitCase> OutcomeTable::lookup(BallThrowPower power, int target) {
    const int row = static_cast<int>(power);
    if (row < 0 || row >= static_cast<int>(kTable.size())) return std::nullopt; // FULLTOSS, WIDE
    if (target < 1 || target > 14) return BallHitCase::BAD;
    return kTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(target - 1)];
}

std::optional<BallHitCase> OutcomeTable::outcome(BallThrowPower power, int target, bool tutorialLesson,
                                                 bool loftReady) {
    if (tutorialLesson || loftReady) return BallHitCase::BEST;
    return lookup(power, target);
}

PlayerAnimState OutcomeTable::playedStroke(BallThrowPower power, PlayerAnimState target) {
    if (target == PlayerAnimState::flick && (power == BallThrowPower::YORKER || power == BallThrowPower::FULLTOSS))
        return PlayerAnimState::helicoptor;
    if (power == BallThrowPower::WIDE) return PlayerAnimState::leave;
    return target;
}
