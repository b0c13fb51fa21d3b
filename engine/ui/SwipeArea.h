#pragma once
#include "engine/ui/PointerTarget.h"

#include <functional>
#include <vector>

namespace engine {

// A rectangle that takes presses by itself (no graphic needed) and reports where the finger
// went down, moved and came up, in reference pixels. The up is reported wherever the finger
// leaves the glass. Controls drawn over it keep their presses.
class SwipeArea : public PointerTarget {
public:
    std::vector<std::function<void(Vector2)>> onPointerDown;
    std::vector<std::function<void(Vector2)>> onDrag;
    std::vector<std::function<void(Vector2)>> onPointerUp;

    // Routing
    void pointerPressed(const PointerEvent& e) override;
    void pointerDragged(const PointerEvent& e) override;
    void pointerReleased(const PointerEvent& e) override;
    bool draggable() const override { return true; }
    bool catchesPresses() const override { return true; }
};

} // namespace engine
