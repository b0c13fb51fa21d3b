/*
 * Finds which UI base classes a component's type has and remembers the answer, so the
 * dynamic_casts run once per type and later calls cost one map look-up.
 */
#include "engine/ui/UiKinds.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <typeinfo>
#include <unordered_map>

namespace engine {

uint8_t uiKindsOf(const Component& c) {
    // The UI runs on the main thread only. Never destroyed: components leaving at exit still ask.
    static auto* known = new std::unordered_map<const std::type_info*, uint8_t>;
    const std::type_info* type = &typeid(c);
    if (auto it = known->find(type); it != known->end()) return it->second;
    // Bits add up, as a type can be of several kinds: a ScrollRect is also a PointerTarget, so its
    // value holds both 4 and 16.
    uint8_t kinds = 0;
    if (dynamic_cast<const engine::Graphic*>(&c)) kinds |= UiKind::Graphic;
    if (dynamic_cast<const engine::CanvasGroup*>(&c)) kinds |= UiKind::CanvasGroup;
    if (dynamic_cast<const engine::ScrollRect*>(&c)) kinds |= UiKind::ScrollRect;
    if (dynamic_cast<const engine::RectTransform*>(&c)) kinds |= UiKind::RectTransform;
    if (dynamic_cast<const engine::PointerTarget*>(&c)) kinds |= UiKind::PointerTarget;
    known->emplace(type, kinds);
    return kinds;
}

} // namespace engine
