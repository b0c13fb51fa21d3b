#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {

namespace {
// Never destroyed: canvases leaving at program exit still unregister.
std::vector<Canvas*>& registry() {
    static auto* all = new std::vector<Canvas*>;
    return *all;
}
uint64_t gNextSerial = 1;

bool isRootCanvas(const Canvas& c) {
    for (const Transform* t = c.transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void walk(GameObject& obj, const UiFrame& frame, UiNode inherited, const UiVisitor& visit) {
    if (obj.isDestroyed() || !obj.activeInHierarchy()) return;
    UiNode node = inherited;
    node.object = &obj;
    node.frame = frame;
    node.rect = frame.worldRect();
    node.graphic = nullptr;
    for (const auto& c : obj.components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !node.graphic && g->enabled()) node.graphic = g;
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled()) {
            node.alpha *= group->alpha;
            node.interactable = node.interactable && group->interactable;
            node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        }
    }
    visit(node);

    UiNode below = node;
    below.depth = node.depth + 1;
    if (auto* scroll = obj.GetComponent<ScrollRect>(); scroll && scroll->enabled())
        below.clip = Rect::intersect(below.clip, scroll->viewRect());
    for (Transform* t : obj.transform().children()) {
        GameObject& child = t->gameObject();
        // Looked into only when shown: a hidden panel may not have made its content yet.
        if (child.isDestroyed() || !child.activeInHierarchy()) continue;
        const Vector3& s = t->localScale;
        walk(child, frame.child(child.GetComponent<RectTransform>(), {s.x, s.y}), below, visit);
    }
}
} // namespace

Canvas::Canvas() : serial_(gNextSerial++) { registry().push_back(this); }

Canvas::~Canvas() { std::erase(registry(), this); }

void Canvas::forEachVisible(const UiVisitor& visit) const {
    if (!isActiveAndEnabled()) return;
    UiNode root;
    root.canvas = this;
    constexpr float big = std::numeric_limits<float>::max() / 4;
    root.clip = {-big, -big, 2 * big, 2 * big};
    walk(gameObject(), UiFrame::screen(), root, visit);
}

void Canvas::forEachVisibleAll(const UiVisitor& visit) {
    auto& all = registry();
    std::sort(all.begin(), all.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->serial_ < b->serial_;
    });
    // Index loop: a visitor may create a canvas.
    for (size_t i = 0; i < all.size(); ++i)
        if (isRootCanvas(*all[i])) all[i]->forEachVisible(visit);
}

} // namespace engine
