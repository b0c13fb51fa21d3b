#pragma once
#include <vector>

namespace sounds {

// The crowd, mono at engine::synth::kRate, scaled below full scale.
inline constexpr int kCheerVariants = 3;
std::vector<float> crowdCheer(int variant); // a swell of cheering, about 3 s; variants 0..2 differ
std::vector<float> crowdRoar(); // the bigger roar for a six, about 4 s
std::vector<float> matchAmbience(); // crowd murmur, 10 s, loops seamlessly

} // namespace sounds
