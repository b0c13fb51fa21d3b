#pragma once
#include "engine/image/Bitmap.h"
#include "game/effects/AnimationsUVLoader.h"

#include <memory>

namespace engine {
struct Material;
}

// The game's painted sprite sheets, one row of frames each, and their materials. A sheet's
// material shows one frame (its texture scale is a frame's size); the sheet's player moves the
// offset from frame to frame.
namespace SpriteSheets {
constexpr int flagFrames = 4, idleFrames = 4;

// A flag flying, `flagFrames` frames of its wave: stripes of `stripes` colours, 0 to 3.
engine::Bitmap paintFlag(int stripes);
// A coach in a tracksuit shifting his weight from foot to foot, `idleFrames` frames.
engine::Bitmap paintIdle();

// A material of its own (the offset is per material) on flag sheet `stripes`.
std::shared_ptr<engine::Material> flagMaterial(int stripes);
// A material of its own on the idle sheet; its sheet for AnimationManager.
std::shared_ptr<engine::Material> idleMaterial();
AnimationsUVLoader::Sheet idleSheet();
} // namespace SpriteSheets
