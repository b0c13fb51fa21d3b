#pragma once
#include "engine/audio/SynthTrack.h"

#include <vector>

namespace engine::synth {

// Drum and percussion hits added into a track at `start` seconds. Like a drum machine, each
// drum is one recorded stroke (made once, on first use) placed at every hit, so a busy
// pattern costs no more than copying.
void kick(Track& t, double start, float amp);
void clap(Track& t, double start, float amp);
void hat(Track& t, double start, float amp, bool open);
void crash(Track& t, double start, float amp);

// One kettle-drum stroke at `hz`, its ring decaying with time constant `ring` seconds: made per
// pitch, then placed with Track::paste.
std::vector<float> timpaniStroke(float hz, float ring);

} // namespace engine::synth
