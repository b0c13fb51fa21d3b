#pragma once
#include "engine/core/JsonFile.h"

#include <string>
#include <vector>

// The warm-up's authored values (assets/data/activities.json): the level played afterwards, what
// each task says, the cheers, the runner's pace and the sweets grid.
struct ActivityTuning {
    struct Task {
        std::string objective;
        bool joystick = false;
    };
    int levelNumber = 1;
    std::vector<Task> tasks; // five tasks, then the card
    std::vector<std::string> cheerText;
    float runnerSpeed = 4.0f;
    int sweetRows = 20;
    float sweetDelay = 0.2f;

    // Throws engine::JsonError naming the file and field.
    static ActivityTuning parse(const engine::JsonFile& file);
    // The shipped file, read once.
    static const ActivityTuning& shipped();
};
