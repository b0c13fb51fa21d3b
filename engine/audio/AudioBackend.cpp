/*
 * Keeps the book of voices shared by the audio backends, while the derived class does the device
 * work through hooks such as startVoice and haltVoice. A voice is acquired, played, paused or
 * stopped by its id, and released for reuse. update() advances the clocks once a frame and decides
 * when a sound is over, by the clock or by the device's own report.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/core/Time.h"

#include <cmath>

namespace engine {

namespace {
// A clock that reaches the end within this much counts as having reached it (float frame times).
constexpr double kEndTolerance = 1e-6;
} // namespace

AudioBackend::Voice* AudioBackend::voiceAt(int voice) {
    // Rejects ids out of range and released ones, which makes calls with a stale id harmless until
    // the id is handed out again.
    if (voice < 0 || voice >= static_cast<int>(voices_.size()) || !voices_[static_cast<size_t>(voice)].inUse)
        return nullptr;
    return &voices_[static_cast<size_t>(voice)];
}

const AudioBackend::Voice* AudioBackend::voiceAt(int voice) const {
    return const_cast<AudioBackend*>(this)->voiceAt(voice);
}

void AudioBackend::settle(Voice& v) {
    v.playing = false;
    v.paused = false;
    v.position = 0;
    v.clip.reset();
}

int AudioBackend::acquireVoice() {
    int id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<int>(voices_.size());
        voices_.emplace_back();
    }
    if (!openVoice(id)) {
        // The slot stays in the free list for a later attempt; it is not marked in use.
        free_.push_back(id);
        return -1;
    }
    voices_[static_cast<size_t>(id)] = Voice{};
    voices_[static_cast<size_t>(id)].inUse = true;
    return id;
}

// A second release finds the voice no longer in use and returns, so an id cannot enter the free
// list twice.
void AudioBackend::releaseVoice(int voice) {
    Voice* v = voiceAt(voice);
    if (!v) return;
    haltVoice(voice);
    closeVoice(voice);
    *v = Voice{};
    free_.push_back(voice);
}

void AudioBackend::play(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    Voice* v = voiceAt(voice);
    if (!v || !clip) return;
    haltVoice(voice);
    const bool started = startVoice(voice, clip, volume, loop);
    // Clears the old sound's state whether or not the new one started; after a failed start the
    // voice is simply idle.
    settle(*v);
    if (!started) return;
    v->playing = true;
    v->loop = loop;
    v->length = static_cast<double>(clip->frames()) / clip->frequency();
    // The frame time of the current frame passed before this sound began, so update() skips the
    // voice until the next frame.
    v->heldFrame = Time::frameCount;
    v->clip = std::move(clip);
}

void AudioBackend::stop(int voice) {
    Voice* v = voiceAt(voice);
    if (!v) return;
    haltVoice(voice);
    settle(*v);
}

void AudioBackend::pause(int voice) {
    Voice* v = voiceAt(voice);
    if (!v || !v->playing || v->paused) return;
    pauseVoice(voice);
    v->paused = true;
}

void AudioBackend::resume(int voice) {
    Voice* v = voiceAt(voice);
    if (!v || !v->paused) return;
    resumeVoice(voice);
    v->paused = false;
    v->heldFrame = Time::frameCount;
}

void AudioBackend::setVolume(int voice, float volume) {
    if (voiceAt(voice)) volumeVoice(voice, volume);
}

bool AudioBackend::isPlaying(int voice) const {
    const Voice* v = voiceAt(voice);
    return v && v->playing && !v->paused;
}

bool AudioBackend::isPaused(int voice) const {
    const Voice* v = voiceAt(voice);
    return v && v->paused;
}

float AudioBackend::position(int voice) const {
    const Voice* v = voiceAt(voice);
    return v ? static_cast<float>(v->position) : 0.0f;
}

void AudioBackend::update(float unscaledSeconds) {
    const bool deviceEnds = reportsEnds();
    for (int id = 0; id < static_cast<int>(voices_.size()); ++id) {
        Voice& v = voices_[static_cast<size_t>(id)];
        if (!v.inUse) continue;
        // A report for a voice we no longer count as playing is stale; take it either way.
        if (deviceEnds && takeEnded(id) && v.playing) {
            settle(v);
            continue;
        }
        if (!v.playing || v.paused || v.heldFrame == Time::frameCount) continue;
        v.position += unscaledSeconds;
        if (v.loop) {
            // Keeps the overshoot: at length 2, a position of 1.9 plus 0.3 wraps to 0.2.
            v.position = std::fmod(v.position, v.length);
        } else if (v.position + kEndTolerance >= v.length) {
            // With a device the sound ends when the device has played it out.
            if (deviceEnds)
                v.position = v.length;
            else
                settle(v);
        }
    }
}

} // namespace engine
