#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace engine {
class AudioSource;
}

// Owns the game's audio: one background source, three effect sources and the clip library.
// It outlives scene loads; the first one made wins and later copies remove themselves.
//
// The two settings are named crosswise to what they govern: "sound" allows the background
// source, "music" allows the three effect sources.
class SoundManager : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static inline SoundManager* instance = nullptr;

    // Clips
    Clip bgmusic; // menu
    Clip inGamebgmusic; // match ambience
    Clip inGamebgmusic2; // net-practice ambience
    Clip throwingeffect, throwEffect2;
    Clip hiteffect;
    Clip sixeffect, sixeffect2, sixeffect3;
    Clip catcheffect, bowledeffect, bowledeffect2, bowledeffect3;
    std::vector<Clip> anthums; // by team number
    Clip foureffect, foureffect2;
    Clip cheerleadersound;
    Clip fourSound, sixSound;
    Clip outSound;
    Clip catchSound;
    std::vector<Clip> cheerSound; // one picked at random per big hit

    // Sources
    engine::AudioSource* bg = nullptr;
    engine::AudioSource *effect = nullptr, *effect2 = nullptr, *effect3 = nullptr;

    // A new manager object with its four sources and the game's clips. It becomes the instance
    // at once when there is none, so a scene build can reach it before it wakes.
    static SoundManager& create();
    // The live manager; the first scene that needs one and finds none makes it.
    static SoundManager& ensure();

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Sets the clip and volume. A source already playing this clip goes on without a restart;
    // otherwise the clip starts from its beginning when the source's setting allows.
    void playsound(engine::AudioSource* source, const Clip& clip, float volume);
    void stopsounds();
    // The menu music, whatever the settings say (the win panel's way home).
    void PlayBGSound();

    // The settings' two switches, shared by the main menu and the settings panel: "sound" starts
    // or stops the background music at once, "music" governs the next effect played.
    static void toggleSoundSetting();
    static void toggleMusicSetting();

private:
    bool allowed(const engine::AudioSource* source) const;
};
