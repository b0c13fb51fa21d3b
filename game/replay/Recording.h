#pragma once
#include "engine/input/InputTape.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Everything a match needs to be played again exactly: the build that played it, the seed, the
// match the command line asked for, the store as it was at the start, and the input of every
// frame that had any, up to the frame the run ended on.
struct Recording {
    std::string buildId;
    uint64_t seed = 0;
    std::string match; // --match, empty for a run that went through the menus
    std::optional<int> overs, difficulty;
    std::vector<std::pair<std::string, engine::PlayerPrefs::Value>> prefs;
    uint64_t frames = 0; // frames the run lasted
    std::vector<engine::TapedFrame> input; // in frame order, each frame at most once
    uint64_t stateHash = 0; // of the state line at the end, to tell a faithful replay
};
