#pragma once
#include "engine/core/Vector3.h"

#include <cstdint>
#include <string>

namespace engine {

class GameObject;
class InputField;
class PointerTarget;

// Routes the frame's pointer, key and text events to the UI at the start of the frame (a
// GameLoop Input hook). Only the primary pointer presses controls.
//
// A press goes to the topmost raycast target under the pointer: later canvases (by sortingOrder)
// over earlier ones, later siblings over earlier ones, children over parents. Images (and Texts
// with raycastTarget on) stop presses, as do swipe areas; CanvasGroups can let them through.
// The press goes to the first enabled PointerTarget from the object hit upwards; a release over
// the same target clicks it. A drag past dragThreshold that starts on something which does not
// drag itself is taken over by the scroll view above it (the press is then no click).
class UiInput {
public:
    static constexpr float dragThreshold = 15.0f; // reference pixels

    static void install();
    // The hook's work; tests may call it directly.
    static void route();

    // The topmost raycast target at `point` (reference pixels), or nullptr.
    static GameObject* raycast(Vector2 point);
    // The target a press at `point` goes to, or nullptr.
    static PointerTarget* targetAt(Vector2 point);
    static PointerTarget* pressedTarget();

    // Text focus: one field at a time; a new focus (or nullptr) ends the old field's edit.
    static InputField* focusedField();
    static void focus(InputField* field);

    // A target being disabled or destroyed: drops any press or focus it holds, without callbacks.
    static void forget(PointerTarget* target);

    // Clicks delivered so far, and the path of the last one (scripts check their presses landed).
    static uint64_t clickCount();
    static const std::string& lastClickPath();
};

} // namespace engine
