#pragma once
#include "engine/ui/Selectable.h"

#include <functional>
#include <vector>

namespace engine {

// A press and a release on the same interactable button call onClick once, on the release.
class Button : public Selectable {
public:
    std::vector<std::function<void()>> onClick;

    bool pointerClicked(const PointerEvent& e) override;
};

} // namespace engine
