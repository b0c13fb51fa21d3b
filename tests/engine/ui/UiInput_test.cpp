#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SwipeArea.h"
#include "engine/ui/Text.h"

#include <vector>

using namespace engine;

namespace {
Button* clickCounter(GameObject* o, int& clicks) {
    auto* b = o->AddComponent<Button>();
    b->onClick.push_back([&clicks] { ++clicks; });
    return b;
}
} // namespace

TEST_F(UiTest, PressAndReleaseOnTheSameButtonClickOnceOnRelease) {
    GameObject* root = canvas();
    int a = 0, b = 0;
    clickCounter(box("A", root, 100, 100, 200, 100), a);
    clickCounter(box("B", root, 400, 100, 200, 100), b);

    press({150, 150});
    EXPECT_EQ(a, 0) << "a click fires on the release";
    release({180, 120});
    EXPECT_EQ(a, 1);

    // Down on A, up on B: neither.
    press({150, 150});
    release({450, 150});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    // Down and up inside one frame still clicks once.
    Input::pointerDown(0, {450, 150});
    Input::pointerUp(0, {450, 150});
    frames(1);
    EXPECT_EQ(b, 1);
}

TEST_F(UiTest, PressesGoToTheTopmostActiveInteractableTarget) {
    // Created first, drawn last: the sorting order decides, not the creation order.
    GameObject* front = canvas("Front", 5);
    GameObject* back = canvas("Back", 0);
    int under = 0, label = 0, blocked = 0, hidden = 0, later = 0, disabledClicks = 0;

    // The button is covered by an image on a later sibling: the image takes the press.
    clickCounter(box("under", back, 0, 0, 100, 100), under);
    box("cover", back, 50, 50, 100, 100);
    // A text on a button lets the press through to the button.
    GameObject* labelled = box("labelled", back, 300, 0, 100, 100);
    clickCounter(labelled, label);
    GameObject::Create("label", labelled)->AddComponent<Text>()->text = "OK";
    // The overlay's canvas sorts above.
    clickCounter(box("behind", back, 600, 0, 100, 100), blocked);
    box("overlay", front, 600, 0, 100, 100);
    // Inactive objects are not there.
    clickCounter(box("visible", back, 900, 0, 100, 100), later);
    clickCounter(box("ghost", back, 900, 0, 100, 100), hidden)->gameObject().SetActive(false);
    // A switched-off button is skipped: the press goes to the parent's button.
    GameObject* outer = box("outer", back, 1200, 0, 200, 200);
    clickCounter(outer, disabledClicks);
    int innerClicks = 0;
    clickCounter(box("inner", outer, 0, 0, 100, 100), innerClicks)->setEnabled(false);

    tap({25, 25});
    EXPECT_EQ(under, 1) << "the part outside the cover is pressable";
    tap({75, 75});
    EXPECT_EQ(under, 1) << "the image on top blocks the button below";
    tap({350, 50});
    EXPECT_EQ(label, 1);
    tap({650, 50});
    EXPECT_EQ(blocked, 0);
    tap({950, 50});
    EXPECT_EQ(later, 1);
    EXPECT_EQ(hidden, 0);
    tap({1250, 50});
    EXPECT_EQ(innerClicks, 0);
    EXPECT_EQ(disabledClicks, 1);
}

TEST_F(UiTest, NonInteractableButtonsTakeThePressButDoNothing) {
    GameObject* root = canvas();
    int below = 0, locked = 0, grouped = 0;
    clickCounter(box("below", root, 0, 0, 400, 400), below);
    Button* b = clickCounter(box("locked", root, 0, 0, 100, 100), locked);
    b->interactable = false;
    GameObject* panel = box("panel", root, 200, 0, 100, 100);
    panel->AddComponent<CanvasGroup>()->interactable = false;
    Button* inGroup = clickCounter(box("grouped", panel, 0, 0, 100, 100), grouped);

    tap({50, 50});
    tap({250, 50});
    EXPECT_EQ(locked, 0);
    EXPECT_EQ(grouped, 0);
    EXPECT_EQ(below, 0) << "a locked button still stops the press";
    EXPECT_EQ(b->graphic()->tint, b->colors.disabled);
    EXPECT_FALSE(inGroup->IsInteractable());

    // A group that does not block lets presses through to what lies below.
    panel->GetComponent<CanvasGroup>()->blocksRaycasts = false;
    tap({250, 50});
    EXPECT_EQ(below, 1);

    b->interactable = true;
    tap({50, 50});
    EXPECT_EQ(locked, 1);
}

