#include "game/presentation/SoundManager.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/GameConstants.h"

using engine::AudioLibrary;
using engine::AudioSource;
using engine::GameObject;

namespace {
// The game's synthesised sounds, matched to the manager's clips by what they are heard for.
void fillClips(SoundManager& s) {
    const AudioLibrary& lib = AudioLibrary::game();
    auto clip = [&lib](const char* name) { return lib.require(name); };
    s.bgmusic = clip(AudioLibrary::kMenuMusic);
    s.inGamebgmusic = clip(AudioLibrary::kMatchAmbience);
    s.inGamebgmusic2 = clip(AudioLibrary::kMatchAmbience);
    s.throwingeffect = clip(AudioLibrary::kBallRelease);
    s.throwEffect2 = clip(AudioLibrary::kBallRelease);
    s.hiteffect = clip(AudioLibrary::kBatHit);
    s.sixeffect = clip(AudioLibrary::kSixSting);
    s.sixeffect2 = clip(AudioLibrary::kSixSting);
    s.sixeffect3 = clip(AudioLibrary::kCrowdRoar);
    s.catcheffect = clip(AudioLibrary::kCrowdRoar);
    s.bowledeffect = clip(AudioLibrary::kOutHorn);
    s.bowledeffect2 = clip(AudioLibrary::kCrowdRoar);
    s.bowledeffect3 = clip(AudioLibrary::kOutHorn);
    s.anthums.clear();
    for (int team = 0; team < AudioLibrary::kAnthemCount; ++team)
        s.anthums.push_back(lib.require(AudioLibrary::anthemName(team)));
    s.foureffect = clip(AudioLibrary::kFourSting);
    s.foureffect2 = clip(AudioLibrary::kFourSting);
    s.cheerleadersound = clip(AudioLibrary::kCheerleaderTune);
    s.fourSound = clip(AudioLibrary::kFourSting);
    s.sixSound = clip(AudioLibrary::kSixSting);
    s.outSound = clip(AudioLibrary::kOutHorn);
    s.catchSound = clip(AudioLibrary::kCrowdRoar);
    s.cheerSound.clear();
    for (const char* name : AudioLibrary::kCrowdCheers) s.cheerSound.push_back(clip(name));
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
    if (!instance) instance = s;
    return *s;
}

SoundManager& SoundManager::ensure() { return instance ? *instance : create(); }

void SoundManager::Awake() {
    if (instance && instance != this) {
        GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    GameObject::DontDestroyOnLoad(&gameObject());
}

void SoundManager::Start() {
    if (instance != this || !bg) return;
    bg->setClip(bgmusic);
    if (!bg->isPlaying() && GameConstants::getSound() == 1) bg->Play();
}

void SoundManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool SoundManager::allowed(const AudioSource* source) const {
    return source == bg ? GameConstants::getSound() == 1 : GameConstants::getMusic() == 1;
}

void SoundManager::playsound(AudioSource* source, const Clip& clip, float volume) {
    if (!source) return;
    // The same sound goes on undisturbed; another one replaces what was playing.
    if (source->isPlaying() && source->clip() != clip) source->Stop();
    source->setClip(clip);
    source->setVolume(volume);
    if (!source->isPlaying() && allowed(source)) source->Play();
}

void SoundManager::stopsounds() {
    for (AudioSource* s : {bg, effect, effect2, effect3})
        if (s) s->Stop();
}

void SoundManager::PlayBGSound() {
    if (!bg) return;
    bg->setClip(bgmusic);
    bg->Play();
}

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

void SoundManager::toggleMusicSetting() { GameConstants::saveMusic(GameConstants::getMusic() != 1 ? 1 : 0); }
