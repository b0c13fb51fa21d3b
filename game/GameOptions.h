#pragma once
#include <cstdint>
#include <optional>
#include <string>

// What the command line asked of the game itself.
struct GameOptions {
    bool autoplay = false;
    int matches = 1; // played back to back by the bot
    std::optional<float> skill; // the bot's, 0..1
    std::string match; // a match to start straight away
    std::optional<int> overs;
    std::optional<int> difficulty;
    bool watchAds = false; // the bot takes the videos it is offered
    std::string remoteConfig;
    std::optional<uint64_t> seed; // the run's seed, which the bot's own draws follow
};
