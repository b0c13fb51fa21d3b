#include "engine/audio/SdlMixerBackend.h"

#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
constexpr int kDeviceBufferFrames = 1024; // about 23 ms at 44.1 kHz
constexpr int kFirstChannels = 8;

// Set by the mixer (audio thread, or inside Mix_HaltChannel) when a channel finishes.
std::array<std::atomic<bool>, SdlMixerBackend::kMaxVoices> gEnded;
bool gOpen = false;
// The library's functions, loaded by the first open.
const MixerLibrary* gMix = nullptr;

void SDLCALL onChannelFinished(int channel) {
    if (channel >= 0 && channel < SdlMixerBackend::kMaxVoices)
        gEnded[static_cast<size_t>(channel)].store(true, std::memory_order_release);
}

// Catmull-Rom through four neighbouring samples, `t` in [0, 1) between x1 and x2.
float cubic(float x0, float x1, float x2, float x3, float t) {
    return x1 + 0.5f * t * (x2 - x0 + t * (2.0f * x0 - 5.0f * x1 + 4.0f * x2 - x3 + t * (3.0f * (x1 - x2) + x3 - x0)));
}

// The clip as interleaved 16-bit stereo at the device rate. Neighbours wrap around the ends, so
// a loop stays seamless after resampling; a one-shot starts and ends near silence, where the wrap
// is inaudible.
std::vector<int16_t> convertForDevice(const AudioClip& clip) {
    const size_t n = clip.frames();
    const double ratio = static_cast<double>(SdlMixerBackend::kFrequency) / clip.frequency();
    const size_t m = std::max<size_t>(1, static_cast<size_t>(std::llround(static_cast<double>(n) * ratio)));
    const double step = static_cast<double>(n) / static_cast<double>(m);
    std::vector<int16_t> out(m * SdlMixerBackend::kChannels);
    auto wrap = [n](size_t i) { return i >= n ? i - n : i; };
    for (size_t j = 0; j < m; ++j) {
        const double pos = static_cast<double>(j) * step;
        const size_t i = std::min(static_cast<size_t>(pos), n - 1);
        const float t = static_cast<float>(pos - static_cast<double>(i));
        const size_t i0 = i == 0 ? n - 1 : i - 1, i2 = wrap(i + 1), i3 = wrap(i + 2);
        for (int c = 0; c < SdlMixerBackend::kChannels; ++c) {
            const int src = std::min(c, clip.channels() - 1);
            float y = clip.sample(i, src);
            if (t != 0.0f) y = cubic(clip.sample(i0, src), y, clip.sample(i2, src), clip.sample(i3, src), t);
            y = std::clamp(y, -1.0f, 1.0f);
            out[j * SdlMixerBackend::kChannels + static_cast<size_t>(c)] =
                static_cast<int16_t>(std::lround(y * 32767.0f));
        }
    }
    return out;
}

int mixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
} // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open() {
    auto log = Log::get("audio");
    if (gOpen) {
        log->warn("the SDL_mixer output is already open");
        return nullptr;
    }
    gMix = MixerLibrary::get();
    if (!gMix) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log->warn("no audio subsystem: {}", SDL_GetError());
        return nullptr;
    }
    // No format changes allowed: SDL converts for the hardware, clips are converted once for us.
    if (gMix->OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels, kDeviceBufferFrames, nullptr, 0) != 0) {
        log->warn("cannot open the audio device: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    for (auto& e : gEnded) e.store(false);
    gMix->ChannelFinished(&onChannelFinished);
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    backend->allocated_ = gMix->AllocateChannels(kFirstChannels);
    gMix->ReserveChannels(backend->allocated_);
    gOpen = true;
    log->info("audio out through '{}' at {} Hz stereo", SDL_GetCurrentAudioDriver(), kFrequency);
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    gMix->ChannelFinished(nullptr);
    gMix->HaltChannel(-1);
    for (auto& [clip, c] : converted_) gMix->FreeChunk(c.chunk);
    converted_.clear();
    gMix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
}

bool SdlMixerBackend::openVoice(int voice) {
    if (voice >= kMaxVoices) {
        Log::get("audio")->warn("no mixer channel left: {} sources already hold one", kMaxVoices);
        return false;
    }
    if (voice >= allocated_) {
        allocated_ = gMix->AllocateChannels(std::min(kMaxVoices, std::max(voice + 1, allocated_ * 2)));
        gMix->ReserveChannels(allocated_);
        if (voice >= allocated_) {
            Log::get("audio")->warn("cannot allocate mixer channel {}", voice);
            return false;
        }
    }
    gEnded[static_cast<size_t>(voice)].store(false);
    return true;
}

bool SdlMixerBackend::startVoice(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return false;
    gMix->Volume(voice, mixVolume(volume));
    gEnded[static_cast<size_t>(voice)].store(false);
    if (gMix->PlayChannel(voice, chunk, loop ? -1 : 0) != voice) {
        Log::get("audio")->warn("cannot play '{}': {}", clip->name(), SDL_GetError());
        return false;
    }
    return true;
}

void SdlMixerBackend::haltVoice(int voice) {
    gMix->HaltChannel(voice); // runs the finished callback here, on this thread, if it was playing
    gEnded[static_cast<size_t>(voice)].store(false);
}

void SdlMixerBackend::pauseVoice(int voice) { gMix->Pause(voice); }

void SdlMixerBackend::resumeVoice(int voice) { gMix->Resume(voice); }

void SdlMixerBackend::volumeVoice(int voice, float volume) { gMix->Volume(voice, mixVolume(volume)); }

bool SdlMixerBackend::takeEnded(int voice) {
    return gEnded[static_cast<size_t>(voice)].exchange(false, std::memory_order_acq_rel);
}

Mix_Chunk* SdlMixerBackend::chunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = converted_.find(clip.get());
    if (it != converted_.end()) {
        if (it->second.clip.lock() == clip) return it->second.chunk;
        // A dead clip's address reused by a new one.
        gMix->FreeChunk(it->second.chunk);
        converted_.erase(it);
    }
    dropDeadClips();
    Converted& c = converted_[clip.get()];
    c.clip = clip;
    c.pcm = convertForDevice(*clip);
    c.chunk = gMix->QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()),
                                  static_cast<Uint32>(c.pcm.size() * sizeof(int16_t)));
    if (!c.chunk) {
        Log::get("audio")->warn("cannot load '{}' into the mixer: {}", clip->name(), SDL_GetError());
        converted_.erase(clip.get());
        return nullptr;
    }
    return c.chunk;
}

// Every voice holds its clip while it plays, so a clip nobody holds is not on any channel.
void SdlMixerBackend::dropDeadClips() {
    std::erase_if(converted_, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        gMix->FreeChunk(entry.second.chunk);
        return true;
    });
}

} // namespace engine
