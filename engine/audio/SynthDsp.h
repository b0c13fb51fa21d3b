#pragma once
// Building blocks of the sounds the game makes in code: noise, wavetable oscillators, filters.
// They run in tight loops, so they are small value types with an inline operator() taking the
// envelope level (no virtual calls, no std::function); those that can also fill a whole block
// of up to kControlBlock samples at once. Synthesis runs at kRate, mono.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::synth {

inline constexpr int kRate = 22050;
inline constexpr float kPi = 3.14159265358979f;
// Samples per control block: envelopes and sweeps are updated, and voices rendered, a block at
// a time.
inline constexpr size_t kControlBlock = 32;

inline float midiHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }
inline float seconds(size_t samples) { return static_cast<float>(samples) / kRate; }

// Phase is a 32-bit fraction of a cycle that wraps by itself.
inline uint32_t phaseStep(float hz) {
    return static_cast<uint32_t>(static_cast<int64_t>(std::llround(static_cast<double>(hz) / kRate * 4294967296.0)));
}

// Deterministic white noise (xorshift32): a seed always gives the same sound.
class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed * 2654435761u + 0x6D2B79F5u) {
        if (s_ == 0) s_ = 0x9E3779B9u;
    }
    uint32_t bits() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float operator()(float = 0.0f) { return static_cast<float>(static_cast<int32_t>(bits())) * (1.0f / 2147483648.0f); }
    float uniform(float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(bits() >> 8) * (1.0f / 16777216.0f);
    }
    int range(int lo, int hiExclusive) {
        return lo + static_cast<int>(bits() % static_cast<uint32_t>(hiExclusive - lo));
    }
    bool chance(float p) { return uniform(0.0f, 1.0f) < p; }

private:
    uint32_t s_;
};

// One cycle of a waveform, read with linear interpolation.
class Wavetable {
public:
    static constexpr int kBits = 11;
    static constexpr int kSize = 1 << kBits;

    // Sine partials 1..n with the given amplitudes, scaled to a peak of 1.
    static Wavetable partials(std::span<const float> amplitudes);

    static const Wavetable& sine();
    // Band-limited for notes up to `maxHz`: no partial above the Nyquist frequency.
    static const Wavetable& saw(float maxHz); // bright: brass, horns, leads
    static const Wavetable& square(float maxHz); // hollow: chiptune-like leads
    static const Wavetable& soft(float maxHz); // partials falling as 1/n^2: pads, strings
    static const Wavetable& bass(); // fundamental with two soft partials

    // A whole triad in one cycle, its notes in just intonation as partials of a common
    // fundamental (a major triad is partials 4, 5 and 6), each note with soft overtones: one
    // oscillator plays a chord. `inversion` 0, 1 or 2 puts the root, third or fifth lowest.
    enum class Triad { Major, Minor, Diminished };
    static const Wavetable& triad(Triad quality, int inversion);
    // The fundamental that puts the triad's lowest note at `lowestHz`.
    static float triadFundamental(Triad quality, int inversion, float lowestHz);

    float at(uint32_t phase) const { return at(index(phase), fraction(phase)); }
    // A lookup split in two, so tables read at the same phase share the index arithmetic.
    static uint32_t index(uint32_t phase) { return phase >> (32 - kBits); }
    static float fraction(uint32_t phase) { return static_cast<float>(phase & kFracMask) * kFracScale; }
    float at(uint32_t i, float f) const { return t_[i] + (t_[i + 1] - t_[i]) * f; }

private:
    static constexpr uint32_t kFracMask = (1u << (32 - kBits)) - 1;
    static constexpr float kFracScale = 1.0f / static_cast<float>(1u << (32 - kBits));
    std::array<float, kSize + 1> t_{}; // one guard sample repeats the first
};

// A wavetable at a fixed pitch.
struct Osc {
    const Wavetable* table;
    uint32_t step;
    uint32_t phase = 0;
    Osc(const Wavetable& t, float hz, uint32_t startPhase = 0) : table(&t), step(phaseStep(hz)), phase(startPhase) {}
    float operator()(float) {
        const float v = table->at(phase);
        phase += step;
        return v;
    }
};

