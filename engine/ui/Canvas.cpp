#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiKinds.h"

#include <algorithm>
#include <cmath>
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

// The first live RectTransform of `obj`, as GetComponent would find it.
const RectTransform* rectTransformOf(const GameObject& obj) {
    for (const auto& c : obj.components())
        if (!c->isDestroyed() && (uiKindsOf(*c) & UiKind::RectTransform))
            return static_cast<const RectTransform*>(c.get());
    return nullptr;
}

UiFrame childFrame(const UiFrame& frame, const Transform& child) {
    const Vector3& s = child.localScale;
    return frame.child(rectTransformOf(child.gameObject()), {s.x, s.y});
}

// `obj` as a node below `inherited`; `scroll` is its first live ScrollRect, which clips its children.
UiNode nodeOf(GameObject& obj, const UiFrame& frame, const UiNode& inherited, const ScrollRect*& scroll) {
    UiNode node = inherited;
    node.object = &obj;
    node.frame = frame;
    node.rect = frame.worldRect();
    node.graphic = nullptr;
    scroll = nullptr;
    for (const auto& c : obj.components()) {
        const uint8_t kinds = uiKindsOf(*c);
        if (!kinds) continue;
        if (kinds & UiKind::Graphic) {
            auto* g = static_cast<Graphic*>(c.get());
            if (!node.graphic && g->enabled()) node.graphic = g;
        }
        if (kinds & UiKind::CanvasGroup) {
            const auto* group = static_cast<const CanvasGroup*>(c.get());
            if (group->enabled()) {
                node.alpha *= group->alpha;
                node.interactable = node.interactable && group->interactable;
                node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
            }
        }
        if ((kinds & UiKind::ScrollRect) && !scroll && !c->isDestroyed())
            scroll = static_cast<const ScrollRect*>(c.get());
    }
    return node;
}

UiNode nodeBelow(const UiNode& node, const ScrollRect* scroll) {
    UiNode below = node;
    below.depth = node.depth + 1;
    if (scroll && scroll->enabled()) below.clip = Rect::intersect(below.clip, scroll->viewRect());
    return below;
}

bool shown(const GameObject& obj) { return !obj.isDestroyed() && obj.activeInHierarchy(); }

void walk(GameObject& obj, const UiFrame& frame, const UiNode& inherited, const UiVisitor& visit) {
    if (!shown(obj)) return;
    const ScrollRect* scroll = nullptr;
    const UiNode node = nodeOf(obj, frame, inherited, scroll);
    visit(node);
    const UiNode below = nodeBelow(node, scroll);
    for (Transform* t : obj.transform().children())
        // Looked into only when shown: a hidden panel may not have made its content yet.
        if (shown(t->gameObject())) walk(t->gameObject(), childFrame(frame, *t), below, visit);
}

// Whether no clip inside `clip` can hold `p`. Nested clips are intersections, so theirs never
// reach past it; the margin covers the rounding of their far edges (x + width).
bool outside(const Rect& clip, Vector2 p) {
    const auto beyond = [](float v, float edge) { return v - edge > 1e-3f * (1.0f + std::abs(edge)); };
    return p.x < clip.x || p.y < clip.y || beyond(p.x, clip.xMax()) || beyond(p.y, clip.yMax());
}

// The draw walk backwards (children before their parent, later siblings first), stopping at the
// first node hit: the same node as the last one hit in draw order. A subtree that does not block
// raycasts, or whose clip leaves the point out, holds no hit.
GameObject* hitIn(GameObject& obj, const UiFrame& frame, const UiNode& inherited, Vector2 point, UiHitTest catches) {
    if (!shown(obj)) return nullptr;
    const ScrollRect* scroll = nullptr;
    const UiNode node = nodeOf(obj, frame, inherited, scroll);
    if (!node.blocksRaycasts || outside(node.clip, point)) return nullptr;
    const UiNode below = nodeBelow(node, scroll);
    if (!outside(below.clip, point)) {
        const std::vector<Transform*>& children = obj.transform().children();
        for (size_t i = children.size(); i-- > 0;)
            if (shown(children[i]->gameObject()))
                if (GameObject* hit =
                        hitIn(children[i]->gameObject(), childFrame(frame, *children[i]), below, point, catches))
                    return hit;
    }
    return node.rect.contains(point) && node.clip.contains(point) && catches(node) ? &obj : nullptr;
}
} // namespace

Canvas::Canvas() : serial_(gNextSerial++) { registry().push_back(this); }

Canvas::~Canvas() { std::erase(registry(), this); }

UiNode Canvas::rootNode() const {
    UiNode root;
    root.canvas = this;
    constexpr float big = std::numeric_limits<float>::max() / 4;
    root.clip = {-big, -big, 2 * big, 2 * big};
    return root;
}

void Canvas::forEachVisible(const UiVisitor& visit) const {
    if (!isActiveAndEnabled()) return;
    walk(gameObject(), UiFrame::screen(), rootNode(), visit);
}

std::vector<Canvas*>& Canvas::inDrawOrder() {
    auto& all = registry();
    std::sort(all.begin(), all.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->serial_ < b->serial_;
    });
    return all;
}

void Canvas::forEachVisibleAll(const UiVisitor& visit) {
    auto& all = inDrawOrder();
    // Index loop: a visitor may create a canvas.
    for (size_t i = 0; i < all.size(); ++i)
        if (isRootCanvas(*all[i])) all[i]->forEachVisible(visit);
}

GameObject* Canvas::topmostAt(Vector2 point, UiHitTest catches) {
    const auto& all = inDrawOrder();
    for (size_t i = all.size(); i-- > 0;) {
        const Canvas& c = *all[i];
        if (!isRootCanvas(c) || !c.isActiveAndEnabled()) continue;
        if (GameObject* hit = hitIn(c.gameObject(), UiFrame::screen(), c.rootNode(), point, catches)) return hit;
    }
    return nullptr;
}

} // namespace engine
