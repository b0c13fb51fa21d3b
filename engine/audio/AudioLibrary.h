#pragma once
#include "engine/audio/AudioClip.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named clips. The game's own sounds are made in code at start (22050 Hz mono, deterministic:
// the same samples on every run and platform).
class AudioLibrary {
public:
    // Names of the game's clips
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
    // The samples are the same whatever the thread count.
    static AudioLibrary synthesiseGameClips(unsigned threads = 0);
    // The game's clips, synthesised once on first use and kept for the run.
    static const AudioLibrary& game();

    // Adds a clip under its name, replacing one of the same name.
    void add(std::shared_ptr<const AudioClip> clip);
    // The clip of that name, or nullptr.
    std::shared_ptr<const AudioClip> get(std::string_view name) const;
    // The clip of that name; throws std::out_of_range naming it when missing.
    std::shared_ptr<const AudioClip> require(std::string_view name) const;
    std::vector<std::string> names() const;
    size_t size() const { return clips_.size(); }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

} // namespace engine
