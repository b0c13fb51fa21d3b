#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

class RectTransform;

// Something the UI draws: an Image or a Text. Drawn while its object is active and it is
// enabled; presses stop at it when raycastTarget is set.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    // Multiplies the colour; written by the control that uses this graphic (button tint).
    Color tint = Color::white();
    bool raycastTarget = true;

    // What to draw with: colour times tint, alpha times `groupAlpha` (UiNode::alpha).
    Color drawColor(float groupAlpha = 1.0f) const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * groupAlpha};
    }
    RectTransform& rectTransform() const;
};

} // namespace engine
