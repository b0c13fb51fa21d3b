#pragma once
#include "engine/image/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

#include <memory>
#include <vector>

namespace engine {

// A coloured rectangle, optionally showing a sprite, optionally only partly filled (bars,
// timers, radial meters).
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    // Where the fill starts: Left or Right for horizontal, Bottom or Top for vertical, any side
    // for radial (the sweep starts at the middle of that side).
    enum class Origin { Bottom, Right, Top, Left };

    std::shared_ptr<Texture> sprite; // none: a plain colour
    FillMethod fillMethod = FillMethod::None;
    Origin fillOrigin = Origin::Left;
    float fillAmount = 1.0f; // 0..1
    bool fillClockwise = true; // radial only
    bool preserveAspect = false; // fit the sprite inside the rectangle, centred

    // Where the picture goes inside `rect` (its resolved rectangle), keeping the sprite's aspect
    // when asked to.
    Rect drawRect(const Rect& rect) const;
    // Outline of the filled part of `rect`, counter-clockwise. Straight fills give the four
    // corners of the filled strip; radial fills give a fan, the centre first. Empty when nothing
    // is filled. Texture coordinates follow from the position inside `rect`.
    std::vector<Vector2> fillPolygon(const Rect& rect) const;
};

} // namespace engine
