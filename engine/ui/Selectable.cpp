/*
 * Drives the pressed state of a control and its feedback. A press stores the resting scale and
 * applies the pressed one; release or disabling goes through endPress, which restores it. The tint
 * is recomputed from current state each time.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject());
}

Graphic* Selectable::graphic() const { return targetGraphic ? targetGraphic : GetComponent<Graphic>(); }

void Selectable::applyTint() {
    Graphic* g = graphic();
    if (!g || transition != Transition::ColorTint) return;
    // Disabled wins over pressed, so a control locked mid-press shows as disabled.
    g->tint = !IsInteractable() ? colors.disabled : pressed_ ? colors.pressed : colors.normal;
}

void Selectable::OnEnable() { applyTint(); }

void Selectable::OnDisable() {
    endPress();
    // Set directly, because applyTint could pick the disabled colour for a component being
    // switched off.
    if (Graphic* g = graphic(); g && transition == Transition::ColorTint) g->tint = colors.normal;
    PointerTarget::OnDisable();
}

void Selectable::LateUpdate() { applyTint(); }

void Selectable::pointerPressed(const PointerEvent&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    restScale_ = transform().localScale;
    if (pressedScale != 1.0f) transform().localScale = restScale_ * pressedScale;
    applyTint();
}

void Selectable::pointerReleased(const PointerEvent&) {
    endPress();
    applyTint();
}

void Selectable::endPress() {
    // Without a press in progress restScale_ may be stale, so it must not be written back.
    if (!pressed_) return;
    pressed_ = false;
    if (pressedScale != 1.0f) transform().localScale = restScale_;
}

} // namespace engine
