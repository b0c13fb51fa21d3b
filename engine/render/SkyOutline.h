#pragma once
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {

class Camera;

// Where the sky can show in the camera's picture: a convex polygon in normalised device
// coordinates (x right and y up, -1..1), corners counter-clockwise; empty when no sky is in view.
// The whole picture, unless walls close the view all round (a stadium's stands) and the eye is
// below their top: then every ray under the eye's level meets the ground or a wall, and only the
// picture above that level is left. A software rasteriser pays for every pixel a pass touches,
// hidden or not, so the sky's pass is kept to the pixels where it may be seen.
// wallTop: the walls' height above the ground; 0 for none, infinite where nothing under the
// horizon may be sky at any height (a ground drawn without depth).
std::vector<Vector2> skyOutline(const Camera& camera, float wallTop);

} // namespace engine
