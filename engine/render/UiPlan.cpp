/*
 * Turns the visible UI into one list of triangles, cut into batches that share a texture and a
 * clip. build() empties the plan and visits the nodes in the order the canvases report them; the
 * node's kind of graphic decides how it is broken up, and every path ends in triangle(). That
 * order is kept, so only neighbouring triangles can join a batch.
 */
#include "engine/render/UiPlan.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kHuge = 1e30f;

// A left edge below -1e30 or a width above 1e30 marks a clip as unlimited, and its triangles go
// into unclipped batches.
bool coversEverything(const Rect& clip) { return clip.x < -kHuge || clip.width > kHuge; }

// Clamping comes first because 1.2 would give 306 and wrap to 50 in eight bits; 0.5 gives 128.
uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Where a block of `w` x `h` sits inside `r` for the alignment.
Vector2 aligned(const Rect& r, float w, float h, Text::Alignment a) {
    // Alignments run row by row from the upper left: 5 is row 1, column 2, the middle right. As y
    // grows upwards, the upper row hangs from yMax.
    const int i = static_cast<int>(a);
    const int column = i % 3, row = i / 3; // row 0 upper, 2 lower
    float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
    float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    return {x, y};
}

// Lives for one build() and borrows all it points to. The caret's text becomes known when the
// focused field is visited, so that field has to be visited no later than its text.
struct Builder {
    UiPlan& plan;
    const Viewport& viewport;
    UiTextSource* textSource;
    bool caretVisible;
    const Text* caretText = nullptr; // the text of the focused field

