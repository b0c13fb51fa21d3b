/*
 * Adds up recorded matches, ball by ball, into the counters that the header's rates are worked out
 * from.
 */
#include "game/rules/ScoringFigures.h"

ScoringFigures ScoringFigures::of(const std::vector<MatchRecord>& matches) {
    ScoringFigures f;
    for (const MatchRecord& m : matches) {
        ++f.matches;
        f.wins += m.result == "WIN";
        for (const BallRecord& b : m.balls) {
            f.runs += b.runs;
            if (b.wicket) {
                ++f.wickets;
                ++(b.hit ? f.caught : f.bowled);
            }
            f.freeHits += b.freeHit;
            // Runs, wickets and free hits are counted by now; a wide or no-ball must not reach the
            // legal-ball and dot counts.
            if (b.wide || b.noBall) {
                ++(b.wide ? f.wides : f.noBalls);
                continue;
            }
            ++f.balls;
            switch (b.runs) {
            case 0: ++f.dots; break;
            case 1: ++f.singles; break;
            case 2: ++f.twos; break;
            case 3: ++f.threes; break;
            case 4: ++f.fours; break;
            case 6: ++f.sixes; break;
            // Fives still count in runs and balls.
            default: break;
            }
        }
    }
    return f;
}
