#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <exception>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

// Calls every listener of `control` with `args`; one that throws is logged and the rest still
// run, as a faulty handler must not stop the frame. The list is copied first: a listener may
// change it.
template <class... Args>
void callListeners(const std::vector<std::function<void(Args...)>>& listeners, const Component& control,
                   std::type_identity_t<const Args&>... args) {
    if (listeners.empty()) return;
    const auto copy = listeners;
    for (const auto& fn : copy) {
        if (!fn) continue;
        try {
            fn(args...);
        } catch (const std::exception& e) {
            Log::get("ui")->error("listener of '{}' failed: {}", control.gameObject().path(), e.what());
        }
    }
}

} // namespace engine
