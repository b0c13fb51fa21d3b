/*
 * Builds clips from samples given up front or from a render function that runs later. Ready
 * samples are checked by countFrames in the constructor, so a malformed clip never comes into
 * being. A deferred clip has only its rate checked there; renderNow, called through ensure(),
 * checks the rest when the samples arrive.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : name_(std::move(name)), format_(Format::Pcm16), channels_(channels), frequency_(frequency),
      pcm16_(std::move(samples)) {
    frames_ = countFrames(pcm16_.size());
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)), format_(Format::Float32), channels_(channels), frequency_(frequency),
      floats_(std::move(samples)) {
    frames_ = countFrames(floats_.size());
}

AudioClip::AudioClip(std::string name, std::function<std::vector<float>()> render, int frequency)
    : name_(std::move(name)), format_(Format::Float32), channels_(1), frequency_(frequency),
      render_(std::move(render)) {
    if (frequency_ <= 0) throw std::invalid_argument("audio clip '" + name_ + "': sample rate must be positive");
}

void AudioClip::renderNow() const {
    // Taking the function out first makes ensure() skip this clip from now on, so a failed render
    // is not tried again.
    auto render = std::move(render_);
    render_ = nullptr;
    try {
        floats_ = render();
        // An empty result throws here and lands in the catch below, like a render that throws by
        // itself.
        frames_ = countFrames(floats_.size());
        return;
    } catch (const std::exception& e) {
        Log::get("audio")->error("audio clip '{}' could not be made: {}", name_, e.what());
    }
    // One zero sample keeps the frame count above zero and sample(0, 0) valid.
    floats_.assign(1, 0.0f);
    frames_ = 1;
}

size_t AudioClip::countFrames(size_t sampleCount) const {
    auto fail = [this](const std::string& why) { throw std::invalid_argument("audio clip '" + name_ + "': " + why); };
    if (channels_ != 1 && channels_ != 2) fail("needs 1 or 2 channels, not " + std::to_string(channels_));
    if (frequency_ <= 0) fail("sample rate must be positive");
    if (sampleCount == 0) fail("no samples");
    // The channel check above keeps this divisor from being zero. In stereo, 6 samples make 3
    // frames and 7 throw.
    if (sampleCount % static_cast<size_t>(channels_) != 0) fail("sample count is not a whole number of frames");
    return sampleCount / static_cast<size_t>(channels_);
}

} // namespace engine
