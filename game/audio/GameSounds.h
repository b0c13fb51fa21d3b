#pragma once
#include "engine/audio/AudioLibrary.h"

#include <string>

// The game's sounds, made in code at start (22050 Hz mono, deterministic: the same samples on
// every run and platform), by the names the presentation asks for.
class GameSounds {
public:
    static constexpr const char* kBallRelease = "ball_release";
    static constexpr const char* kBatHit = "bat_hit";
    static constexpr const char* kBallBounce = "ball_bounce";
    static constexpr const char* kCrowdCheers[] = {"crowd_cheer_1", "crowd_cheer_2", "crowd_cheer_3"};
    static constexpr const char* kCrowdRoar = "crowd_roar";
    static constexpr const char* kFourSting = "four_sting";
    static constexpr const char* kSixSting = "six_sting";
    static constexpr const char* kOutHorn = "out_horn";
    static constexpr const char* kCheerleaderTune = "cheerleader_tune";
    static constexpr const char* kMenuMusic = "menu_music"; // loops
    static constexpr const char* kMatchAmbience = "match_ambience"; // loops
    static constexpr const char* kUiClick = "ui_click";
    static constexpr int kAnthemCount = 13; // one per team of the largest team list
    static std::string anthemName(int team); // "anthem_<team>"

    // Every clip above, freshly synthesised: about 30 ms of work for one core in an optimised
    // build, spread over up to `threads` threads (0: as many as the machine has, at most 8).
    static engine::AudioLibrary synthesise(unsigned threads = 0);
    // The game's clips, synthesised once on first use and kept for the run.
    static const engine::AudioLibrary& library();

private:
    static std::vector<engine::AudioLibrary::Recipe> allRecipes(); // longest first
};
