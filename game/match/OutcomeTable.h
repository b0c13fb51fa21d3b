#pragma once
#include "game/match/DeliveryTable.h"
#include "game/match/StrokeTypes.h"

#include <filesystem>
#include <optional>

// How well each stroke answers each delivery type: the table (authored in outcomes.json) behind the match
// controller's Case_Macanizm, and the two stroke swaps the controller makes before it.
// Strokes are PlayerAnimState values, as Case_Macanizm receives them.
class OutcomeTable {
public:
    // The table's file under the asset folder: one object per delivery ZERO..FLIPPER naming the
    // class of each stroke pull..drive.
    static constexpr const char* file = "data/outcomes.json";
    // Reads the table from `path` (otherwise `file` is read on first use). Throws engine::JsonError
    // naming file and field, and then the table in use stays as it was.
    static void load(const std::filesystem::path& path = file);

    // The table alone. Empty for FULLTOSS and WIDE: the ball keeps the class it had. A stroke
    // outside pull..drive gives BAD.
    static std::optional<BallHitCase> lookup(BallThrowPower power, int target);

    // The whole decision of Case_Macanizm: every stroke connects fully during a tutorial lesson
    // and with the loft armed; otherwise the table decides.
    static std::optional<BallHitCase> outcome(BallThrowPower power, int target, bool tutorialLesson, bool loftReady);

    // The stroke the batsman really plays for a swiped one outside the tutorial lessons: a flick
    // at a YORKER or FULLTOSS is lifted into a helicoptor, anything at a WIDE is left alone
    // (and then no class is set).
    static PlayerAnimState playedStroke(BallThrowPower power, PlayerAnimState target);
};
