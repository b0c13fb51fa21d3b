#pragma once

// Builds "Activity", the warm-up before a level-map match: five short tasks on the practice
// ground (four steered with the on-screen stick, one with the timing bar), then the card that
// starts the match. The menu's objects come along from the menu scene; this scene adds its own
// canvas over them.
class ActivityScene {
public:
    static constexpr const char* sceneName = "Activity";

    static void build();
};
