#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class Graphic;

// Base of the controls a player operates (button, toggle, slider, field): the interactable
// switch and the feedback while pressed: a colour tint on the target graphic and a scale.
class Selectable : public PointerTarget {
public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normal = Color::white();
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Graphic* targetGraphic = nullptr; // none: the graphic on the same object
    float pressedScale = 1.0f; // the object's scale while pressed, relative to its own

    // Interactable, active and enabled, and no CanvasGroup above forbids it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    Graphic* graphic() const;

    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;
    // Keeps the tint in step with interactable, which game code switches freely.
    void LateUpdate() override;

    // Routing
    void pointerPressed(const PointerEvent& e) override;
    void pointerReleased(const PointerEvent& e) override;

protected:
    void applyTint();

private:
    void endPress();
    bool pressed_ = false;
    Vector3 restScale_;
};

} // namespace engine
