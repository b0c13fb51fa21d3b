/*
 * Holds an on/off state and keeps the check mark in step with it; a click goes through setIsOn,
 * which calls the listeners only when the state really changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiCallbacks.h"

namespace engine {

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showCheckmark();
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    callListeners(onValueChanged, *this, on);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    showCheckmark();
}

bool Toggle::pointerClicked(const PointerEvent&) {
    // False tells the router that nothing happened, so the click is not counted.
    if (!IsInteractable()) return false;
    setIsOn(!isOn_);
    return true;
}

void Toggle::showCheckmark() {
    if (checkmark) checkmark->setEnabled(isOn_);
}

} // namespace engine
