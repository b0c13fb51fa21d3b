/*
 * Builds single-cycle wavetables by adding sine partials, and picks the one that suits a note's
 * pitch. Wavetable::partials does the summing for every shape except the sine, which it reads as
 * its source. Saw, square and soft waves each have a set of tables of rising richness, while the
 * bass and the triads have fixed ones. Tables are built on first use and then shared as constant
 * references.
 */
#include "engine/audio/SynthDsp.h"

#include <algorithm>
#include <vector>

namespace engine::synth {

namespace {
// Band-limited tables for 1, 2, 4 ... 64 partials; a note uses the richest that stays below Nyquist.
constexpr int kLevels = 7;
using Levels = std::array<Wavetable, kLevels>;

// Level l holds 2^l partials, with amplitude(h) giving the strength of partial h, counted from 1.
template <class Amplitude>
Levels buildLevels(Amplitude amplitude) {
    Levels levels;
    for (int l = 0; l < kLevels; ++l) {
        std::vector<float> amps(static_cast<size_t>(1) << l);
        for (size_t h = 1; h <= amps.size(); ++h) amps[h - 1] = amplitude(static_cast<int>(h));
        levels[static_cast<size_t>(l)] = Wavetable::partials(amps);
    }
    return levels;
}

// Room is how many partials of maxHz fit below half the sample rate. With room for 10, the loop
// passes 2, 4 and 8 and stops at 16, giving level 3 with 8 partials. With room below 2 it stays at
// the pure sine. The floor of 1 Hz avoids dividing by zero.
const Wavetable& pick(const Levels& levels, float maxHz) {
    const float room = 0.5f * kRate / std::max(maxHz, 1.0f);
    int l = 0;
    while (l + 1 < kLevels && static_cast<float>(1 << (l + 1)) <= room) ++l;
    return levels[static_cast<size_t>(l)];
}
} // namespace

Wavetable Wavetable::partials(std::span<const float> amplitudes) {
    const Wavetable& s = sine();
    Wavetable w;
    for (size_t h = 1; h <= amplitudes.size(); ++h) {
        const float a = amplitudes[h - 1];
        if (a == 0.0f) continue;
        // Partial h walks the sine table in strides of h, so it completes h cycles in one table.
        // The mask wraps the index, which works only while kSize is a power of two.
        for (size_t i = 0; i < kSize; ++i) w.t_[i] += a * s.t_[(i * h) & (kSize - 1)];
    }
    float peak = 0.0f;
    for (size_t i = 0; i < kSize; ++i) peak = std::max(peak, std::fabs(w.t_[i]));
    // Scales the peak to 1 however many partials were added; a table of zeros is left alone to
    // avoid dividing by zero.
    if (peak > 0.0f)
        for (size_t i = 0; i < kSize; ++i) w.t_[i] /= peak;
    // The extra last entry repeats the first, so a reader blending entries i and i + 1 needs no
    // wrap at the end. It must be set after the scaling, which does not touch it.
    w.t_[kSize] = w.t_[0];
    return w;
}

const Wavetable& Wavetable::sine() {
    static const Wavetable table = [] {
        Wavetable w;
        for (size_t i = 0; i <= kSize; ++i)
            w.t_[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * static_cast<double>(i) / kSize));
        // The computed sine of a full turn is not exactly 0, so the first entry is copied to close
        // the cycle precisely.
        w.t_[kSize] = w.t_[0];
        return w;
    }();
    return table;
}

const Wavetable& Wavetable::saw(float maxHz) {
    static const Levels levels = buildLevels([](int h) { return 1.0f / static_cast<float>(h); });
    return pick(levels, maxHz);
}

const Wavetable& Wavetable::square(float maxHz) {
    // Even partials are zero, so levels 0 and 1 hold the same plain sine.
    static const Levels levels = buildLevels([](int h) { return h % 2 ? 1.0f / static_cast<float>(h) : 0.0f; });
    return pick(levels, maxHz);
}

const Wavetable& Wavetable::soft(float maxHz) {
    static const Levels levels = buildLevels([](int h) { return 1.0f / static_cast<float>(h * h); });
    return pick(levels, maxHz);
}

const Wavetable& Wavetable::bass() {
    static const Wavetable table = [] {
        const float amps[] = {1.0f, 0.45f, 0.2f};
        return partials(amps);
    }();
    return table;
}

namespace {
// Partial numbers of each triad's notes, lowest first, for root position and two inversions.
constexpr int kTriadRatios[3][3][3] = {
    {{4, 5, 6}, {5, 6, 8}, {3, 4, 5}}, // major
    {{10, 12, 15}, {12, 15, 20}, {15, 20, 24}}, // minor
    {{5, 6, 7}, {6, 7, 10}, {7, 10, 12}}, // diminished (septimal: close enough, and periodic)
};

const int* triadRatios(Wavetable::Triad quality, int inversion) {
    return kTriadRatios[static_cast<int>(quality)][std::clamp(inversion, 0, 2)];
}
} // namespace

// One table cycle holds the whole chord, each note being a partial of a shared lower fundamental.
// Play it at triadFundamental, not at the pitch of a chord note. Inversions outside 0 to 2 are
// clamped.
const Wavetable& Wavetable::triad(Triad quality, int inversion) {
    static const std::array<std::array<Wavetable, 3>, 3> tables = [] {
        std::array<std::array<Wavetable, 3>, 3> t;
        for (int q = 0; q < 3; ++q)
            for (int inv = 0; inv < 3; ++inv) {
                const int* r = triadRatios(static_cast<Triad>(q), inv);
                // Four harmonics per note reach at most partial r[2] * 4, which is 24 for 4:5:6.
                std::vector<float> amps(static_cast<size_t>(r[2]) * 4, 0.0f);
                for (int note = 0; note < 3; ++note)
                    for (int h = 1; h <= 4; ++h)
                        amps[static_cast<size_t>(r[note] * h - 1)] += 1.0f / static_cast<float>(h * h);
                t[static_cast<size_t>(q)][static_cast<size_t>(inv)] = partials(amps);
            }
        return t;
    }();
    return tables[static_cast<size_t>(quality)][static_cast<size_t>(std::clamp(inversion, 0, 2))];
}

// The lowest note is partial r[0] of the table, so a 4:5:6 chord starting at 200 Hz needs 50 Hz,
// which puts the other notes at 250 and 300 Hz.
float Wavetable::triadFundamental(Triad quality, int inversion, float lowestHz) {
    return lowestHz / static_cast<float>(triadRatios(quality, inversion)[0]);
}

} // namespace engine::synth