// A long note at a fixed pitch: a whole number of cycles of the wave is read from the table
// once into a loop of about kLoop samples (retuned by under a cent so the loop closes), then
// played around and around, which costs a fraction of reading the table for every sample.
class LoopOsc {
public:
    static constexpr size_t kLoop = 2048;
    LoopOsc(const Wavetable& t, float hz) : loop_(cycleLength(hz)) {
        const uint64_t cycles = std::max<uint64_t>(1, static_cast<uint64_t>(static_cast<double>(kLoop) * hz / kRate));
        for (size_t j = 0; j < loop_.size(); ++j)
            loop_[j] = t.at(static_cast<uint32_t>((static_cast<uint64_t>(j) * cycles << 32) / loop_.size()));
    }
    float operator()(float) {
        const float v = loop_[j_];
        if (++j_ == loop_.size()) j_ = 0;
        return v;
    }
    // The next n samples at once: at most two copies.
    void fill(float* out, const float* /*level*/, size_t n) {
        while (n > 0) {
            const size_t run = std::min(n, loop_.size() - j_);
            std::copy_n(loop_.data() + j_, run, out);
            out += run;
            n -= run;
            j_ += run;
            if (j_ == loop_.size()) j_ = 0;
        }
    }
    // Samples spanning whole cycles nearest to kLoop samples.
    static size_t cycleLength(float hz) {
        const double cycles = std::max(1.0, std::floor(static_cast<double>(kLoop) * hz / kRate));
        return static_cast<size_t>(std::llround(cycles * kRate / hz));
    }

private:
    std::vector<float> loop_;
    size_t j_ = 0;
};

// A wavetable whose pitch glides exponentially from `fromHz` to `toHz` (time constant `tau`).
struct GlideOsc {
    const Wavetable* table;
    float step, target, keep;
    uint32_t phase = 0;
    GlideOsc(const Wavetable& t, float fromHz, float toHz, float tau)
        : table(&t), step(static_cast<float>(phaseStep(fromHz))), target(static_cast<float>(phaseStep(toHz))),
          keep(std::exp(-1.0f / (tau * kRate))) {}
    float operator()(float) {
        const float v = table->at(phase);
        phase += static_cast<uint32_t>(step);
        step = target + (step - target) * keep;
        return v;
    }
};

// A brass voice: a mellow and a bright band-limited wave at the same phase, blended by the
// envelope, so a note is brightest at its loudest, as a brass instrument is.
struct BrassOsc {
    LoopOsc mellow, bright;
    float brightness;
    // brightness in [0, 1]: how bright the note gets at full level.
    BrassOsc(float hz, float brightness_)
        : mellow(Wavetable::soft(hz), hz), bright(Wavetable::saw(hz), hz),
          brightness(std::clamp(brightness_, 0.0f, 1.0f)) {}
    float operator()(float envelope) {
        const float m = mellow(envelope);
        return m + (bright(envelope) - m) * (brightness * envelope);
    }
    void fill(float* out, const float* level, size_t n) {
        std::array<float, kControlBlock> m, b;
        mellow.fill(m.data(), level, n);
        bright.fill(b.data(), level, n);
        for (size_t k = 0; k < n; ++k) out[k] = m[k] + (b[k] - m[k]) * (brightness * level[k]);
    }
};

// Topology-preserving state-variable filter: low, band and high outputs from one input.
// Cheap to run, stable when retuned while running (sweeps are retuned every control block).
struct Svf {
    float low = 0, band = 0, high = 0;
    Svf() { tune(1000.0f, 0.707f); }
    Svf(float hz, float q) { tune(hz, q); }
    // Cheap enough to call every control block: tan from a Pade approximant (0.1% off at a
    // quarter of the sample rate, 3% at the 0.45 limit, where it only shifts the cutoff a little).
    void tune(float hz, float q) {
        const float x = kPi * std::min(hz, 0.45f * kRate) / kRate;
        const float x2 = x * x;
        g_ = x * (15.0f - x2) / (15.0f - 6.0f * x2);
        k_ = 1.0f / q;
        a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
        a2_ = g_ * a1_;
        a3_ = g_ * a2_;
    }
    void run(float x) {
        const float v3 = x - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        low = v2;
        band = v1;
        high = x - k_ * v1 - v2;
    }

private:
    float g_ = 0, k_ = 0, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// White noise through a filter, one output of it: a source for struck and shaped sounds.
enum class Pass { Low, Band, High };
template <Pass P>
struct FilteredNoise {
    Noise noise;
    Svf filter;
    float operator()(float = 0.0f) {
        filter.run(noise());
        if constexpr (P == Pass::Low)
            return filter.low;
        else if constexpr (P == Pass::Band)
            return filter.band;
        else
            return filter.high;
    }
};
// Its own generator is seeded from `seeder`, so each use sounds different yet repeats run to run.
template <Pass P>
FilteredNoise<P> filtered(Noise& seeder, Svf filter) {
    return {Noise(seeder.bits()), filter};
}

} // namespace engine::synth
