#pragma once
#include <memory>

namespace engine {
struct Material;
class Mesh;
} // namespace engine

// What the practice net is made of: a square-mesh netting picture (lines on clear, tiled) and
// panels of it that hang a little slack, so that scaling a panel along its face's normal pushes
// its middle out while its edges stay on the frame.
namespace Netting {
// The netting material, shared by every panel: see-through between the cords, both sides drawn.
std::shared_ptr<engine::Material> material();
// A panel `width` by `height` in its x-y plane, facing +z. Its middle stands 1 out along z and
// its edges at 0; the cords repeat every `cell` metres.
std::shared_ptr<engine::Mesh> panel(float width, float height, float cell);
// The depth of a panel at (u, v) across it, both 0 to 1: 1 in the middle, 0 on the frame.
float slack(float u, float v);
} // namespace Netting
