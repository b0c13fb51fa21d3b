/*
 * Answers how well a stroke meets a delivery from a table that is read once and then kept. The
 * first look-up loads the default file if load has not been called before, so that look-up can
 * throw too. A new table is read completely before it replaces the stored one.
 */
#include "game/match/OutcomeTable.h"

#include "engine/core/JsonFile.h"
#include "game/match/TuningNames.h"

#include <array>

namespace {

// One row per delivery ZERO..FLIPPER, one column per stroke pull (1) .. drive (14).
using Row = std::array<BallHitCase, 14>;
using Table = std::array<Row, 10>;

// Rows and columns follow the order of tuning::kDeliveries and tuning::kStrokes. lookup indexes by
// enum value, so those lists must keep the enums' order.
Table read(const engine::JsonFile& file) {
    const engine::JsonNode root = file.root();
    Table table{};
    for (std::size_t row = 0; row < table.size(); ++row) {
        const engine::JsonNode strokes = root[tuning::kDeliveries[row].first];
        for (std::size_t col = 0; col < tuning::kStrokes.size(); ++col)
            table[row][col] = tuning::named(strokes[tuning::kStrokes[col].first], tuning::kClasses);
        strokes.allowOnly({"pull", "straight", "sweep", "cover", "cut", "front", "reverse", "hock", "helicoptor",
                           "defence", "flick", "uper", "square", "drive"});
    }
    root.allowOnly({"ZERO", "ONE", "TWO", "THREE", "YORKER", "GOODLENGTH", "BOUNCER", "LEGSPIN", "OFFSPIN", "FLIPPER"});
    return table;
}

std::optional<Table>& stored() {
    static std::optional<Table> t;
    return t;
}

const Table& table() {
    if (!stored()) OutcomeTable::load();
    return *stored();
}

} // namespace

void OutcomeTable::load(const std::filesystem::path& path) { stored() = read(engine::JsonFile::load(path)); }

std::optional<BallHitCase> OutcomeTable::lookup(BallThrowPower power, int target) {
    const int row = static_cast<int>(power);
    // Tested before the stroke, so a WIDE gives an empty result even for a stroke number that
    // would otherwise be BAD.
    if (row < 0 || row >= static_cast<int>(table().size())) return std::nullopt; // FULLTOSS, WIDE
    if (target < 1 || target > 14) return BallHitCase::BAD;
    // Strokes count from 1 and columns from 0: pull (1) reads column 0 and drive (14) column 13.
    return table()[static_cast<std::size_t>(row)][static_cast<std::size_t>(target - 1)];
}

std::optional<BallHitCase> OutcomeTable::outcome(BallThrowPower power, int target, bool tutorialLesson,
                                                 bool loftReady) {
    // This comes before the look-up, so even a FULLTOSS or WIDE, which have no row, get BEST here.
    if (tutorialLesson || loftReady) return BallHitCase::BEST;
    return lookup(power, target);
}

// The two swaps cannot both apply, since they need different deliveries: a flick at a WIDE passes
// the first test and is left alone.
PlayerAnimState OutcomeTable::playedStroke(BallThrowPower power, PlayerAnimState target) {
    if (target == PlayerAnimState::flick && (power == BallThrowPower::YORKER || power == BallThrowPower::FULLTOSS))
        return PlayerAnimState::helicoptor;
    if (power == BallThrowPower::WIDE) return PlayerAnimState::leave;
    return target;
}
