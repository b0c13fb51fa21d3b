#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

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
    // Every frame is 1/60 s in the window too, as headless (recording and replaying).
    bool fixedStep = false;
};

} // namespace app
