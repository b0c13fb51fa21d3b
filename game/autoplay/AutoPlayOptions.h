#pragma once
#include <cstdint>
#include <optional>

// How the bot plays a run of matches.
struct AutoPlayOptions {
    // 0..1: how often it picks a stroke (or delivery) that it knows to be the best, and how
    // closely it times the swing.
    float skill = 0.7f;
    // Matches to play back to back; after the first, each is a quick match started from the menu.
    int matches = 1;
    // Whether the bot starts the first match itself; not when one was asked for on the command
    // line, which its launcher starts.
    bool startsFirstMatch = true;
    // Choices on the quick-match screen; the difficulty stays as stored when not given.
    int overs = 2;
    std::optional<int> difficulty;
    uint64_t seed = 0;
    // Whether it takes the video offers; without, it declines them and closes every ad.
    bool watchAds = false;
};
