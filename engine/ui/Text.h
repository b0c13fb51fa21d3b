#pragma once
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A label. Font size is in reference pixels; lines wrap at the rectangle's width when wrap is
// set. Presses pass through text unless raycastTarget is switched on.
class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    std::string text;
    int fontSize = 36;
    Alignment alignment = Alignment::MiddleCenter;
    bool bold = false;
    bool wrap = true;

    Text() { raycastTarget = false; }
};

} // namespace engine
