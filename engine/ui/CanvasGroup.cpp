#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

#include <vector>

namespace engine {

namespace {
// Every group alive: a handful, so asking them beats walking up from every control each frame.
std::vector<CanvasGroup*>& groups() {
    static std::vector<CanvasGroup*> all;
    return all;
}
} // namespace

CanvasGroup::CanvasGroup() { groups().push_back(this); }

CanvasGroup::~CanvasGroup() { std::erase(groups(), this); }

bool CanvasGroup::allowsInteraction(const GameObject& obj) {
    for (const CanvasGroup* g : groups())
        if (!g->interactable && g->owner_ && g->enabled() && !g->isDestroyed() &&
            obj.transform().IsChildOf(g->transform()))
            return false;
    return true;
}

} // namespace engine
