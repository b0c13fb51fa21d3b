/*
 * Sends presses, moves and typed text through Input to a slider, a toggle and an input field, and
 * checks their values, callbacks and visible parts. Input is queued first and takes effect when a
 * frame runs, which is why frames(1) follows the moves and the typing. The last test needs no
 * scene: it compares the polygons of filled images with the share of the rectangle they should
 * cover.
 */
#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <vector>

using namespace engine;

namespace {
// A slider along (100, 100)-(1100, 150) with a fill and a handle in their usual areas.
Slider* makeSlider(GameObject* root) {
    GameObject* o = GameObject::Create("slider", root);
    auto& rt = RectTransform::of(*o);
    rt.setAnchor({0, 0});
    rt.anchoredPosition = {100, 100};
    rt.sizeDelta = {1000, 50};
    o->AddComponent<Image>();
    GameObject* fill = GameObject::Create("Fill", GameObject::Create("Fill Area", o));
    fill->AddComponent<Image>();
    GameObject* handle = GameObject::Create("Handle", GameObject::Create("Handle Slide Area", o));
    handle->AddComponent<Image>();
    // A width of 20 and no extra height: the handle's centre, not its edge, marks the value.
    RectTransform::of(*handle).sizeDelta = {20, 0};
    auto* s = o->AddComponent<Slider>();
    s->fillRect = &RectTransform::of(*fill);
    s->handleRect = &RectTransform::of(*handle);
    return s;
}

// The shoelace formula: each edge adds a cross product, and the modulo joins the last point to the
// first. The result is positive for points in counter-clockwise order with y upwards, and 0 for an
// empty list.
float signedArea(const std::vector<Vector2>& poly) {
    float a = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector2& p = poly[i];
        const Vector2& q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}
} // namespace

TEST_F(UiTest, SliderFollowsTheFingerInWholeNumbers) {
    Slider* s = makeSlider(canvas());
    s->maxValue = 10;
    s->wholeNumbers = true;
    std::vector<float> seen;
    s->onValueChanged.push_back([&](float v) { seen.push_back(v); });

    press({430, 120}); // a third of the way: 3.3
    Input::pointerMove(0, {440, 130});
    frames(1); // still 3: no new value
    Input::pointerMove(0, {770, 300}); // off the track vertically still drags: 6.7
    frames(1);
    Input::pointerMove(0, {1500, 120}); // past the end
    frames(1);
    release({1500, 120});
    // Only changes are reported. The track runs from 100 to 1100, so x = 430 gives 3.3 and rounds
    // to 3, 440 still rounds to 3, 770 gives 6.7 and so 7, and 1500 is held at 10.
    EXPECT_EQ(seen, (std::vector<float>{3, 7, 10}));
    EXPECT_EQ(s->value(), 10.0f);
    EXPECT_EQ(s->fillRect->anchorMax.x, 1.0f);
    EXPECT_EQ(s->handleRect->worldRect().center().x, 1100.0f);

    s->setValue(2.6f);
    EXPECT_EQ(s->value(), 3.0f);
    // 2.6 rounds to 3, and 3 of 10 fills 300 of the 1000 pixels.
    EXPECT_EQ(s->fillRect->worldRect(), Rect(100, 100, 300, 50));

    // Locked: presses change nothing.
    s->interactable = false;
    // Unlocked, this tap would set 8.
    tap({900, 120});
    EXPECT_EQ(s->value(), 3.0f);
}

TEST_F(UiTest, SliderDirectionsMapValuesToTheirEnd) {
    Slider* s = makeSlider(canvas());
    // The rectangle now spans x 100 to 200 and y 100 to 1100. The expected points lie on the edge
    // where the maximum is and halfway across the other axis.
    RectTransform::of(s->gameObject()).sizeDelta = {100, 1000};
    struct Case {
        Slider::Direction d;
        Vector2 atMax;
    } cases[] = {
        {Slider::Direction::LeftToRight, {200, 600}},
        {Slider::Direction::RightToLeft, {100, 600}},
        {Slider::Direction::BottomToTop, {150, 1100}},
        {Slider::Direction::TopToBottom, {150, 100}},
    };
    for (const Case& c : cases) {
        s->direction = c.d;
        EXPECT_EQ(s->pointForValue(1), c.atMax) << static_cast<int>(c.d);
        // Going from value to point and back must agree in each direction; from left to right,
        // 0.25 lies at x = 125.
        EXPECT_FLOAT_EQ(s->valueAtPoint(s->pointForValue(0.25f)), 0.25f) << static_cast<int>(c.d);
    }
}

