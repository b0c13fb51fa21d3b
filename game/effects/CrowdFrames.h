#pragma once
#include "engine/image/Bitmap.h"

#include <memory>
#include <vector>

namespace engine {
class Texture;
}

// The moving crowd: pictures of a stadium's stands with the spectators a little higher or lower,
// shown in turn by the crowd's texture switcher. Named "crowdframe/<stadium>/<frame>".
namespace CrowdFrames {
constexpr int frameCount = 3;
// Stadium `stadium`'s stands with the spectators lifted by `lift` pixels.
engine::Bitmap paint(int stadium, int lift);
// The frames of stadium `stadium`, the still picture first.
std::vector<std::shared_ptr<engine::Texture>> of(int stadium);
// Registers the generator (once).
void install();
} // namespace CrowdFrames
