#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/image/Texture.h"

#include <memory>
#include <string>

namespace engine {

// Surface of a mesh. Shared between renderers: changing a kit material re-dresses every figure
// that wears it. Shading: (texture x colour) lit by the sun and the ambient light, plus emission.
struct Material {
    std::string name;
    Color color = Color::white();
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};
    Color emissionColor = Color::black();
    // Blended over what is behind it, drawn after every opaque surface (glass, nets, haze).
    bool transparent = false;
    // Both sides drawn (flags, sheets seen from behind).
    bool doubleSided = false;
    // A flat piece laid on an opaque surface (the pitch on the grass): the border of its texture
    // square fades into the surface below over a pixel on the screen, so its edges do not
    // stair-step. Drawn blended, right after the opaque surfaces and before the shadows.
    bool softEdges = false;
    // The scene's ground, a plane under everything else (a playing field): drawn first and
    // without the depth buffer, which spares a software rasteriser the depth work on most of the
    // picture. What is drawn after it covers it; what dips below it shows through, and the sky is
    // kept above the horizon, where no ground can be.
    bool ground = false;

    explicit Material(std::string n = {}) : name(std::move(n)) {}
};

} // namespace engine
