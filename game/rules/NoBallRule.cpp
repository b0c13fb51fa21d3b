/*
 * Turns a catch on a spared ball into no runs; other fates pass through.
 */
#include "game/rules/NoBallRule.h"

namespace NoBallRule {

ShotFate spare(ShotFate fate) {
    if (fate.kind == ShotFate::Kind::Caught && !dismisses(Dismissal::Caught, true)) {
        fate.kind = ShotFate::Kind::Runs;
        fate.runs = 0;
    }
    return fate;
}

} // namespace NoBallRule
