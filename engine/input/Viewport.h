#pragma once
#include "engine/core/Vector3.h"

#include <algorithm>

namespace engine {

// Where the 16:9 reference screen (1920x1080, the space of every UI rectangle and pointer
// position) sits inside a window of any shape: scaled to fit and centred, with bars on the sides
// or above and below. Window pixels count from the top-left corner, y down (as SDL reports them);
// reference pixels from the bottom-left corner, y up. The input and the renderer share this.
struct Viewport {
    static constexpr float referenceWidth = 1920.0f;
    static constexpr float referenceHeight = 1080.0f;

    // The picture, in window pixels from the top-left corner.
    float x = 0, y = 0;
    float width = referenceWidth, height = referenceHeight;
    float scale = 1.0f; // window pixels per reference pixel

    static Viewport fit(float windowWidth, float windowHeight) {
        // A minimised window reports 0x0: keep the mapping finite.
        windowWidth = std::max(windowWidth, 1.0f);
        windowHeight = std::max(windowHeight, 1.0f);
        Viewport v;
        v.scale = std::min(windowWidth / referenceWidth, windowHeight / referenceHeight);
        v.width = referenceWidth * v.scale;
        v.height = referenceHeight * v.scale;
        v.x = (windowWidth - v.width) * 0.5f;
        v.y = (windowHeight - v.height) * 0.5f;
        return v;
    }

    // Points on the bars map outside 0..1920 x 0..1080.
    Vector2 windowToReference(Vector2 window) const {
        return {(window.x - x) / scale, referenceHeight - (window.y - y) / scale};
    }
    Vector2 referenceToWindow(Vector2 reference) const {
        return {x + reference.x * scale, y + (referenceHeight - reference.y) * scale};
    }
};

} // namespace engine
