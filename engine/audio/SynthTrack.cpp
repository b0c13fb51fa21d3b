#include "engine/audio/SynthTrack.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine::synth {

namespace {
void normalise(std::vector<float>& s, float peak) {
    // The largest magnitude by its bit pattern: for non-negative floats the integer order is the
    // numeric order, and infinities and NaNs sort above every finite value.
    uint32_t topBits = 0;
    size_t i = 0;
    for (; i + block::kSize <= s.size(); i += block::kSize) {
        uint32_t bits[block::kSize];
        std::memcpy(bits, s.data() + i, sizeof bits);
        for (size_t k = 0; k < block::kSize; ++k) topBits = std::max(topBits, bits[k] & 0x7FFFFFFFu);
    }
    for (; i < s.size(); ++i) topBits = std::max(topBits, std::bit_cast<uint32_t>(s[i]) & 0x7FFFFFFFu);
    if (topBits >= 0x7F800000u) throw std::runtime_error("sound synthesis produced a non-finite sample");
    const float top = std::bit_cast<float>(topBits);
    if (top == 0.0f) return;
    const float scale = peak / top;
    i = 0;
    for (; i + block::kSize <= s.size(); i += block::kSize)
        for (size_t k = 0; k < block::kSize; ++k) s[i + k] *= scale;
    for (; i < s.size(); ++i) s[i] *= scale;
}

// out[i] = (x[i] + 2 x[i + 1] + x[i + 2]) / 4 for i < n.
void smoothInto(float* __restrict out, const float* __restrict x, size_t n) {
    size_t i = 0;
    for (; i + block::kSize <= n; i += block::kSize)
        for (size_t k = 0; k < block::kSize; ++k)
            out[i + k] = 0.25f * x[i + k] + 0.5f * x[i + k + 1] + 0.25f * x[i + k + 2];
    for (; i < n; ++i) out[i] = 0.25f * x[i] + 0.5f * x[i + 1] + 0.25f * x[i + 2];
}

// Delay effects run over the whole buffer in blocks no longer than their delay, so a block
// reads only samples finished before it and vectorises.
void echoBlock(float* __restrict dst, const float* __restrict dry, const float* __restrict wet, float feedback) {
    for (size_t k = 0; k < block::kSize; ++k) dst[k] += dry[k] + feedback * wet[k];
}

// out[n] += in[n - delay] + feedback * out[n - delay]; delay >= block::kSize.
void feedbackDelay(std::vector<float>& out, const std::vector<float>& in, size_t delay, float feedback) {
    size_t b = delay;
    for (; b + block::kSize <= out.size(); b += block::kSize)
        echoBlock(out.data() + b, in.data() + b - delay, out.data() + b - delay, feedback);
    for (; b < out.size(); ++b) out[b] += in[b - delay] + feedback * out[b - delay];
}
} // namespace

void Track::paste(const std::vector<float>& sound, double start, float gain) {
    const size_t first = at(start);
    if (first >= s_.size()) return;
    block::addScaled(s_.data() + first, sound.data(), gain, std::min(sound.size(), s_.size() - first));
}

void Track::mix(const Track& other, float gain) {
    block::addScaled(s_.data(), other.s_.data(), gain, std::min(s_.size(), other.s_.size()));
}

void Track::room(float wet, float size, float feedback) {
    // Two feedback combs of unrelated lengths, a diffusing all-pass, a gentle low-pass (the air
    // takes the top off echoes), then mixed under the dry sound.
    std::vector<float> echoes(s_.size(), 0.0f);
    feedbackDelay(echoes, s_, std::max(block::kSize, at(0.0297 * size)), feedback);
    feedbackDelay(echoes, s_, std::max(block::kSize, at(0.0371 * size)), feedback * 0.95f);
    // All-pass: y[n] = -g x[n] + x[n - d] + g y[n - d].
    constexpr float g = 0.5f;
    std::vector<float> diffused(echoes.size(), 0.0f);
    block::addScaled(diffused.data(), echoes.data(), -g, echoes.size());
    feedbackDelay(diffused, echoes, std::max(block::kSize, at(0.0051 * size)), g);
    for (size_t i = diffused.size() - 1; i > 0; --i) diffused[i] = 0.5f * (diffused[i] + diffused[i - 1]);
    block::addScaled(s_.data(), diffused.data(), wet * 0.5f, s_.size());
}

void Track::soften() {
    if (s_.size() < 3) return;
    const std::vector<float> x = s_;
    smoothInto(s_.data() + 1, x.data(), s_.size() - 2);
}

void Track::foldTail() {
    if (length_ == 0) return;
    for (size_t i = length_; i < s_.size(); ++i) s_[i % length_] += s_[i];
    s_.resize(length_);
}

void Track::crossfadeTail() {
    const size_t overlap = std::min(s_.size() - length_, length_);
    for (size_t i = 0; i < overlap; ++i) {
        const float a = 0.5f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(overlap);
        s_[i] = s_[i] * std::sin(a) + s_[length_ + i] * std::cos(a);
    }
    s_.resize(length_);
}

std::vector<float> Track::finishOneShot(float peak) {
    s_.resize(length_);
    const size_t fade = std::min<size_t>(s_.size(), at(0.02));
    for (size_t i = 0; i < fade; ++i) {
        const float w = 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(fade));
        s_[s_.size() - 1 - i] *= w;
    }
    normalise(s_, peak);
    return std::move(s_);
}

std::vector<float> Track::finishLoop(float peak) {
    foldTail();
    normalise(s_, peak);
    return std::move(s_);
}

} // namespace engine::synth
