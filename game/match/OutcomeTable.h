#pragma once
#include "game/match/DeliveryTable.h"
#include "game/match/StrokeTypes.h"

#include <optional>

// How well each stroke answers each delivery type: the authored table behind the match
// controller's Case_Macanizm, and the two stroke swaps the controller makes before it.
// Strokes are PlayerAnimState values, as Case_Macanizm receives them.
class OutcomeTable {
public:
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
