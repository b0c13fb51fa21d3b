/*
 * Scrolls by moving the content's anchoredPosition under a fixed view. Positions are compared as
 * world rectangles in reference pixels and converted back through the parent's scale before being
 * written. Dragging and snapTo both end in setNormalizedPosition, which does the clamping; a drag
 * needs pointerPressed first, since that records its starting point.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Reference pixels per unit of the content's anchoredPosition.
Vector2 parentScale(const RectTransform& content) {
    const Transform* p = content.transform().parent();
    return p ? RectTransform::frameOf(p->gameObject()).scale : Vector2{1, 1};
}
} // namespace

Rect ScrollRect::viewRect() const {
    return RectTransform::frameOf(viewport ? viewport->gameObject() : gameObject()).worldRect();
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content) return {0, 1};
    const Rect view = viewRect(), c = content->worldRect();
    const float hiddenX = c.width - view.width, hiddenY = c.height - view.height;
    // An axis with nothing hidden reports its resting end, left or top, which also avoids dividing
    // by zero.
    return {hiddenX > 0 ? Mathf::Clamp01((view.x - c.x) / hiddenX) : 0.0f,
            hiddenY > 0 ? Mathf::Clamp01((view.y - c.y) / hiddenY) : 1.0f};
}

void ScrollRect::setNormalizedPosition(Vector2 n) {
    if (!content) return;
    const Rect view = viewRect(), c = content->worldRect();
    const float hiddenX = c.width - view.width, hiddenY = c.height - view.height;
    // Content smaller than the view sits at its top-left.
    const float wantX = hiddenX > 0 ? view.x - Mathf::Clamp01(n.x) * hiddenX : view.x;
    // With the view at y 100, 400 high, and content 1000 high, 600 is hidden; n.y = 1 puts the
    // content at -500, so both tops meet at 500.
    const float wantY = hiddenY > 0 ? view.y - Mathf::Clamp01(n.y) * hiddenY : view.yMax() - c.height;
    const Vector2 s = parentScale(*content);
    // Adds the remaining distance, so the anchors and pivot need not be known. A zero scale cannot
    // be divided by and leaves the axis alone.
    if (horizontal && s.x != 0) content->anchoredPosition.x += (wantX - c.x) / s.x;
    if (vertical && s.y != 0) content->anchoredPosition.y += (wantY - c.y) / s.y;
}

void ScrollRect::snapTo(const RectTransform& child) {
    if (!content) return;
    const Rect view = viewRect(), c = content->worldRect(), target = child.worldRect();
    Vector2 n = normalizedPosition();
    // Content at view.x - n * hidden puts the child's centre on the view's centre when
    // n = (offset of the child's centre in the content - half the view) / hidden.
    const float hiddenX = c.width - view.width, hiddenY = c.height - view.height;
    // Children near an end give values outside 0 to 1, which setNormalizedPosition clamps. An axis
    // with nothing hidden keeps its current value.
    if (hiddenX > 0) n.x = (target.center().x - c.x - view.width * 0.5f) / hiddenX;
    if (hiddenY > 0) n.y = (target.center().y - c.y - view.height * 0.5f) / hiddenY;
    setNormalizedPosition(n);
}

void ScrollRect::moveContent(Vector2 delta) {
    if (!content) return;
    const Vector2 s = parentScale(*content);
    // Measured from the content's position at the press, with the total travel, so overshoot cut
    // off at an end does not build up between drag events.
    if (horizontal && s.x != 0) content->anchoredPosition.x = contentStart_.x + delta.x / s.x;
    if (vertical && s.y != 0) content->anchoredPosition.y = contentStart_.y + delta.y / s.y;
    setNormalizedPosition(normalizedPosition()); // clamps into the range
}

void ScrollRect::pointerPressed(const PointerEvent& e) {
    // Uses pressPosition, so any travel before this call still counts towards the drag.
    dragStart_ = e.pressPosition;
    if (content) contentStart_ = content->anchoredPosition;
}

void ScrollRect::pointerDragged(const PointerEvent& e) { moveContent(e.position - dragStart_); }

} // namespace engine
