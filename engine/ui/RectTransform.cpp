/*
 * Resolves where UI objects land on the reference screen. frameOf climbs the parents to a root
 * canvas or the top of the hierarchy, starts there from the screen frame, and applies
 * UiFrame::child once per level on the way back down. Nothing is cached, so each query walks the
 * chain again and sees current values.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/input/Viewport.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vector2 mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

bool hasCanvasAbove(const GameObject& obj) {
    for (const Transform* t = obj.transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return true;
    return false;
}
} // namespace

UiFrame UiFrame::screen() {
    UiFrame f;
    f.origin = {0, 0};
    f.size = {Viewport::referenceWidth, Viewport::referenceHeight};
    f.pivot = {0, 0};
    return f;
}

Rect UiFrame::worldRect() const {
    Rect l = localRect();
    // A negative scale swaps the corners, so they are sorted again to keep width and height from
    // going negative.
    Vector2 a = toWorld(l.min()), b = toWorld(l.max());
    return Rect::fromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

UiFrame UiFrame::child(const RectTransform* rt, Vector2 localScale) const {
    Vector2 aMin = rt ? rt->anchorMin : Vector2{0, 0};
    Vector2 aMax = rt ? rt->anchorMax : Vector2{1, 1};
    Vector2 piv = rt ? rt->pivot : Vector2{0.5f, 0.5f};
    Vector2 pos = rt ? rt->anchoredPosition : Vector2{0, 0};
    Vector2 delta = rt ? rt->sizeDelta : Vector2{0, 0};

    const Vector2 parentMin = localRect().min();
    UiFrame f;
    // The size stays in local units; scale enters only through toWorld. With a parent 1000 wide,
    // anchors 0.25 and 0.75 and sizeDelta 20, the width is 500 + 20 = 520.
    f.size = mul(aMax - aMin, size) + delta;
    f.pivot = piv;
    // The pivot also picks the point between the anchors that anchoredPosition is measured from.
    Vector2 pivotInParent = parentMin + mul(lerp(aMin, aMax, piv), size) + pos;
    f.origin = toWorld(pivotInParent);
    f.scale = mul(scale, localScale);
    return f;
}

UiFrame RectTransform::frameOf(const GameObject& obj) {
    // Only a root canvas restarts at the screen; a nested one is placed like any other child.
    if (obj.GetComponent<Canvas>() && !hasCanvasAbove(obj)) return UiFrame::screen();
    const Transform* parent = obj.transform().parent();
    UiFrame base = parent ? frameOf(parent->gameObject()) : UiFrame::screen();
    const Vector3& s = obj.transform().localScale;
    return base.child(obj.GetComponent<RectTransform>(), {s.x, s.y});
}

UiFrame RectTransform::frame() const { return frameOf(gameObject()); }
Rect RectTransform::rect() const { return frame().localRect(); }
Rect RectTransform::worldRect() const { return frame().worldRect(); }

// May change the object by adding a component, unlike frameOf, which treats a missing one as
// stretched.
RectTransform& RectTransform::of(GameObject& obj) {
    if (auto* rt = obj.GetComponent<RectTransform>()) return *rt;
    return *obj.AddComponent<RectTransform>();
}

} // namespace engine
