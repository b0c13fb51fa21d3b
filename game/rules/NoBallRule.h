#pragma once
#include "game/rules/ShotFate.h"

// No-balls and the free hit under realistic scoring. A no-ball gives the batting side one run and
// is bowled again; the ball after it is a free hit, and a free hit that is itself a no-ball or a
// wide passes the free hit on. Off either, only a run-out dismisses the batsman.
namespace NoBallRule {

enum class Dismissal { Bowled, Caught, RunOut };

// The run a no-ball adds to the total, whatever else comes off it.
inline constexpr int penaltyRuns = 1;

// Whether `how` puts the batsman out on a ball that is a no-ball or a free hit (`spared`).
constexpr bool dismisses(Dismissal how, bool spared) { return !spared || how == Dismissal::RunOut; }

// The struck ball's fate on a spared ball: a catch is no wicket, the batsmen stay where they are.
ShotFate spare(ShotFate fate);

} // namespace NoBallRule
