#pragma once
#include "engine/core/Color.h"

#include <array>
#include <filesystem>

// The start lights before each delivery (start_lights.json): red, then red and orange, then all
// three, each held for its time while the bar shows its colour; then the ball is bowled.
struct StartLights {
    struct Step {
        float seconds;
        engine::Color bar;
    };
    std::array<Step, 3> steps{}; // red, orange, green

    static constexpr const char* file = "data/start_lights.json";
    // Reads the lights from `path` (otherwise `file` is read on first use). Throws engine::JsonError
    // naming file and field, and then the lights in use stay as they were.
    static void load(const std::filesystem::path& path = file);
    static const StartLights& get();
};
