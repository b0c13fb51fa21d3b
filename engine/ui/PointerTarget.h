#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {

// One step of a press as a control receives it, positions in reference pixels.
struct PointerEvent {
    int pointer = 0;
    Vector2 position;
    Vector2 pressPosition;
};

// A component that takes presses. The press goes to the first enabled one found from the
// object hit upwards, so a label or an icon inside a button presses the button.
// UiInput calls these; a target that is disabled or destroyed mid-press just loses the press.
class PointerTarget : public Behaviour {
public:
    ~PointerTarget() override;
    void OnDisable() override;

    // Routing
    virtual void pointerPressed(const PointerEvent&) {}
    // The press ended, wherever the pointer is; also when a scroll view took the press over.
    virtual void pointerReleased(const PointerEvent&) {}
    // Press and release on this target. Returns whether it acted on it.
    virtual bool pointerClicked(const PointerEvent&) { return false; }
    virtual void pointerDragged(const PointerEvent&) {}
    // Takes drags itself; otherwise a drag past the threshold goes to a scroll view above.
    virtual bool draggable() const { return false; }
    // Stops presses by its own rectangle, without a graphic (swipe areas).
    virtual bool catchesPresses() const { return false; }
};

} // namespace engine
