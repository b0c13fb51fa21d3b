/*
 * Connects a game object's sound settings to one voice of the current audio backend. Each playback
 * call first goes through backend(), which yields nothing unless the voice held belongs to the
 * backend now in use, so the call then does nothing or reports a stopped sound. Play is the
 * exception: it takes a new voice when there is none.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

AudioSource::~AudioSource() {
    if (AudioBackend* b = backend()) b->releaseVoice(voice_);
}

// A voice number means something only to the backend that issued it. The generation stored with it
// shows whether that backend has since been replaced, where the same number could belong to
// another source.
AudioBackend* AudioSource::backend() const {
    return voice_ >= 0 && generation_ == Audio::generation() ? &Audio::backend() : nullptr;
}

// A failed attempt leaves voice_ at -1, so the next Play asks again.
AudioBackend* AudioSource::acquire() {
    if (AudioBackend* b = backend()) return b;
    AudioBackend& b = Audio::backend();
    voice_ = b.acquireVoice();
    generation_ = Audio::generation();
    return voice_ >= 0 ? &b : nullptr;
}

void AudioSource::Awake() { acquire(); }

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Without a voice the value is just stored, and Play passes it on later.
    if (AudioBackend* b = backend()) b->setVolume(voice_, volume_);
}

void AudioSource::Play() {
    if (!clip_) {
        Log::get("audio")->warn("'{}': Play without a clip", gameObject().path());
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::get("audio")->warn("'{}': cannot play a disabled audio source", gameObject().path());
        return;
    }
    Audio::install();
    if (AudioBackend* b = acquire()) b->play(voice_, clip_, volume_, loop_);
}

void AudioSource::Stop() {
    if (AudioBackend* b = backend()) b->stop(voice_);
}

void AudioSource::Pause() {
    if (AudioBackend* b = backend()) b->pause(voice_);
}

void AudioSource::UnPause() {
    if (AudioBackend* b = backend()) b->resume(voice_);
}

bool AudioSource::isPlaying() const {
    const AudioBackend* b = backend();
    return b && b->isPlaying(voice_);
}

bool AudioSource::isPaused() const {
    const AudioBackend* b = backend();
    return b && b->isPaused(voice_);
}

float AudioSource::time() const {
    const AudioBackend* b = backend();
    return b ? b->position(voice_) : 0.0f;
}

} // namespace engine