TEST_F(UiTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    GameObject* o = box("sound", canvas(), 0, 0, 100, 100);
    auto* check = box("check", o, 0, 0, 50, 50)->GetComponent<Image>();
    check->raycastTarget = false;
    auto* t = o->AddComponent<Toggle>();
    t->checkmark = check;
    // The toggle starts off, so three taps must report on, off, on.
    t->setIsOnWithoutNotify(false);
    std::vector<bool> seen;
    t->onValueChanged.push_back([&](bool on) { seen.push_back(on); });
    tap({80, 80});
    tap({80, 80});
    tap({80, 80});
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(check->enabled());
}

TEST_F(UiTest, InputFieldTakesTypedTextWithoutControlCharacters) {
    GameObject* root = canvas();
    GameObject* o = box("name", root, 0, 0, 400, 80);
    auto* shown = GameObject::Create("Text", o)->AddComponent<Text>();
    auto* f = o->AddComponent<InputField>();
    f->textComponent = shown;
    f->characterLimit = 6;
    std::vector<std::string> ended;
    f->onEndEdit.push_back([&](const std::string& s) { ended.push_back(s); });

    Input::textInput("ignored"); // nothing has the focus
    frames(1);
    tap({100, 40});
    ASSERT_TRUE(f->isFocused());
    EXPECT_TRUE(Input::textInputActive());
    Input::textInput("Sa\tm\x01\n");
    // The delete character and the two-byte control character U+0085 are dropped, leaving " L".
    // Both inputs arrive in the same frame and must be joined in order.
    Input::textInput("\x7f L\xC2\x85");
    frames(1);
    EXPECT_EQ(f->text(), "Sam L");
    Input::textInput("\xC3\xA9\xC3\xA9"); // two characters, four bytes: one fits
    frames(1);
    EXPECT_EQ(f->text(), "Sam L\xC3\xA9");
    // Backspace takes away the whole two-byte character; removing one byte would leave broken
    // UTF-8.
    Input::keyDown(KeyCode::Backspace);
    frames(1);
    EXPECT_EQ(f->text(), "Sam L");
    EXPECT_EQ(shown->text, "Sam L");
    Input::keyDown(KeyCode::Return);
    frames(1);
    EXPECT_FALSE(f->isFocused());
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_EQ(ended, std::vector<std::string>{"Sam L"});

    // Focusing again: the first typing replaces the text; a press elsewhere ends the edit.
    tap({100, 40});
    Input::textInput("Jo");
    frames(1);
    tap({1000, 1000});
    EXPECT_EQ(ended, (std::vector<std::string>{"Sam L", "Jo"}));
    // The literal is split because a hex escape takes in all hex digits after it, so "\xFFb" would
    // be read as one escape. The limit of 0 cuts nothing off.
    EXPECT_EQ(InputField::sanitize("a\xFF"
                                   "b\x80"
                                   "c",
                                   0),
              "abc")
        << "stray bytes are dropped";
}

TEST(ImageFill, FilledPartCoversItsShareOfTheRectangle) {
    const Rect r{0, 0, 100, 50};
    Image img;
    using M = Image::FillMethod;
    using O = Image::Origin;
    img.fillMethod = M::Horizontal;
    img.fillOrigin = O::Right;
    img.fillAmount = 0.25f;
    // A quarter of the width of 100, measured from the right edge, runs from x = 75 to 100.
    EXPECT_EQ(img.fillPolygon(r), (std::vector<Vector2>{{75, 0}, {100, 0}, {100, 50}, {75, 50}}));
    img.fillMethod = M::Vertical;
    img.fillOrigin = O::Top;
    img.fillAmount = 0.5f;
    EXPECT_EQ(img.fillPolygon(r), (std::vector<Vector2>{{0, 25}, {100, 25}, {100, 50}, {0, 50}}));
    img.fillAmount = 0;
    EXPECT_TRUE(img.fillPolygon(r).empty());

    // A quarter clockwise from the top runs from the top middle to the right middle.
    img.fillMethod = M::Radial360;
    img.fillAmount = 0.25f;
    // The origin is still the top from the step before. The piece is a 50 by 25 rectangle with one
    // corner at the centre, 1250 of 5000.
    EXPECT_EQ(img.fillPolygon(r), (std::vector<Vector2>{{50, 25}, {100, 25}, {100, 50}, {50, 50}}));
    // Multiples of an eighth end on corners or edge middles, so the area is exactly that share.
    for (O origin : {O::Bottom, O::Right, O::Top, O::Left})
        for (bool clockwise : {true, false})
            for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 1.0f}) {
                img.fillOrigin = origin;
                img.fillClockwise = clockwise;
                img.fillAmount = amount;
                // The full area is 100 x 50 = 5000, so an eighth is 625. As the area is signed,
                // the points must run counter-clockwise even when the fill sweeps clockwise.
                EXPECT_NEAR(signedArea(img.fillPolygon(r)), amount * 5000, 0.5f)
                    << "origin " << static_cast<int>(origin) << " clockwise " << clockwise << " amount " << amount;
            }
}
