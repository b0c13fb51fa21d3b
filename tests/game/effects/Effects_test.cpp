// The effects' own rules: the bowling arrow's sweep, the sheets' frame walks, the crowd's
// pictures, the frame counter, the menu lights.
#include "../../engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/image/Texture.h"
#include "engine/render/Material.h"
#include "engine/ui/Slider.h"
#include "game/effects/AnimationManager.h"
#include "game/effects/ArrowMovemenet.h"
#include "game/effects/EMLightFlashMainScreen.h"
#include "game/effects/FpsDebug.h"
#include "game/effects/NetAnimations.h"
#include "game/effects/TextureSwitcher.h"
#include "game/effects/UVAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using engine::GameObject;

namespace {
// These overrides replace the base set-up and tear-down instead of extending them; a reset on both
// sides keeps objects of one test out of the next.
class EffectsTest : public EngineTest {
protected:
    void SetUp() override { resetEngine(); }
    void TearDown() override { resetEngine(); }
};
} // namespace

TEST_F(EffectsTest, ArrowSweepsBetweenItsEndsOnlyWhileTheMatchAcceptsAndAheadForetellsIt) {
    GameObject* o = GameObject::Create("bowlingSlider");
    auto* slider = o->AddComponent<engine::Slider>();
    slider->minValue = 0;
    slider->maxValue = 7;
    slider->setValue(6.8f);
    auto* arrow = o->AddComponent<ArrowMovemenet>();
    bool accepting = false;
    arrow->slider = slider;
    // Captures the flag by reference, so changing the local variable later changes the arrow's
    // answer without touching the component.
    arrow->accepting = [&] { return accepting; };

    frames(5);
    EXPECT_FLOAT_EQ(slider->value(), 6.8f) << "no sweep while the match does not take the press";

    accepting = true;
    // Asked before the sweep starts, and it must not move the slider: the first frame below is
    // still expected to step from 6.8.
    const float foretold = arrow->ahead(60);
    std::vector<float> seen;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        seen.push_back(slider->value());
    }
    // One frame moves the arrow 0.15: 6.8 becomes 6.95, the next step would reach 7.10 and is held
    // at 7, and the one after comes down to 6.85.
    EXPECT_NEAR(seen[0], 6.95f, 1e-4f);
    EXPECT_FLOAT_EQ(seen[1], 7.0f) << "held at the top, then turning";
    EXPECT_NEAR(seen[2], 6.85f, 1e-4f);
    // Sixty steps of 0.15 make 9 units, more than the slider's whole range of 7, so the forecast
    // has to follow the sweep through turns at both ends.
    EXPECT_NEAR(seen.back(), foretold, 1e-4f);
    for (float v : seen) {
        EXPECT_GE(v, arrow->minimum);
        EXPECT_LE(v, arrow->maximum);
    }
    // A full sweep down turns at the bottom.
    bool up = false;
    float v = 1.2f;
    // The first step gives 1.05; the second would give 0.90, so it is held at 1 and the direction,
    // passed by reference, flips to up.
    v = ArrowMovemenet::advance(v, up, 1, 7);
    v = ArrowMovemenet::advance(v, up, 1, 7);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_TRUE(up);
}

TEST_F(EffectsTest, SpriteSheetFramesRunAlongARowThenDownAndEachPlayTypeEndsItsWay) {
    AnimationsUVLoader::Sheet sheet;
    // Frames of 64 in a sheet of 128 make two columns, so the third frame starts the second row at
    // (0, 0.5).
    sheet.no_of_frames = 3;
    sheet.frame_width = sheet.frame_height = 64;
    sheet.mainTextureWidth = sheet.mainTextureHeight = 128;
    const AnimationDetails d = AnimationsUVLoader::framesOf(sheet);
    ASSERT_EQ(d.uv.size(), 3u);
    EXPECT_FLOAT_EQ(d.uv[1].x, 0.5f);
    EXPECT_FLOAT_EQ(d.uv[2].x, 0.0f);
    EXPECT_FLOAT_EQ(d.uv[2].y, 0.5f);
    EXPECT_FLOAT_EQ(d.size_x, 0.5f);

    // Frames 0 and 2 share offset 0, so the first four values are alike in each row. The fifth
    // tells them apart: a loop is at frame 1 again with 0.5, while a single play has stopped and
    // shows 0.
    struct Case {
        AnimationManager::PlayType type;
        std::vector<float> xs; // texture offset x after each frame
        AnimationManager::PlayType after;
    } cases[] = {
        {AnimationManager::PlayType::PLAYLOOP, {0, 0.5f, 0, 0, 0.5f}, AnimationManager::PlayType::PLAYLOOP},
        {AnimationManager::PlayType::PLAYONCE, {0, 0.5f, 0, 0, 0}, AnimationManager::PlayType::STOP},
        {AnimationManager::PlayType::PLAYONCE_CIRCLE, {0, 0.5f, 0, 0, 0}, AnimationManager::PlayType::STOP},
    };
    for (const Case& c : cases) {
        // Without this the sheet object of the case before would still be there and run along with
        // the new one.
        resetEngine();
        GameObject* o = GameObject::Create("sheet");
        auto* m = o->AddComponent<AnimationManager>();
        m->material = std::make_shared<engine::Material>();
        m->sheet = sheet;
        AnimationsUVLoader::instance().load(sheet);
        m->PlayAnimation(AnimationManager::AnimationType::PLAYER_IDLE_TOP, c.type, -1.0f);
        std::vector<float> xs;
        for (size_t i = 0; i < c.xs.size(); ++i) {
            frames(1);
            xs.push_back(m->material->mainTextureOffset.x);
        }
        EXPECT_EQ(xs, c.xs) << static_cast<int>(c.type);
        EXPECT_EQ(m->GetAnimPlayState(), c.after) << static_cast<int>(c.type);
    }
    resetEngine();
}

