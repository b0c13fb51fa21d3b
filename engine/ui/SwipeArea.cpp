/*
 * Passes the position of each press, drag and release straight to its own list of listeners,
 * keeping no state between them.
 */
#include "engine/ui/SwipeArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiCallbacks.h"

namespace engine {

void SwipeArea::pointerPressed(const PointerEvent& e) { callListeners(onPointerDown, *this, e.position); }

void SwipeArea::pointerDragged(const PointerEvent& e) { callListeners(onDrag, *this, e.position); }

void SwipeArea::pointerReleased(const PointerEvent& e) { callListeners(onPointerUp, *this, e.position); }

} // namespace engine