    void triangle(const Texture* texture, const Rect& clip, const QuadVertex& a, const QuadVertex& b,
                  const QuadVertex& c) {
        // A new batch starts at the current end of the vertices, so it must be opened before they
        // are appended. Clips are compared only when clipping applies.
        bool clipped = !coversEverything(clip);
        if (plan.batches.empty() || plan.batches.back().texture != texture || plan.batches.back().clipped != clipped ||
            (clipped && !(plan.batches.back().clip == clip)))
            plan.batches.push_back({texture, clip, clipped, plan.vertices.size(), 0});
        plan.vertices.insert(plan.vertices.end(), {a, b, c});
        plan.batches.back().count += 3;
    }
    QuadVertex corner(Vector2 p, Vector2 uv, const Color& c) const {
        return {p.x, p.y, 0, uv.x, uv.y, byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    void quad(const Texture* texture, const Rect& clip, const Rect& r, const Color& c) {
        QuadVertex a = corner(r.min(), {0, 0}, c), b = corner({r.xMax(), r.y}, {1, 0}, c);
        QuadVertex d = corner(r.max(), {1, 1}, c), e = corner({r.x, r.yMax()}, {0, 1}, c);
        triangle(texture, clip, a, b, d);
        triangle(texture, clip, a, d, e);
    }

    void image(const Image& img, const UiNode& node) {
        Color c = img.drawColor(node.alpha);
        if (c.a <= 0.0f) return;
        Rect r = img.drawRect(node.rect);
        // This also guards the divisions by width and height in the fill path.
        if (r.width <= 0 || r.height <= 0) return;
        const Texture* tex = img.sprite.get();
        ++plan.elements;
        if (img.fillMethod == Image::FillMethod::None) {
            quad(tex, node.clip, r, c);
            return;
        }
        // A fan from the first corner covers the straight strips and the radial wedge alike.
        std::vector<Vector2> poly = img.fillPolygon(r);
        // The uv follows the point's place in the whole rectangle, so a partial fill cuts the
        // picture instead of squeezing it: a quarter of the way across gives u = 0.25.
        auto at = [&](Vector2 p) { return corner(p, {(p.x - r.x) / r.width, (p.y - r.y) / r.height}, c); };
        // Five points give three triangles; fewer than three give none, and i + 1 avoids
        // subtracting from an unsigned size of 0.
        for (size_t i = 1; i + 1 < poly.size(); ++i)
            triangle(tex, node.clip, at(poly[0]), at(poly[i]), at(poly[i + 1]));
    }

    void shape(const Shape& s, const UiNode& node) {
        const Color tintWith = s.drawColor(node.alpha);
        if (tintWith.a <= 0.0f) return;
        ++plan.elements;
        for (const Shape::Triangle& t : s.inRect(node.rect, tintWith))
            triangle(nullptr, node.clip, corner(t.a, {0, 0}, t.color), corner(t.b, {0, 0}, t.color),
                     corner(t.c, {0, 0}, t.color));
    }

    void text(const Text& t, const UiNode& node) {
        Color c = t.drawColor(node.alpha);
        const bool caret = &t == caretText;
        // An empty text goes on when it holds the caret, or an empty focused field would show
        // none.
        if ((t.text.empty() && !caret) || c.a <= 0.0f) return;
        ++plan.elements;
        // Counted before this test, so the number of elements is the same with or without a text
        // source.
        if (!textSource) return;
        const float s = viewport.scale;
        // Glyphs are made at window pixels: font size 20 at scale 1.5 is rasterised at 30.
        const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(t.fontSize) * s)));
        // A scaled text (a banner popping in) is laid out at its unscaled size and drawn as one
        // stretched picture, so its lines never re-wrap while the scale animates.
        const float sx = std::abs(node.frame.scale.x), sy = std::abs(node.frame.scale.y);
        const float layoutWidth = std::abs(node.frame.size.x);
        // Kept at 1 or more because 0 means no wrapping.
        const int wrap = t.wrap ? std::max(1, static_cast<int>(std::floor(layoutWidth * s))) : 0;
        UiTextSource::Raster r = t.text.empty() ? UiTextSource::Raster{} : textSource->raster(t, px, wrap);
        // Back from window pixels to UI units: 90 pixels at scale 1.5, stretched by 2, are 120
        // units wide.
        float w = r.width / s * sx, h = r.height / s * sy;
        // With no raster, one line's height stands in so that the alignment can place the caret.
        if (caret && r.height <= 0) h = static_cast<float>(t.fontSize) * 1.17f * sy;
        Vector2 at = aligned(node.rect, w, h, t.alignment);
        // Whole window pixels keep the glyphs sharp.
        at = {std::round(at.x * s) / s, std::round(at.y * s) / s};
        if (r.texture) quad(r.texture, node.clip, {at.x, at.y, w, h}, c);
        if (caret && caretVisible) {
            float lineHeight = static_cast<float>(t.fontSize) * 1.17f;
            float x = at.x + (r.height > 0 ? r.lastLineWidth / s : 0.0f);
            // At font size 20 the line is 23.4 high, so the caret is 18.72 tall and starts 2.34
            // up. At scale 0.5 its width is 3 units, which is 1.5 window pixels.
            quad(nullptr, node.clip, {x + 1.0f, at.y + lineHeight * 0.1f, std::max(2.0f, 1.5f / s), lineHeight * 0.8f},
                 c);
        }
    }

    void visit(const UiNode& node) {
        if (auto* field = node.object->GetComponent<InputField>(); field && field->isFocused())
            caretText = field->textComponent;
        if (!node.graphic) return;
        if (auto* img = dynamic_cast<const Image*>(node.graphic))
            image(*img, node);
        else if (auto* txt = dynamic_cast<const Text*>(node.graphic))
            text(*txt, node);
        else if (auto* drawing = dynamic_cast<const Shape*>(node.graphic))
            shape(*drawing, node);
    }
};
} // namespace

void UiPlan::build(const Viewport& viewport, UiTextSource* text, bool caretVisible) {
    // Clearing keeps the vectors' memory for the next build.
    vertices.clear();
    batches.clear();
    elements = 0;
    Builder b{*this, viewport, text, caretVisible};
    Canvas::forEachVisibleAll([&b](const UiNode& node) { b.visit(node); });
}

} // namespace engine
