#pragma once
#include "game/core/GameData.h"

// Builds "Intro", the scene that may play before the menu: a batsman and a bowler at the stadium
// wearing one team's kit after another under three skies and camera settings, with a skip control,
// ending by loading "MainMenu".
class IntroScene {
public:
    static constexpr const char* sceneName = "Intro";

    static void build(const GameData& data);
};
