#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// What the command line asked for.
struct AppOptions {
    bool headless = false; // forced; without a display the run is headless anyway
    std::string dataDir; // empty: the platform's preference folder
    std::optional<uint64_t> seed;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string script;
    bool dumpState = false;
    bool dumpUi = false;
    std::string screenshot;
    bool bench = false;
    bool verbose = false;
    // Game-level options, passed through to the game's hooks.
    bool autoplay = false;
    int matches = 1; // played back to back by the bot
    std::optional<float> skill; // the bot's, 0..1
    std::string match;
    std::optional<int> overs;
    std::optional<int> difficulty;
    bool watchAds = false; // the bot takes video offers
    std::string remoteConfig;
};

} // namespace engine
