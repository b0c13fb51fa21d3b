/*
 * Centres the shown children as one row by setting only their horizontal anchoredPosition. Missing
 * or inactive items take up neither width nor spacing.
 */
#include "engine/ui/RowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RowLayout::arrange() {
    std::vector<RectTransform*> shown;
    float width = 0;
    for (const std::string& name : items) {
        Transform* t = transform().Find(name);
        if (!t || !t->gameObject().activeSelf()) continue;
        RectTransform& rt = RectTransform::of(t->gameObject());
        shown.push_back(&rt);
        width += rt.sizeDelta.x;
    }
    if (shown.empty()) return;
    width += spacing * static_cast<float>(shown.size() - 1);
    float left = -width / 2;
    for (RectTransform* rt : shown) {
        const float w = rt->sizeDelta.x;
        // Widths 100 and 200 with spacing 30 start at -165; with centred pivots they land at -115
        // and 65.
        rt->anchoredPosition.x = left + w * (rt->pivot.x);
        left += w + spacing;
    }
}

} // namespace engine
