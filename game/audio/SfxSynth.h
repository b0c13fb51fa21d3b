#pragma once
#include <vector>

namespace sounds {

// Short effects, mono at engine::synth::kRate, scaled below full scale.
std::vector<float> ballRelease(); // a whoosh past the ear, 0.45 s
std::vector<float> batHit(); // a sharp wooden knock, 0.3 s
std::vector<float> ballBounce(); // a thud on turf, 0.35 s
std::vector<float> uiClick(); // a soft tick, 60 ms
std::vector<float> outHorn(); // two blasts of a stadium horn, 1.5 s

} // namespace sounds
