/*
 * Builds the audio object, keeps one of them alive across scenes and decides when its sources may
 * start. create adds four sources and fills the clips, Awake settles which manager stays, and
 * Start begins the menu music. Playback through playsound asks allowed, which reads the stored
 * settings; PlayBGSound does not ask. The static toggles write those settings, and the one for the
 * background also acts on its source at once.
 */
#include "game/presentation/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/GameSounds.h"
#include "game/core/GameConstants.h"

using engine::AudioSource;
using engine::GameObject;

namespace {
// The game's synthesised sounds, matched to the manager's clips by what they are heard for.
void fillClips(SoundManager& s) {
    const engine::AudioLibrary& lib = GameSounds::library();
    auto clip = [&lib](const char* name) { return lib.require(name); };
    s.bgmusic = clip(GameSounds::kMenuMusic);
    s.inGamebgmusic = clip(GameSounds::kMatchAmbience);
    s.inGamebgmusic2 = clip(GameSounds::kMatchAmbience);
    s.throwingeffect = clip(GameSounds::kBallRelease);
    s.throwEffect2 = clip(GameSounds::kBallRelease);
    s.hiteffect = clip(GameSounds::kBatHit);
    s.sixeffect = clip(GameSounds::kSixSting);
    s.sixeffect2 = clip(GameSounds::kSixSting);
    s.sixeffect3 = clip(GameSounds::kCrowdRoar);
    s.catcheffect = clip(GameSounds::kCrowdRoar);
    s.bowledeffect = clip(GameSounds::kOutHorn);
    s.bowledeffect2 = clip(GameSounds::kCrowdRoar);
    s.bowledeffect3 = clip(GameSounds::kOutHorn);
    // Both lists are emptied before being filled, so filling a manager again does not double them.
    s.anthums.clear();
    // Pushed in team order, so a team's number is its index in the list.
    for (int team = 0; team < GameSounds::kAnthemCount; ++team)
        s.anthums.push_back(lib.require(GameSounds::anthemName(team)));
    s.foureffect = clip(GameSounds::kFourSting);
    s.foureffect2 = clip(GameSounds::kFourSting);
    s.cheerleadersound = clip(GameSounds::kCheerleaderTune);
    s.fourSound = clip(GameSounds::kFourSting);
    s.sixSound = clip(GameSounds::kSixSting);
    s.outSound = clip(GameSounds::kOutHorn);
    s.catchSound = clip(GameSounds::kCrowdRoar);
    s.cheerSound.clear();
    for (const char* name : GameSounds::kCrowdCheers) s.cheerSound.push_back(clip(name));
}
} // namespace

SoundManager& SoundManager::create() {
    GameObject* obj = GameObject::Create("SoundManager");
    auto* bg = obj->AddComponent<AudioSource>();
    bg->setLoop(true); // music and ambience run until replaced
    auto* effect = obj->AddComponent<AudioSource>();
    auto* effect2 = obj->AddComponent<AudioSource>();
    auto* effect3 = obj->AddComponent<AudioSource>();
    auto* s = obj->AddComponent<SoundManager>();
    s->bg = bg;
    s->effect = effect;
    s->effect2 = effect2;
    s->effect3 = effect3;
    fillClips(*s);
    // An earlier instance keeps its place; the manager returned here is then not the instance and
    // removes itself in Awake.
    if (!instance) instance = s;
    return *s;
}

SoundManager& SoundManager::ensure() { return instance ? *instance : create(); }

void SoundManager::Awake() {
    // A manager that create already made the instance passes this check. Any other is destroyed
    // together with its object and sources.
    if (instance && instance != this) {
        GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    GameObject::DontDestroyOnLoad(&gameObject());
}

void SoundManager::Start() {
    if (instance != this || !bg) return;
    // The clip is set even when the setting is off, so that switching it on later has something to
    // play.
    bg->setClip(bgmusic);
    if (!bg->isPlaying() && GameConstants::getSound() == 1) bg->Play();
}

void SoundManager::OnDestroy() {
    // A rejected copy being destroyed must not clear the pointer to the manager that stayed.
    if (instance == this) instance = nullptr;
}

// The background source follows getSound and any other source follows getMusic; 1 means on.
bool SoundManager::allowed(const AudioSource* source) const {
    return source == bg ? GameConstants::getSound() == 1 : GameConstants::getMusic() == 1;
}

void SoundManager::playsound(AudioSource* source, const Clip& clip, float volume) {
    if (!source) return;
    // A source already playing is never cut off: the sound goes on and the new clip is what it
    // plays the next time it starts.
    source->setClip(clip);
    // Volume is applied whether or not the source starts, so a call can change the loudness of a
    // sound that is already running.
    source->setVolume(volume);
    if (!source->isPlaying() && allowed(source)) source->Play();
}

// Stops the sources without touching the settings or their clips.
void SoundManager::stopsounds() {
    for (AudioSource* s : {bg, effect, effect2, effect3})
        if (s) s->Stop();
}

void SoundManager::PlayBGSound() {
    if (!bg) return;
    bg->setClip(bgmusic);
    bg->Play();
}

// Works without a manager too: the setting is still saved. Switching on plays whatever clip the
// background source last received, which may be the match ambience and not the menu music.
void SoundManager::toggleSoundSetting() {
    engine::AudioSource* music = instance ? instance->bg : nullptr;
    if (GameConstants::getSound() == 1) {
        GameConstants::saveSound(0);
        if (music && music->isPlaying()) music->Stop();
    } else {
        GameConstants::saveSound(1);
        if (music && !music->isPlaying()) music->Play();
    }
}

// Any stored value other than 1 counts as off and becomes 1. A sound already playing is left to
// finish.
void SoundManager::toggleMusicSetting() { GameConstants::saveMusic(GameConstants::getMusic() != 1 ? 1 : 0); }
