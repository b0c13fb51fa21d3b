#include "game/audio/SfxSynth.h"

#include "engine/audio/SynthTrack.h"

#include <initializer_list>
#include <utility>

namespace sounds {
using namespace engine::synth;

namespace {
// A decaying partial of a struck body.
struct Mode {
    float hz, amp, tau;
};
} // namespace

std::vector<float> ballRelease() {
    constexpr float kLength = 0.45f;
    Track t(kLength + 0.02f);
    struct Rush {
        Noise noise{101};
        Svf air, rumble{500.0f, 0.7f};
        float operator()() {
            const float n = noise();
            air.run(n);
            rumble.run(n);
            return air.band + 0.25f * rumble.low;
        }
    };
    // The band sweeps up as the ball nears and down as it passes; the level is a smooth bell.
    t.shaped(
        0.0, kLength,
        [](float x, Rush& rush) {
            const float pass = std::sin(kPi * std::pow(x, 0.8f));
            rush.air.tune(350.0f + 2300.0f * pass * pass, 1.4f);
            const float bell = std::sin(kPi * x);
            return bell * bell * (0.35f + 0.65f * pass);
        },
        Rush{});
    return t.finishOneShot(0.7f);
}

std::vector<float> batHit() {
    Track t(0.3f);
    Noise noise(202);
    const Wavetable& s = Wavetable::sine();
    // Willow: a bright knock around 1.2 kHz with inharmonic partials that die fast.
    constexpr Mode kModes[] = {
        {1220, 1.0f, 0.035f}, {1860, 0.55f, 0.025f}, {2710, 0.32f, 0.016f}, {3950, 0.2f, 0.01f}, {640, 0.35f, 0.05f},
    };
    uint32_t phase = 0;
    for (const Mode& m : kModes) t.hit(0.0, m.amp, 0.0004f, m.tau, Osc(s, m.hz, phase += 0x2F000000u));
    t.hit(0.0, 0.7f, 0.0003f, 0.004f, filtered<Pass::Band>(noise, Svf(3500.0f, 0.8f)));
    return t.finishOneShot(0.95f);
}

std::vector<float> ballBounce() {
    Track t(0.35f);
    Noise noise(303);
    t.hit(0.0, 1.0f, 0.002f, 0.06f, GlideOsc(Wavetable::sine(), 140.0f, 70.0f, 0.03f));
    t.hit(0.0, 0.6f, 0.001f, 0.03f, filtered<Pass::Low>(noise, Svf(350.0f, 0.7f)));
    t.hit(0.002, 0.12f, 0.003f, 0.045f, filtered<Pass::Band>(noise, Svf(2000.0f, 0.7f)));
    return t.finishOneShot(0.8f);
}

std::vector<float> uiClick() {
    Track t(0.06f);
    Noise noise(404);
    const Wavetable& s = Wavetable::sine();
    t.hit(0.0, 1.0f, 0.0003f, 0.006f, Osc(s, 2400.0f));
    t.hit(0.0, 0.4f, 0.0002f, 0.003f, Osc(s, 5200.0f));
    t.hit(0.0, 0.3f, 0.0002f, 0.002f, filtered<Pass::High>(noise, Svf(6000.0f, 0.7f)));
    return t.finishOneShot(0.6f);
}

std::vector<float> outHorn() {
    Track t(1.5f);
    // A G minor triad of detuned saws that bend up into pitch, through a brassy low-pass.
    constexpr float kChord[] = {196.0f, 233.1f, 293.7f};
    constexpr float kDetune[] = {0.996f, 1.004f};
    const Envelope env{0.02f, 0.3f, 0.9f, 0.08f};
    for (const auto& [start, gate] : {std::pair{0.0, 0.3}, std::pair{0.42, 0.9}})
        for (float hz : kChord)
            for (float d : kDetune)
                t.note(start, gate, 0.2f, env, GlideOsc(Wavetable::saw(hz * 1.01f), hz * d * 0.97f, hz * d, 0.015f));
    Svf tone(2600.0f, 0.9f);
    for (float& v : t.samples()) {
        tone.run(v);
        v = tone.low;
    }
    return t.finishOneShot(0.85f);
}

} // namespace sounds
