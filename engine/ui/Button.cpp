/*
 * Passes a click to the onClick listeners, or returns false without calling them when the button
 * is not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiCallbacks.h"

namespace engine {

bool Button::pointerClicked(const PointerEvent&) {
    if (!IsInteractable()) return false;
    callListeners(onClick, *this);
    return true;
}

} // namespace engine
