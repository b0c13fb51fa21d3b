#pragma once
#include "engine/audio/SynthDsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine::synth {

// The shape of a held note.
struct Envelope {
    float attack = 0.005f; // seconds from silence to full level (never 0: no click)
    float decay = 0.2f; // time constant of the fall to the sustain level
    float sustain = 1.0f; // level while the note is held
    float release = 0.05f; // seconds from the note's end to silence
};

// A mono buffer that voices are added into, then finished as a one-shot or a seamless loop.
// A loop keeps room past its end for whatever rings on; finishing folds that tail onto the start,
// so notes and echoes run across the seam exactly as they would if the loop played on.
class Track {
public:
    explicit Track(float seconds, float tailSeconds = 0.0f)
        : length_(at(seconds)), s_(length_ + at(tailSeconds), 0.0f) {}

    static size_t at(double seconds) { return static_cast<size_t>(std::llround(std::max(0.0, seconds) * kRate)); }
    std::vector<float>& samples() { return s_; }

    // A held note: `osc` shaped by `env`, held for `gate` seconds, then released.
    template <class Source>
    void note(double start, double gate, float amp, const Envelope& env, Source osc);
    // A struck sound: a short linear attack, then an exponential decay (time constant `tau`)
    // until it is 80 dB down.
    template <class Source>
    void hit(double start, float amp, float attack, float tau, Source osc);
    // A continuous voice for `duration` seconds whose gain is `control(t, source)`, t from 0 to 1,
    // asked every control block (it may also retune the source); gains are ramped between blocks.
    template <class Control, class Source>
    void shaped(double start, double duration, Control control, Source source);

    // Adds `sound` (a recorded stroke) at `start`, scaled by `gain`.
    void paste(const std::vector<float>& sound, double start, float gain);
    void mix(const Track& other, float gain);
    // A small room: two feedback combs and a diffusing all-pass, `wet` of it added.
    void room(float wet, float size, float feedback);
    // Takes the edge off bright waves: a [1 2 1] / 4 smoothing, -3 dB at a quarter of the rate.
    void soften();

    // Loop seams: the tail is added onto the start (events) or cross-faded into it at equal
    // power (continuous textures rendered past the end); either leaves just the loop.
    void foldTail();
    void crossfadeTail();

    // Results, scaled to `peak`; throws std::runtime_error on a non-finite sample.
    std::vector<float> finishOneShot(float peak); // fades the last milliseconds to silence
    std::vector<float> finishLoop(float peak);

private:
    size_t length_;
    std::vector<float> s_;
};

// Hot loops: state lives in locals and by-value sources, so the compiler holds it in registers
// instead of re-reading it after every store into the track; envelope levels come from the
// sample index (decays from per-block powers), never from a running product; and the work is
// done in blocks of kControlBlock with unaliased pointers, which the compiler vectorises even at
// -O2. Only the oscillators stay scalar.
namespace block {
inline constexpr size_t kSize = kControlBlock;
using Buffer = std::array<float, kSize>;

// A block of a source's samples: all at once when the source can, else one by one.
template <class Source>
inline void render(Source& osc, float* wave, const float* level, size_t n) {
    if constexpr (requires { osc.fill(wave, level, n); })
        osc.fill(wave, level, n);
    else
        for (size_t k = 0; k < n; ++k) wave[k] = osc(level[k]);
}

inline Buffer powers(float keep) {
    Buffer p;
    p[0] = 1.0f;
    for (size_t k = 1; k < kSize; ++k) p[k] = p[k - 1] * keep;
    return p;
}
inline void ramp(float* __restrict level, float from, float step) {
    for (size_t k = 0; k < kSize; ++k) level[k] = from + step * static_cast<float>(k);
}
inline void decay(float* __restrict level, const float* __restrict powers, float floor, float above) {
    for (size_t k = 0; k < kSize; ++k) level[k] = floor + above * powers[k];
}
// out += amp * level * wave over n samples (n == kSize on all but the last block).
inline void accumulate(float* __restrict out, const float* __restrict level, const float* __restrict wave, float amp,
                       size_t n) {
    if (n == kSize) {
        for (size_t k = 0; k < kSize; ++k) out[k] += amp * level[k] * wave[k];
        return;
    }
    for (size_t k = 0; k < n; ++k) out[k] += amp * level[k] * wave[k];
}
// dst += gain * src over n samples.
inline void addScaled(float* __restrict dst, const float* __restrict src, float gain, size_t n) {
    size_t i = 0;
    for (; i + kSize <= n; i += kSize)
        for (size_t k = 0; k < kSize; ++k) dst[i + k] += gain * src[i + k];
    for (; i < n; ++i) dst[i] += gain * src[i];
}
} // namespace block

