#pragma once
#include "engine/core/Vector3.h"
#include "game/match/DeliveryTable.h"
#include "game/match/StrokeTypes.h"

#include <span>
#include <vector>

class BotRandom;

// The batting side of the bot's knowledge: which swiped stroke answers a delivery fully (the
// outcome table's BEST, after the swaps the batsman makes himself, such as the flick lifted into a
// helicopter at a full ball), and which finger movement plays each stroke.
class StrokeChooser {
public:
    // The strokes a swipe can play.
    static std::span<const PlayerAnimState> swipeable();

    // The swipeable strokes that are BEST against every delivery in `candidates` that the table
    // rates (a full toss or a wide is not rated: any stroke does there). When the rated
    // deliveries share no BEST stroke, those BEST against the first (nearest) rated one.
    // Empty when no candidate is rated.
    static std::vector<PlayerAnimState> bestAgainst(std::span<const BallThrowPower> candidates);

    // With probability `skill` a stroke from bestAgainst (when there is one), else any swipeable
    // stroke, good or not.
    static PlayerAnimState choose(std::span<const BallThrowPower> candidates, float skill, BotRandom& rng);

    // The finger's movement, reference pixels (x right, y up), that the swipe reader turns into
    // `stroke`; well inside the reader's bounds.
    static engine::Vector2 swipeFor(PlayerAnimState stroke);
};
