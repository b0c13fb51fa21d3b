#include "game/audio/CrowdSynth.h"

#include "engine/audio/SynthTrack.h"

#include <algorithm>

namespace sounds {
using namespace engine::synth;

namespace {
// Thousands of voices on one vowel: noise through two wide formant bands, with the first band's
// low output as the chest of the sound, darkened by a low-pass: a crowd heard from the middle
// of the ground.
struct CrowdVoice {
    Noise noise;
    Svf f1, f2, distance{2800.0f, 0.7f};
    float g1 = 1.0f, g2 = 0.7f, gBody = 0.3f;
    CrowdVoice(uint32_t seed, float hz1, float hz2) : noise(seed), f1(hz1, 1.1f), f2(hz2, 1.3f) {}
    void vowel(float hz1, float hz2) {
        f1.tune(hz1, 1.1f);
        f2.tune(hz2, 1.3f);
    }
    float operator()() {
        const float n = noise();
        f1.run(n);
        f2.run(n);
        distance.run(g1 * f1.band + gBody * f1.low + g2 * f2.band);
        return distance.low;
    }
};

// Hands clapping all over the ground: random strikes on a short decay, through a clap band.
struct Clapping {
    Noise noise;
    Svf band{1500.0f, 1.2f};
    float level = 0.0f, rate, keep = std::exp(-1.0f / (0.009f * kRate));
    Clapping(uint32_t seed, float clapsPerSecond) : noise(seed), rate(clapsPerSecond / kRate) {}
    float operator()() {
        if (noise.uniform(0.0f, 1.0f) < rate) level += noise.uniform(0.2f, 1.0f);
        level *= keep;
        band.run(noise());
        return level * band.band;
    }
};

// A slowly wandering value: random points `spacing` seconds apart, eased between. It repeats
// after `count` points, so a loop of that period joins up.
class Wobble {
public:
    Wobble(Noise& rng, float spacing, size_t count, float lo, float hi) : spacing_(spacing) {
        for (size_t i = 0; i < count; ++i) points_.push_back(rng.uniform(lo, hi));
    }
    float at(float seconds) const {
        const float pos = seconds / spacing_;
        const float whole = std::floor(pos);
        const size_t n = points_.size();
        const size_t i = static_cast<size_t>(whole) % n;
        const float f = pos - whole;
        const float ease = f * f * (3.0f - 2.0f * f);
        return points_[i] + (points_[(i + 1) % n] - points_[i]) * ease;
    }

private:
    float spacing_;
    std::vector<float> points_;
};

float smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

// A rising whistle from someone in the stands.
void whistle(Track& t, double start, float hz, float amp) {
    t.note(start, 0.35, amp, Envelope{0.04f, 0.3f, 0.8f, 0.15f}, GlideOsc(Wavetable::sine(), hz * 0.8f, hz, 0.12f));
}

// The shape shared by cheers and the roar: swell, a lively hold, a long fall to silence.
struct Swell {
    float rise, holdUntil; // fractions of the length
    float operator()(float x) const {
        const float up = smooth(x / rise);
        const float down = x < holdUntil ? 1.0f : 1.0f - smooth((x - holdUntil) / (1.0f - holdUntil));
        return up * down;
    }
};
} // namespace

std::vector<float> crowdCheer(int variant) {
    constexpr float kLength = 3.0f;
    const uint32_t seed = 500u + static_cast<uint32_t>(variant) * 31u;
    Noise rng(seed);
    Track t(kLength);
    // Variants lean to different vowels: "ah", "yeah", "oh".
    constexpr float kVowels[kCheerVariants][2] = {{750, 1200}, {620, 1750}, {520, 950}};
    const auto& v = kVowels[std::clamp(variant, 0, kCheerVariants - 1)];
    const Wobble lively(rng, 0.17f, 24, 0.75f, 1.0f);
    const Swell swell{0.12f + 0.04f * static_cast<float>(variant), 0.45f};
    t.shaped(
        0.0, kLength,
        [&](float x, CrowdVoice& crowd) {
            crowd.vowel(v[0] * (0.85f + 0.15f * smooth(x * 8.0f)), v[1]);
            return swell(x) * lively.at(x * kLength);
        },
        CrowdVoice(seed + 1, v[0], v[1]));
    t.shaped(
        0.0, kLength, [&](float x, Clapping&) { return 0.5f * swell(x); }, Clapping(seed + 2, 55.0f));
    for (int i = 0; i < 1 + variant % 2; ++i)
        whistle(t, rng.uniform(0.3f, 1.2f), rng.uniform(2100.0f, 2900.0f), 0.035f);
    return t.finishOneShot(0.8f);
}

std::vector<float> crowdRoar() {
    constexpr float kLength = 4.2f;
    Noise rng(666);
    Track t(kLength);
    CrowdVoice roar(667, 600, 1100);
    roar.gBody = 0.45f;
    const Wobble lively(rng, 0.15f, 32, 0.8f, 1.0f);
    const Swell swell{0.05f, 0.5f};
    // "Wooo" opening into "aaah" as the ball sails.
    t.shaped(
        0.0, kLength,
        [&](float x, CrowdVoice& crowd) {
            const float open = smooth(x * 3.0f);
            crowd.vowel(420.0f + 330.0f * open, 800.0f + 450.0f * open);
            return swell(x) * lively.at(x * kLength);
        },
        roar);
    t.shaped(
        0.0, kLength, [&](float x, Clapping&) { return 0.6f * swell(x); }, Clapping(668, 110.0f));
    for (int i = 0; i < 3; ++i) whistle(t, rng.uniform(0.2f, 1.6f), rng.uniform(2000.0f, 3000.0f), 0.04f);
    return t.finishOneShot(0.9f);
}

std::vector<float> matchAmbience() {
    constexpr float kLoop = 10.0f, kOverlap = 0.5f;
    Noise rng(900);
    // The murmur goes on past the end and is cross-faded into the start; its modulation repeats
    // with the loop, so both sides of the seam move alike.
    Track murmur(kLoop, kOverlap);
    CrowdVoice murmurVoice(901, 450, 1100);
    murmurVoice.distance.tune(1800.0f, 0.7f); // further off than a cheer
    const Wobble swell(rng, kLoop / 8.0f, 8, 0.7f, 1.0f);
    const Wobble chatter(rng, kLoop / 56.0f, 56, 0.8f, 1.0f);
    const Wobble vowel(rng, kLoop / 24.0f, 24, 900.0f, 1400.0f);
    murmur.shaped(
        0.0, kLoop + kOverlap,
        [&](float x, CrowdVoice& crowd) {
            const float s = x * (kLoop + kOverlap);
            crowd.vowel(450.0f, vowel.at(s));
            return swell.at(s) * chatter.at(s);
        },
        murmurVoice);
    murmur.crossfadeTail();

    // Scattered claps, a distant "ooh" and a whistle; their tails fold over the seam.
    Track events(kLoop, 1.5f);
    Noise hands(902);
    for (int i = 0; i < 14; ++i) {
        const double at = rng.uniform(0.0f, kLoop);
        const float amp = rng.uniform(0.05f, 0.12f);
        events.hit(at, amp, 0.001f, 0.012f, filtered<Pass::Band>(hands, Svf(rng.uniform(1100.0f, 1900.0f), 1.3f)));
    }
    const double oohAt = rng.uniform(2.0f, 7.0f);
    events.shaped(
        oohAt, 1.6, [](float x, CrowdVoice&) { return 0.5f * std::sin(kPi * x) * std::sin(kPi * x); },
        CrowdVoice(903, 400, 800));
    whistle(events, rng.uniform(0.5f, 9.0f), 2600.0f, 0.02f);
    events.foldTail();
    events.mix(murmur, 1.0f);
    return events.finishLoop(0.6f);
}

} // namespace sounds
