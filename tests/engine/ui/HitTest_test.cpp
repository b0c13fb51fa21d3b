#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SwipeArea.h"
#include "engine/ui/Text.h"

#include <vector>

using namespace engine;

namespace {
// The press target by its definition: the last node in draw order that blocks raycasts, holds
// the point in its rectangle and its clip, and has a raycast graphic or catches presses itself.
GameObject* lastHitInDrawOrder(Vector2 p) {
    GameObject* hit = nullptr;
    Canvas::forEachVisibleAll([&](const UiNode& n) {
        if (!n.blocksRaycasts || !n.rect.contains(p) || !n.clip.contains(p)) return;
        bool catches = n.graphic && n.graphic->raycastTarget;
        if (auto* swipe = n.object->GetComponent<SwipeArea>(); swipe && swipe->enabled()) catches = true;
        if (catches) hit = n.object;
    });
    return hit;
}

ScrollRect* list(GameObject* view, GameObject* content) {
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = &RectTransform::of(*content);
    return scroll;
}

std::string nameOf(const GameObject* o) { return o ? o->name : "nothing"; }
} // namespace

// Lists in lists, overlapping canvases, pass-through groups and objects outside their parents:
// the hit test skips what cannot be hit, and must land where the whole draw order says.
class HitTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* back = canvas("Back", 0);
        GameObject* front = canvas("Front", 3);
        box("floor", back, 0, 0, 1920, 1080);

        GameObject* outer = box("outer", back, 100, 100, 800, 600);
        GameObject* outerContent = box("outerContent", outer, 0, -800, 800, 1400);
        list(outer, outerContent);
        box("row", outerContent, 0, 1300, 800, 100);
        box("belowView", outerContent, 0, 750, 800, 100); // half scrolled out under the view
        // An inner list that reaches past the outer view on the right.
        GameObject* inner = box("inner", outerContent, 500, 900, 500, 300);
        GameObject* innerContent = box("innerContent", inner, 0, 0, 500, 300);
        list(inner, innerContent);
        box("innerItem", innerContent, 50, 50, 600, 100); // past the inner view too
        GameObject* label = GameObject::Create("label", innerContent);
        label->AddComponent<Text>()->raycastTarget = false;
        // Scaled: half size about its pivot, its child with it.
        GameObject* scaled = box("scaled", outerContent, 0, 800, 200, 200);
        scaled->transform().localScale = {0.5f, 0.5f, 1};
        box("scaledChild", scaled, 150, 150, 100, 100);

        GameObject* ghost = box("ghost", back, 1000, 100, 400, 400);
        ghost->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        box("ghostChild", ghost, 0, 0, 200, 200);
        box("inactive", back, 1000, 600, 200, 200)->SetActive(false);

        GameObject* nested = GameObject::Create("nestedCanvas", front);
        nested->AddComponent<Canvas>()->sortingOrder = -10; // part of the front tree all the same
        box("frontTile", nested, 1500, 800, 100, 100);
        GameObject* swipe = GameObject::Create("swipe", front);
        auto& rt = RectTransform::of(*swipe);
        rt.setAnchor({0, 0});
        rt.anchoredPosition = {1300, 0};
        rt.sizeDelta = {300, 300};
        swipe->AddComponent<SwipeArea>();
        frames(1);
    }
};

TEST_F(HitTest, LandsOnTheSameObjectAsTheWholeDrawOrder) {
    std::vector<Vector2> points;
    for (float x = -10; x <= 1930; x += 25)
        for (float y = -10; y <= 1090; y += 25) points.push_back({x, y});
    // Every corner of every object, where clips and rectangles meet to the pixel.
    Canvas::forEachVisibleAll([&](const UiNode& n) {
        for (float dx : {-0.01f, 0.0f, 0.01f})
            for (float dy : {-0.01f, 0.0f, 0.01f}) {
                points.push_back({n.rect.xMin() + dx, n.rect.yMin() + dy});
                points.push_back({n.rect.xMax() + dx, n.rect.yMax() + dy});
            }
    });
    for (Vector2 p : points)
        ASSERT_EQ(nameOf(UiInput::raycast(p)), nameOf(lastHitInDrawOrder(p))) << "at " << p.x << ", " << p.y;
}

TEST_F(HitTest, ClipsGroupsAndCanvasesDecideTheHit) {
    const struct {
        Vector2 at;
        const char* hit;
    } cases[] = {
        {{150, 650}, "row"},         {{500, 120}, "belowView"},
        {{500, 50}, "floor"}, // its part under the view is clipped away
        {{950, 300}, "floor"}, // the inner list's part past the outer view
        {{850, 300}, "innerItem"},   {{1150, 150}, "floor"}, // through the group that lets presses pass
        {{1100, 700}, "floor"}, // inactive
        {{1550, 850}, "frontTile"},  {{1400, 100}, "swipe"},
        {{220, 220}, "scaledChild"}, // past its parent,
    };
    for (const auto& c : cases) EXPECT_EQ(nameOf(UiInput::raycast(c.at)), c.hit) << "at " << c.at.x << ", " << c.at.y;
}
