#pragma once
#include <cstddef>
#include <cstdint>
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

    const std::string& name() const { return name_; }
    Format format() const { return format_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    size_t frames() const { return frames_; }
    float length() const { return static_cast<float>(static_cast<double>(frames_) / frequency_); }

    // The samples in their stored format (the other one is empty).
    std::span<const int16_t> pcm16() const { return pcm16_; }
    std::span<const float> floats() const { return floats_; }
    // One sample as a float in [-1, 1], whatever the format.
    float sample(size_t frame, int channel) const {
        const size_t i = frame * static_cast<size_t>(channels_) + static_cast<size_t>(channel);
        return format_ == Format::Float32 ? floats_[i] : static_cast<float>(pcm16_[i]) * (1.0f / 32768.0f);
    }

private:
    // Frames in `sampleCount` interleaved samples, after checking the clip is well formed.
    size_t countFrames(size_t sampleCount) const;

    std::string name_;
    Format format_;
    int channels_;
    int frequency_;
    size_t frames_ = 0;
    std::vector<int16_t> pcm16_;
    std::vector<float> floats_;
};

} // namespace engine