TEST(CrowdSheet, WalksColumnsThenRowsDownAndWraps) {
    // Two columns and two rows give steps of 0.5, with lower rows at negative y. The start itself
    // is not recorded, so the walk opens on the second picture and is back at the origin on the
    // fourth step.
    engine::Vector2 at{0, 0};
    std::vector<std::pair<float, float>> walk;
    for (int i = 0; i < 5; ++i) {
        at = UVAnimation::nextOffset(at, 2, 2);
        walk.emplace_back(at.x, at.y);
    }
    EXPECT_EQ(walk, (std::vector<std::pair<float, float>>{{0.5f, 0}, {0, -0.5f}, {0.5f, -0.5f}, {0, 0}, {0.5f, 0}}));
}

TEST_F(EffectsTest, CrowdPicturesTurnOverWithTheFirstShownTwiceACycle) {
    GameObject* o = GameObject::Create("crowd");
    auto* s = o->AddComponent<TextureSwitcher>();
    s->CrowdMat = std::make_shared<engine::Material>();
    for (int i = 0; i < 3; ++i) s->crowd.push_back(engine::Texture::named("test/crowd" + std::to_string(i)));
    // Looks the picture up by texture identity; -1 stands for a material that shows none of them.
    auto shown = [&] {
        for (size_t i = 0; i < s->crowd.size(); ++i)
            if (s->CrowdMat->mainTexture == s->crowd[i]) return static_cast<int>(i);
        return -1;
    };
    std::vector<int> seen;
    for (int step = 0; step < 8; ++step) {
        frames(31); // a little over DelayInSwitch
        seen.push_back(shown());
    }
    // A cycle has four steps for three pictures: it ends on picture 0 and the next one begins
    // there, hence the two zeros in a row.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 0, 1, 2, 0}));
    s->StopCrowd();
    frames(60);
    EXPECT_EQ(shown(), 0);
}

TEST(FrameCounter, SmoothsAndReadsTenHigherBelowThirtyFive) {
    // Below 35 ten is added, so 34 reads 44 and 20 reads 30, while 40 stays 40. A label can
    // therefore read higher for a slower game.
    struct Case {
        float frameTime;
        std::string label;
    } cases[] = {{1.0f / 60, "60 fps"}, {1.0f / 40, "40 fps"}, {1.0f / 34, "44 fps"}, {1.0f / 20, "30 fps"}};
    for (const Case& c : cases) EXPECT_EQ(FpsDebug::label(c.frameTime), c.label) << c.frameTime;
    // The new frame time weighs one tenth: 0.02 plus a tenth of the 0.01 difference is 0.021.
    EXPECT_FLOAT_EQ(FpsDebug::smooth(0.02f, 0.03f), 0.021f);
}

TEST_F(EffectsTest, MenuLightsChangeEveryTwoSecondsWithoutTouchingTheGamesDraws) {
    GameObject* o = GameObject::Create("lights");
    auto* l = o->AddComponent<EMLightFlashMainScreen>();
    l->mat = std::make_shared<engine::Material>();
    std::vector<engine::Color> glows;
    for (const auto& c : l->colors) glows.push_back(EMLightFlashMainScreen::glow(c, l->emission));
    // This is the sRGB curve applied to a linear 2, about 1.353, so a glow may go above 1 and must
    // not be clamped.
    EXPECT_NEAR(glows[0].r, 1.055f * std::pow(2.0f, 1 / 2.4f) - 0.055f, 1e-4f);
    EXPECT_FLOAT_EQ(glows[0].g, 0.0f);

    // Takes the first number of the seeded stream, then seeds again to rewind it. If the lights
    // drew from this stream, the number read at the end would be a later one.
    engine::Random::InitState(99);
    const uint32_t untouched = engine::Random::nextU32();
    engine::Random::InitState(99);
    auto isGlow = [&](const engine::Color& c) {
        for (const auto& g : glows)
            if (g.r == c.r && g.g == c.g && g.b == c.b) return true;
        return false;
    };
    frames(1);
    EXPECT_TRUE(isGlow(l->mat->emissionColor));
    // Blackened by hand so that the next change shows even if the same colour is picked twice.
    l->mat->emissionColor = engine::Color::black();
    frames(100); // under two seconds
    EXPECT_EQ(l->mat->emissionColor.r, 0.0f);
    frames(30);
    EXPECT_TRUE(isGlow(l->mat->emissionColor));
    EXPECT_EQ(engine::Random::nextU32(), untouched) << "a light must not shift the match's random stream";
}

TEST(PracticeNet, EachJointNamesItsSway) {
    // The results are also the names of the animator states that the practice net test looks for
    // with IsName().
    EXPECT_EQ(NetAnimations::triggerFor("TopRight_joint"), "Top Right");
    EXPECT_EQ(NetAnimations::triggerFor("BottomLeft_joint"), "Bottom Left");
    EXPECT_EQ(NetAnimations::triggerFor("MiddleUp_joint"), "Middle Up");
    EXPECT_EQ(NetAnimations::triggerFor("NetLeft"), "");
}
