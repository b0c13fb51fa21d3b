#pragma once
#include <cstdint>

namespace engine {

class Component;

// What a component is to the UI walks. They meet every component of every visible object, often
// several times a frame (every press, every probe the bot makes), and a run-time type look-up per
// component and per kind cost more than the rest of the walk; this asks once per component type.
namespace UiKind {
enum : uint8_t {
    Graphic = 1 << 0,
    CanvasGroup = 1 << 1,
    ScrollRect = 1 << 2,
    RectTransform = 1 << 3,
    PointerTarget = 1 << 4,
};
} // namespace UiKind

// The UiKind bits of the component's type.
uint8_t uiKindsOf(const Component& c);

} // namespace engine