template <class Source>
void Track::note(double start, double gate, float amp, const Envelope& env, Source osc) {
    const size_t first = at(start);
    if (first >= s_.size()) return;
    const size_t gateEnd = std::max<size_t>(1, at(gate));
    const size_t attackEnd = std::min(gateEnd, std::max<size_t>(1, at(env.attack)));
    const size_t releaseEnd = gateEnd + std::max<size_t>(1, at(env.release));
    const size_t end = std::min(releaseEnd, s_.size() - first);
    const float keep = env.decay > 0.0f ? std::exp(-1.0f / (env.decay * kRate)) : 0.0f;
    const block::Buffer powers = block::powers(keep);
    const float rise = 1.0f / static_cast<float>(attackEnd);
    // Level at the end of the gate: sustain + (1 - sustain) * keep^(gate - attack).
    const float held = env.sustain + (1.0f - env.sustain) * std::pow(keep, static_cast<float>(gateEnd - attackEnd));
    const float fall = held / static_cast<float>(releaseEnd - gateEnd);
    float* out = s_.data() + first;
    float above = 1.0f - env.sustain; // decay: level above sustain at the block's start
    block::Buffer level, wave;
    for (size_t i = 0; i < end;) {
        size_t n;
        if (i < attackEnd) {
            n = std::min({block::kSize, attackEnd - i, end - i});
            block::ramp(level.data(), static_cast<float>(i) * rise, rise);
        } else if (i < gateEnd) {
            n = std::min({block::kSize, gateEnd - i, end - i});
            block::decay(level.data(), powers.data(), env.sustain, above);
            above *= powers[n - 1] * keep;
        } else {
            n = std::min(block::kSize, end - i);
            block::ramp(level.data(), held - static_cast<float>(i - gateEnd) * fall, -fall);
        }
        block::render(osc, wave.data(), level.data(), n);
        block::accumulate(out + i, level.data(), wave.data(), amp, n);
        i += n;
    }
}

template <class Source>
void Track::hit(double start, float amp, float attack, float tau, Source osc) {
    const size_t first = at(start);
    if (first >= s_.size()) return;
    const size_t attackEnd = std::max<size_t>(1, at(attack));
    const float keep = std::exp(-1.0f / (tau * kRate));
    const size_t decayLength = static_cast<size_t>(9.2f * tau * kRate); // e^-9.2: 80 dB down
    const size_t end = std::min(attackEnd + decayLength, s_.size() - first);
    const block::Buffer powers = block::powers(keep);
    const float rise = 1.0f / static_cast<float>(attackEnd);
    float* out = s_.data() + first;
    float from = 1.0f;
    block::Buffer level, wave;
    for (size_t i = 0; i < end;) {
        size_t n;
        if (i < attackEnd) {
            n = std::min({block::kSize, attackEnd - i, end - i});
            block::ramp(level.data(), static_cast<float>(i) * rise, rise);
        } else {
            n = std::min(block::kSize, end - i);
            block::decay(level.data(), powers.data(), 0.0f, from);
            from *= powers[n - 1] * keep;
        }
        block::render(osc, wave.data(), level.data(), n);
        block::accumulate(out + i, level.data(), wave.data(), amp, n);
        i += n;
    }
}

template <class Control, class Source>
void Track::shaped(double start, double duration, Control control, Source source) {
    const size_t first = at(start);
    const size_t total = at(duration);
    if (first >= s_.size() || total == 0) return;
    const size_t end = std::min(total, s_.size() - first);
    float* out = s_.data() + first;
    float gain = control(0.0f, source);
    block::Buffer level, wave;
    for (size_t i = 0; i < end;) {
        const size_t n = std::min(block::kSize, end - i);
        const float target = control(static_cast<float>(i + n) / static_cast<float>(total), source);
        block::ramp(level.data(), gain, (target - gain) / static_cast<float>(n));
        Source local = source; // control saw the source's address; the loop's copy stays in registers
        for (size_t k = 0; k < n; ++k) wave[k] = local();
        source = local;
        block::accumulate(out + i, level.data(), wave.data(), 1.0f, n);
        gain = target;
        i += n;
    }
}

} // namespace engine::synth
