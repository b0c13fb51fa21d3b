#pragma once
#include <vector>

namespace sounds {

// Music and fanfares, mono at engine::synth::kRate, scaled below full scale.
std::vector<float> fourSting(); // brass arpeggio, about 1.2 s
std::vector<float> sixSting(); // a bigger fanfare with a cymbal, about 2 s
std::vector<float> cheerleaderTune(); // upbeat melody over a beat, about 4 s
std::vector<float> menuMusic(); // 8 bars at 128 bpm, 15 s, loops seamlessly
// A short anthem, about 6 s: its key, metre, tempo, opening motif and the rest of its melody
// follow from the team number alone, so every team keeps its own tune from run to run.
std::vector<float> anthem(int team);

} // namespace sounds
