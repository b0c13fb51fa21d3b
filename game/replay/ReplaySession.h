#pragma once
#include "game/replay/Recording.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The run's recorder or replayer, stepped by the program around the start of every frame.
//
// Recording keeps the store as it was when the run began and the input of every frame; at the end
// it writes the file with the hash of the final state line. Replaying puts the recorded store in
// place of the one it finds, feeds the recorded input frame by frame (whatever the mouse or the
// keyboard do meanwhile), and at the end tells whether the run reached the recorded state.
class ReplaySession {
public:
    static void startRecording(const std::filesystem::path& file, Recording header);
    static void startReplay(Recording recording);
    // Neither, and nothing kept (tests, start-up).
    static void reset();

    static bool recording();
    static bool replaying();

    // Once the store is open, before the first scene.
    static void storeOpened();
    // Around Input::beginFrame; `frame` counts the frames begun before this one.
    static void beforeInput(uint64_t frame);
    static void afterInput(uint64_t frame);
    // At the end of the run, with the frames it lasted and its final state line. Writes the
    // recording, or checks the replay; returns the exit status this asks for (0, else 1 with the
    // reason on standard error).
    static int finish(uint64_t frames, const std::string& stateLine);
};