TEST_F(UiTest, PressedButtonsTintAndScaleUntilReleased) {
    GameObject* root = canvas();
    GameObject* o = box("b", root, 0, 0, 100, 100);
    auto* b = o->AddComponent<Button>();
    b->pressedScale = 0.9f;
    o->transform().localScale = {2, 2, 1};
    press({50, 50});
    EXPECT_EQ(b->graphic()->tint, b->colors.pressed);
    EXPECT_EQ(o->transform().localScale, Vector3(1.8f, 1.8f, 0.9f));
    release({50, 50});
    EXPECT_EQ(b->graphic()->tint, b->colors.normal);
    EXPECT_EQ(o->transform().localScale, Vector3(2, 2, 1));

    // Hidden mid-press: the press is dropped, the scale restored, no click later.
    int clicks = 0;
    b->onClick.push_back([&] { ++clicks; });
    press({50, 50});
    o->SetActive(false);
    EXPECT_EQ(o->transform().localScale, Vector3(2, 2, 1));
    o->SetActive(true);
    release({50, 50});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, SwipeAreaReportsDownMoveAndUpInReferencePixels) {
    GameObject* root = canvas();
    GameObject* area = GameObject::Create("swipe", root); // covers the screen, no graphic
    auto* swipe = area->AddComponent<SwipeArea>();
    std::vector<Vector2> downs, drags, ups;
    swipe->onPointerDown.push_back([&](Vector2 p) { downs.push_back(p); });
    swipe->onDrag.push_back([&](Vector2 p) { drags.push_back(p); });
    swipe->onPointerUp.push_back([&](Vector2 p) { ups.push_back(p); });
    int button = 0;
    clickCounter(box("pause", root, 1800, 1000, 100, 60), button);

    press({900, 300});
    Input::pointerMove(0, {1000, 500});
    frames(1);
    // A second finger changes nothing: the first drives the UI.
    press({100, 100}, 1);
    EXPECT_EQ(Input::touchCount(), 2);
    release({100, 100}, 1);
    release({1200, 800});
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(downs[0], Vector2(900, 300));
    EXPECT_EQ(drags, std::vector<Vector2>{Vector2(1000, 500)});
    EXPECT_EQ(ups[0], Vector2(1200, 800));

    // A button drawn over the area keeps its presses.
    tap({1850, 1030});
    EXPECT_EQ(button, 1);
    EXPECT_EQ(downs.size(), 1u);
}

TEST_F(UiTest, DraggingAButtonInAScrollViewScrollsInsteadOfClicking) {
    GameObject* root = canvas();
    GameObject* view = box("list", root, 100, 100, 400, 300);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = box("content", view, 0, 0, 400, 1000);
    RectTransform::of(*content).anchoredPosition = {0, 300 - 1000}; // top of the content at the top of the view
    scroll->content = &RectTransform::of(*content);
    int clicks = 0;
    clickCounter(box("item", content, 0, 900, 400, 100), clicks); // the top row
    int farClicks = 0;
    clickCounter(box("above", content, 0, 1000, 400, 100), farClicks); // sticks out above the view

    EXPECT_EQ(scroll->normalizedPosition().y, 1.0f);
    tap({300, 350});
    EXPECT_EQ(clicks, 1);
    tap({300, 450});
    EXPECT_EQ(farClicks, 0) << "what lies outside the view is not pressable";

    press({300, 350});
    Input::pointerMove(0, {300, 400});
    frames(1);
    Input::pointerMove(0, {300, 550});
    frames(1);
    release({300, 550});
    EXPECT_EQ(clicks, 1) << "a drag is no click";
    EXPECT_EQ(RectTransform::of(*content).anchoredPosition.y, -700 + 200);

    // Dragging past the end stops at the end.
    press({300, 150});
    Input::pointerMove(0, {300, 1000});
    frames(1);
    release({300, 1000});
    EXPECT_EQ(RectTransform::of(*content).anchoredPosition.y, 0.0f);
    EXPECT_EQ(scroll->normalizedPosition().y, 0.0f);

    scroll->snapTo(RectTransform::of(*GameObject::Find("item")));
    EXPECT_EQ(scroll->normalizedPosition().y, 1.0f) << "the top row can only come as far as the top";
    scroll->setNormalizedPosition({0, 0.5f});
    EXPECT_EQ(RectTransform::of(*content).anchoredPosition.y, -350.0f);
}
