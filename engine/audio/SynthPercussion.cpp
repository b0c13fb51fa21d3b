/*
 * Builds each drum from decaying hits rendered into a temporary Track, with fixed noise seeds so
 * it repeats from run to run. The first kick, clap, hat or crash renders its stroke into a
 * function-local static; later calls only paste it into the caller's track. timpaniStroke keeps
 * just its wavetable and renders anew on each call.
 */
#include "engine/audio/SynthPercussion.h"

namespace engine::synth {

namespace {
// Renders one stroke of `seconds` (the hit functions stop by themselves once 80 dB down).
template <class Strike>
std::vector<float> stroke(float seconds, Strike strike) {
    // No tail is reserved, so a hit running past `seconds` is cut off: the lengths below cover the
    // attack plus 9.2 time constants.
    Track t(seconds);
    strike(t);
    return std::move(t.samples());
}

const std::vector<float>& kickStroke() {
    static const std::vector<float> s = stroke(0.85f, [](Track& t) {
        Noise noise(1);
        t.hit(0.0, 1.0f, 0.001f, 0.09f, GlideOsc(Wavetable::sine(), 150.0f, 48.0f, 0.03f));
        t.hit(0.0, 0.15f, 0.0005f, 0.004f, filtered<Pass::Low>(noise, Svf(3000.0f, 0.7f)));
    });
    return s;
}

const std::vector<float>& clapStroke() {
    // A few hands a hair apart, then the room.
    static const std::vector<float> s = stroke(0.5f, [](Track& t) {
        Noise noise(3);
        const Svf hand(1300.0f, 1.4f);
        // Each filtered() call draws a new seed from `noise`, so the bursts at 0, 11 and 22 ms
        // differ.
        for (int i = 0; i < 3; ++i) t.hit(0.011 * i, 1.2f, 0.0008f, 0.005f, filtered<Pass::Band>(noise, hand));
        t.hit(0.033, 2.0f, 0.001f, 0.045f, filtered<Pass::Band>(noise, hand));
    });
    return s;
}

const std::vector<float>& hatStroke(bool open) {
    // Both strokes are rendered on the first call, whichever one is asked for.
    static const std::vector<float> closed = stroke(0.21f, [](Track& t) {
        Noise noise(4);
        t.hit(0.0, 1.0f, 0.0005f, 0.022f, filtered<Pass::High>(noise, Svf(7000.0f, 0.7f)));
    });
    static const std::vector<float> wide = stroke(0.85f, [](Track& t) {
        Noise noise(5);
        t.hit(0.0, 1.0f, 0.0005f, 0.09f, filtered<Pass::High>(noise, Svf(7000.0f, 0.7f)));
    });
    return open ? wide : closed;
}

const std::vector<float>& crashStroke() {
    static const std::vector<float> s = stroke(3.0f, [](Track& t) {
        auto cymbal = [n = Noise(6), shimmer = Svf(5200.0f, 0.6f), ring = Svf(8200.0f, 2.0f)](float) mutable {
            const float x = n();
            shimmer.run(x);
            ring.run(x);
            return shimmer.high + 0.5f * ring.band;
        };
        t.hit(0.0, 1.0f, 0.002f, 0.32f, cymbal);
    });
    return s;
}
} // namespace

void kick(Track& t, double start, float amp) { t.paste(kickStroke(), start, amp); }
void clap(Track& t, double start, float amp) { t.paste(clapStroke(), start, amp); }
void hat(Track& t, double start, float amp, bool open) { t.paste(hatStroke(open), start, amp); }
void crash(Track& t, double start, float amp) { t.paste(crashStroke(), start, amp); }

std::vector<float> timpaniStroke(float hz, float ring) {
    // The drum's partials near 1, 1.5 and 2 times its pitch are harmonics of half of it.
    static const Wavetable kettle = [] {
        // The table runs at hz / 2, so entries 2 to 4 sound at 100, 150 and 200 Hz for hz = 100;
        // entry 1 stays silent.
        const float partials[] = {0.0f, 1.0f, 0.35f, 0.18f};
        return Wavetable::partials(partials);
    }();
    return stroke(9.2f * ring + 0.01f, [&](Track& t) {
        // The fraction is dropped, so 100.2 and 100.7 Hz get the same noise.
        Noise noise(static_cast<uint32_t>(hz));
        t.hit(0.0, 1.0f, 0.004f, ring, GlideOsc(kettle, hz * 0.52f, hz * 0.5f, 0.06f));
        t.hit(0.0, 0.4f, 0.002f, 0.02f, filtered<Pass::Low>(noise, Svf(300.0f, 0.8f)));
    });
}

} // namespace engine::synth
