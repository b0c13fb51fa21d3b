#pragma once
#include "game/record/MatchRecord.h"

#include <map>
#include <string>
#include <vector>

// The matches played, ball by ball, in the record book beside the progress store.
class MatchRecords {
public:
    static constexpr const char* kind = "match";

    static void add(const MatchRecord& match);
    // Oldest first; a row that does not read as a match is logged and left out.
    static std::vector<MatchRecord> all();
    // The statistics start again.
    static void clear();

    // The player's batting over every match he batted in.
    struct Totals {
        int matches = 0;
        int balls = 0; // faced: wides are not
        int runs = 0; // off the bat: wides are not
        int fours = 0, sixes = 0, dots = 0;
        double strikeRate() const { return balls ? 100.0 * runs / balls : 0.0; }
        std::map<std::string, int> bestByMode; // the highest innings of each kind of match
    };
    static Totals totals(const std::vector<MatchRecord>& matches);
};
