/*
 * Builds small canvases and checks the vertices, batches and element count that UiPlan makes of
 * them, with nothing drawn. Each test creates objects under the canvas that SetUp leaves ready,
 * then calls build(), which fills a new plan from the scene as it stands, so a changed component
 * shows only in the next build. Positions are checked in reference pixels of a 1920 by 1080 layout
 * with y growing upwards, whatever the window size. FixedText takes the place of the font renderer
 * and keeps the arguments of its last call for the tests to read.
 */
#include "../core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/UiPlan.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// Stands in for SDL_ttf: every text is 10 window pixels per character, 20 high.
class FixedText : public UiTextSource {
public:
    // The width follows the byte count of the string alone, so "SIX" is 30 wide at any pixel size,
    // and wrapping is recorded but not carried out. The picture is a member whose address the
    // tests compare with a batch's texture, so this object must outlive the plans checked against
    // it.
    Raster raster(const Text& t, int pixelSize, int wrapWidth) override {
        ++calls;
        lastPixelSize = pixelSize;
        lastWrapWidth = wrapWidth;
        float w = 10.0f * static_cast<float>(t.text.size());
        return {&picture, w, 20, w};
    }
    Texture picture{"text"};
    int calls = 0, lastPixelSize = 0, lastWrapWidth = 0;
};

class UiPlanTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // With anchor and pivot both at (0, 0), anchoredPosition is the lower left corner and
    // sizeDelta the full size, so r can be read directly as the rectangle inside the parent.
    Image* image(const char* name, Rect r, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent ? parent : canvas);
        RectTransform& rt = RectTransform::of(*o);
        rt.setAnchor({0, 0});
        rt.pivot = {0, 0};
        rt.anchoredPosition = {r.x, r.y};
        rt.sizeDelta = {r.width, r.height};
        return o->AddComponent<Image>();
    }
    // Both window sides scale together, which keeps the aspect ratio. At 1.0 a window pixel equals
    // a reference pixel; at 0.5 one window pixel covers two.
    UiPlan build(UiTextSource* text = nullptr, float windowScale = 1.0f) {
        UiPlan p;
        p.build(Viewport::fit(1920 * windowScale, 1080 * windowScale), text, true);
        return p;
    }
    GameObject* canvas = nullptr;
};
} // namespace

TEST_F(UiPlanTest, ImagesBecomeQuadsInDrawOrderBatchedByTexture) {
    auto sprite = std::make_shared<Texture>("sprite");
    image("a", {10, 20, 100, 50});
    image("b", {200, 20, 100, 50});
    // The images "a" and "b" have no sprite and share one batch of 2 x 6 = 12 vertices. The sprite
    // on "c" forces a second batch of 6, which makes 18.
    image("c", {400, 20, 100, 50})->sprite = sprite;
    Image* hidden = image("d", {600, 20, 100, 50});
    hidden->color.a = 0; // invisible images cost nothing
    UiPlan p = build();
    EXPECT_EQ(p.elements, 3);
    ASSERT_EQ(p.vertices.size(), 18u);
    ASSERT_EQ(p.batches.size(), 2u);
    EXPECT_EQ(p.batches[0].texture, nullptr);
    EXPECT_EQ(p.batches[0].count, 12u);
    EXPECT_EQ(p.batches[1].texture, sprite.get());
    // The first quad covers its rectangle in reference pixels.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // Taking the bounds of the first six vertices keeps the check independent of the order in
    // which the two triangles list their corners.
    for (size_t i = 0; i < 6; ++i) {
        minX = std::min(minX, p.vertices[i].x), maxX = std::max(maxX, p.vertices[i].x);
        minY = std::min(minY, p.vertices[i].y), maxY = std::max(maxY, p.vertices[i].y);
    }
    EXPECT_EQ(Rect(minX, minY, maxX - minX, maxY - minY), Rect(10, 20, 100, 50));
}

TEST_F(UiPlanTest, GroupAlphaAndTintReachTheVertexColour) {
    GameObject* panel = GameObject::Create("panel", canvas);
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* img = image("img", {0, 0, 10, 10}, panel);
    img->color = {1, 0.5f, 0, 1};
    img->tint = {0.5f, 1, 1, 1};
    // Colour and tint multiply per channel: red is 1 x 0.5, green 0.5 x 1, and 0.5 x 255 = 127.5
    // rounds to 128. The group's alpha reaches only the alpha channel; if it also scaled the
    // colours, red would be 64.
    UiPlan p = build();
    ASSERT_FALSE(p.vertices.empty());
    EXPECT_EQ(p.vertices[0].r, 128);
    EXPECT_EQ(p.vertices[0].g, 128);
    EXPECT_EQ(p.vertices[0].b, 0);
    EXPECT_EQ(p.vertices[0].a, 128);
}

