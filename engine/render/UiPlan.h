#pragma once
#include "engine/input/Viewport.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <vector>

namespace engine {

class Text;
class Texture;

// A corner of a textured, coloured triangle: UI quads, text, blob shadows.
struct QuadVertex {
    float x, y, z;
    float u, v;
    uint8_t r, g, b, a;
};

// Turns texts into pictures for the UI: white glyphs whose coverage is in alpha, so the vertex
// colour tints them.
class UiTextSource {
public:
    struct Raster {
        const Texture* texture = nullptr; // nullptr: nothing to draw
        float width = 0, height = 0; // window pixels
        float lastLineWidth = 0; // where a caret after the text goes
    };
    virtual ~UiTextSource() = default;
    // `pixelSize` and `wrapWidth` (0: no wrapping) in window pixels.
    virtual Raster raster(const Text& text, int pixelSize, int wrapWidth) = 0;
};

// The UI of one frame as triangles in reference pixels, in the canvases' draw order, cut into
// batches that share a texture and a clip rectangle. Built without a graphics API; texts need a
// text source (without one they are counted, not drawn).
struct UiPlan {
    struct Batch {
        const Texture* texture; // nullptr: plain colour
        Rect clip;
        bool clipped;
        size_t first, count; // vertices
    };
    std::vector<QuadVertex> vertices;
    std::vector<Batch> batches;
    int elements = 0; // images and texts drawn

    // `viewport` sizes texts to the window's pixels; `caretVisible` is the blink phase.
    void build(const Viewport& viewport, UiTextSource* text, bool caretVisible);
};

} // namespace engine
