#pragma once
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The audio output under the sources. Each source holds one voice (a mixer channel of its own)
// for its whole life. The backend keeps every voice's timeline on the game's real-time clock, so
// isPlaying, pause and position mean the same whether a device is open or not:
//   - a voice advances by the unscaled frame time in update(), never by timeScale; the frame in
//     which a voice starts or resumes does not count;
//   - paused time does not count, a looping voice never ends;
//   - a one-shot voice ends after its clip's length, or, when the device reports ends
//     (reportsEnds), when the device says so: what the player hears decides.
// Derived classes only drive the device through the protected hooks; all calls are main thread.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // Voices: -1 when the device has no channel left.
    int acquireVoice();
    void releaseVoice(int voice);

    // Playback on a voice; play restarts from the beginning.
    void play(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    void stop(int voice);
    void pause(int voice);
    void resume(int voice);
    void setVolume(int voice, float volume);

    // State as the game sees it; a paused voice is not playing.
    bool isPlaying(int voice) const;
    bool isPaused(int voice) const;
    float position(int voice) const; // seconds into the clip, 0 when stopped

    // Once a frame on the main thread: advances the clocks and settles voices that ended.
    void update(float unscaledSeconds);

protected:
    // Device side of each operation; the defaults drive no device (the silent backend).
    virtual bool openVoice(int /*voice*/) { return true; }
    virtual void closeVoice(int /*voice*/) {}
    virtual bool startVoice(int /*voice*/, const std::shared_ptr<const AudioClip>& /*clip*/, float /*volume*/,
                            bool /*loop*/) {
        return true;
    }
    virtual void haltVoice(int /*voice*/) {}
    virtual void pauseVoice(int /*voice*/) {}
    virtual void resumeVoice(int /*voice*/) {}
    virtual void volumeVoice(int /*voice*/, float /*volume*/) {}
    // Whether the device tells when a one-shot has finished; if so, takeEnded is asked each frame.
    virtual bool reportsEnds() const { return false; }
    virtual bool takeEnded(int /*voice*/) { return false; }

private:
    struct Voice {
        bool inUse = false;
        bool playing = false; // started and not ended or stopped (true while paused)
        bool paused = false;
        bool loop = false;
        double position = 0;
        double length = 0;
        uint64_t heldFrame = 0; // frame that started or resumed it: not counted
        std::shared_ptr<const AudioClip> clip;
    };
    Voice* voiceAt(int voice);
    const Voice* voiceAt(int voice) const;
    static void settle(Voice& v);

    std::vector<Voice> voices_;
    std::vector<int> free_;
};

} // namespace engine
