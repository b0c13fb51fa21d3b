#pragma once
#include "engine/audio/AudioBackend.h"

#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Output through SDL_mixer at 44.1 kHz, 16-bit stereo. One mixer channel per voice: channels are
// allocated and reserved as sources appear, so nothing else can take a source's channel.
// Clips are converted to the device format on first play and kept while the clip lives.
// The mixer reports finished channels from its audio thread; the report only sets an atomic flag
// that update() reads on the main thread, so the mixer is never called from its own thread.
// One instance at a time (the finished callback is process-wide).
class SdlMixerBackend final : public AudioBackend {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kMaxVoices = 256;

    // Opens the SDL audio subsystem and the device; nullptr (with the reason logged) when it fails.
    static std::unique_ptr<SdlMixerBackend> open();
    ~SdlMixerBackend() override;

    const char* name() const override { return "sdl_mixer"; }

protected:
    bool openVoice(int voice) override;
    bool startVoice(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void haltVoice(int voice) override;
    void pauseVoice(int voice) override;
    void resumeVoice(int voice) override;
    void volumeVoice(int voice, float volume) override;
    bool reportsEnds() const override { return true; }
    bool takeEnded(int voice) override;

private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<int16_t> pcm; // the chunk points into this buffer
        Mix_Chunk* chunk = nullptr;
    };
    SdlMixerBackend() = default;
    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip);
    void dropDeadClips();

    int allocated_ = 0; // mixer channels allocated and reserved
    std::unordered_map<const AudioClip*, Converted> converted_;
};

} // namespace engine
