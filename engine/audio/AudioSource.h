#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <memory>

namespace engine {

class AudioBackend;

// Plays clips on a voice of its own (one mixer channel per source), on the real-time clock: a
// sound goes on through timeScale 0. Deactivating the object, disabling the source or destroying
// it stops the sound; activating it again replays the clip when playOnAwake is set.
class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    // Settings
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A sound already playing goes on; the new clip plays from the next Play.
    void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void setVolume(float volume); // clamped to 0..1, heard at once
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; } // from the next Play
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; } // plays each time the source is enabled

    // Playback
    void Play(); // from the start of the clip, also when playing or paused
    void Stop();
    void Pause(); // holds the position; isPlaying is false until UnPause
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const;
    float time() const; // seconds into the clip
    // The backend voice (mixer channel) held, -1 when none.
    int voice() const { return backend() ? voice_ : -1; }

    // Lifecycle
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioBackend* backend() const; // the backend that owns voice_, if still alive
    AudioBackend* acquire();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    int voice_ = -1;
    uint32_t generation_ = 0;
};

} // namespace engine
