#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: interleaved PCM frames (16-bit or float, mono or stereo) at a sample
// rate of its own. Clips are shared between sources and never change once made.
class AudioClip {
public:
    enum class Format { Pcm16, Float32 };

    // Samples are interleaved frames; throws std::invalid_argument for 0 or more than 2 channels,
    // a rate that is not positive, no frames, or a sample count that is not whole frames.
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
    // Mono floats made by `render` the first time anything asks for the samples or the length
    // (sounds nobody plays cost nothing). A render that fails or makes nothing logs the error
    // and leaves one frame of silence.
    AudioClip(std::string name, std::function<std::vector<float>()> render, int frequency);

    const std::string& name() const { return name_; }
    Format format() const { return format_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    size_t frames() const {
        ensure();
        return frames_;
    }
    float length() const { return static_cast<float>(static_cast<double>(frames()) / frequency_); }
    bool rendered() const { return !render_; }

    // The samples in their stored format (the other one is empty).
    std::span<const int16_t> pcm16() const {
        ensure();
        return pcm16_;
    }
    std::span<const float> floats() const {
        ensure();
        return floats_;
    }
    // One sample as a float in [-1, 1], whatever the format.
    float sample(size_t frame, int channel) const {
        ensure();
        const size_t i = frame * static_cast<size_t>(channels_) + static_cast<size_t>(channel);
        return format_ == Format::Float32 ? floats_[i] : static_cast<float>(pcm16_[i]) * (1.0f / 32768.0f);
    }

private:
    // Frames in `sampleCount` interleaved samples, after checking the clip is well formed.
    size_t countFrames(size_t sampleCount) const;
    void ensure() const {
        if (render_) renderNow();
    }
    void renderNow() const;

    std::string name_;
    Format format_;
    int channels_;
    int frequency_;
    // Filled on first use by a clip made with a render function (the clip is still unchanging
    // to its users: it only ever shows the rendered samples).
    mutable std::function<std::vector<float>()> render_;
    mutable size_t frames_ = 0;
    std::vector<int16_t> pcm16_;
    mutable std::vector<float> floats_;
};

} // namespace engine
