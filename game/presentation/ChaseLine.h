#pragma once
#include <string>

// What a chasing side reads first: the runs still wanted, the balls left to get them in and the
// rate that asks for. Worked out from the match's counters after every ball.
struct ChaseLine {
    std::string need; // "Need R off B balls", or that the target is reached
    std::string rate; // "Required rate X.XX"; empty when no ball is left or nothing is wanted

    static ChaseLine of(int target, int score, int maxOver, int overno, int ballno);
};