TEST_F(UiPlanTest, FilledImagesDrawOnlyTheirFilledPart) {
    Image* bar = image("bar", {0, 0, 200, 20});
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    UiPlan p = build();
    float maxX = 0;
    // The bar starts at x = 0, so its right edge is also the filled width: 0.25 x 200 = 50.
    for (const QuadVertex& v : p.vertices) maxX = std::max(maxX, v.x);
    EXPECT_NEAR(maxX, 50, 1e-3f);
    bar->fillMethod = Image::FillMethod::Radial360;
    bar->fillAmount = 0.5f;
    // Only a lower bound of two triangles is asked for, as the vertex count of a radial fill
    // depends on how its polygon is cut up.
    EXPECT_GE(build().vertices.size(), 6u);
    bar->fillAmount = 0;
    EXPECT_TRUE(build().vertices.empty());
}

TEST_F(UiPlanTest, TextsAreSizedToTheWindowAndPlacedByAlignment) {
    GameObject* label = GameObject::Create("label", canvas);
    RectTransform& rt = RectTransform::of(*label);
    rt.setAnchor({0, 0});
    rt.pivot = {0, 0};
    rt.sizeDelta = {400, 100};
    Text* t = label->AddComponent<Text>();
    t->text = "SIX";
    t->fontSize = 40;
    t->alignment = Text::Alignment::UpperRight;

    EXPECT_EQ(build().elements, 1) << "counted without a text source";
    EXPECT_TRUE(build().vertices.empty());

    FixedText text;
    UiPlan p = build(&text, 0.5f); // a 960x540 window: half-size glyphs
    // The font size of 40 reference pixels is rasterised at 40 x 0.5 = 20 window pixels.
    EXPECT_EQ(text.lastPixelSize, 20);
    ASSERT_EQ(p.vertices.size(), 6u);
    EXPECT_EQ(p.batches[0].texture, &text.picture);
    float maxX = 0, maxY = 0, minX = 1e9f;
    for (const QuadVertex& v : p.vertices)
        maxX = std::max(maxX, v.x), maxY = std::max(maxY, v.y), minX = std::min(minX, v.x);
    EXPECT_NEAR(maxX, 400, 1e-3f); // upper right corner of the rectangle
    EXPECT_NEAR(maxY, 100, 1e-3f);
    EXPECT_NEAR(maxX - minX, 60, 1e-3f); // 30 window pixels are 60 reference pixels

    t->text.clear();
    // An empty text is not even counted, unlike a text built without a source, which counts but
    // gives no vertices.
    EXPECT_EQ(build(&text).elements, 0);
}

TEST_F(UiPlanTest, FocusedFieldShowsACaretAfterItsText) {
    GameObject* fieldObj = GameObject::Create("field", canvas);
    RectTransform::of(fieldObj->transform().gameObject());
    InputField* field = fieldObj->AddComponent<InputField>();
    GameObject* textObj = GameObject::Create("Text", fieldObj);
    Text* t = textObj->AddComponent<Text>();
    t->alignment = Text::Alignment::MiddleLeft;
    field->textComponent = t;
    field->setText("AB");
    FixedText text;
    // Without focus the field adds nothing of its own: the six vertices are the quad of its text.
    EXPECT_EQ(build(&text).vertices.size(), 6u);
    field->ActivateInputField();
    UiPlan p = build(&text);
    ASSERT_EQ(p.vertices.size(), 12u);
    EXPECT_EQ(p.batches.back().texture, nullptr) << "the caret is a plain bar";
    // The caret's quad comes last, so the final vertex belongs to it. Two letters at 10 pixels
    // each put it at 20 or further right.
    EXPECT_GE(p.vertices.back().x, 20.0f) << "after the two letters";
}

// A banner pops in by scaling its frame: the words must wrap as they will at full size, and the
// picture shrinks with the frame instead of being re-laid out into a narrower box.
TEST_F(UiPlanTest, ScaledTextKeepsItsLinesAndShrinksAsOnePicture) {
    GameObject* banner = GameObject::Create("banner", canvas);
    GameObject* label = GameObject::Create("label", banner);
    RectTransform& rt = RectTransform::of(*label);
    rt.setAnchor({0, 0});
    rt.pivot = {0, 0};
    rt.sizeDelta = {400, 100};
    Text* t = label->AddComponent<Text>();
    t->text = "START";
    t->wrap = true;
    FixedText text;
    auto width = [&](const UiPlan& p) {
        float minX = 1e9f, maxX = -1e9f;
        for (const QuadVertex& v : p.vertices) minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        return maxX - minX;
    };
    // The wrap width must stay the unscaled 400 each time, while the five letters, 50 wide at full
    // size, come out 15 wide at 0.3 and 60 wide at 1.2.
    for (float scale : {1.0f, 0.3f, 1.2f}) {
        banner->transform().localScale = {scale, scale, 1};
        UiPlan p = build(&text);
        EXPECT_EQ(text.lastWrapWidth, 400) << "scale " << scale;
        EXPECT_NEAR(width(p), 50.0f * scale, 1e-3f) << "scale " << scale;
    }
}
