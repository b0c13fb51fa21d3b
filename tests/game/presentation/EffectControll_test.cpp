/*
 * Checks which banners the effect controller puts up for a state, which animator trigger goes with
 * them, and how they go away again. The match mode is set first, because net practice suppresses
 * the banners that other modes show. Result banners sit on the shield frame and announcements on
 * the rec frame, each with its own animator, so a test has to look at the right pair.
 */
#include "CutScenesFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "game/presentation/BannerAnimator.h"

using ES = EffectControll::EffectState;
using GM = MenuManger::GAMEMODE;

namespace {
class EffectControllTest : public CutScenesTest {
protected:
    std::vector<std::string> shownBanners() const {
        std::vector<std::string> out;
        // This order fixes the order of the expected lists, so the frame's name comes first.
        for (engine::GameObject* o : {fx->sheild, fx->rec, fx->one, fx->two, fx->six, fx->four, fx->outt, fx->duck,
                                      fx->wide, fx->startt, fx->training, fx->bowlingg, fx->batting})
            if (o->activeInHierarchy()) out.push_back(o->name);
        return out;
    }
};
} // namespace

TEST_F(EffectControllTest, EachResultShowsItsBannerOnItsFrameAndPlaysItsTrigger) {
    struct Case {
        ES target;
        std::vector<std::string> shown;
        const char* trigger;
    };
    const std::vector<Case> cases = {
        {ES::SIX, {"sheild", "six"}, "Six"},
        {ES::FOUR, {"sheild", "four"}, "Four"},
        {ES::ONE, {"sheild", "one"}, "One"},
        {ES::TWO, {"sheild", "two"}, "Two"},
        {ES::OUT, {"sheild", "outt"}, "Out"},
        {ES::OUTWITHDUCK, {"sheild", "outt", "duck"}, "OutOnDuck"},
        {ES::WIDE, {"sheild", "wide"}, "Wide"},
        {ES::START, {"rec", "startt"}, "Start"},
        {ES::TRAINING, {"rec", "training"}, "Training"},
        {ES::BOWLING, {"rec", "bowlingg"}, "Bowling"},
        {ES::BATING, {"rec", "batting"}, "Batting"},
        {ES::OFF, {}, ""},
    };
    mm->mode = GM::TOURNAMENT;
    fx->changeEffectState(ES::OUTWITHDUCK); // the duck must not linger into the next banner
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.target));
        fx->changeEffectState(c.target);
        EXPECT_EQ(fx->effectState, c.target);
        EXPECT_EQ(shownBanners(), c.shown);
        // OFF expects an empty list, and reading its first name below would be out of range.
        if (c.shown.empty()) continue;
        // The frame's name, first in the list, tells which of the two animators must hold the
        // trigger.
        const BannerAnimator* animator = c.shown[0] == "sheild" ? fx->sheildAnimator : fx->recAnimator;
        EXPECT_EQ(animator->playing(), c.trigger);
    }
}

TEST_F(EffectControllTest, ABannerNobodyTurnsOffFadesAwayAndNetPracticeShowsNone) {
    mm->mode = GM::TOURNAMENT;
    fx->changeEffectState(ES::START);
    frames(10);
    // What the eye sees: every group on the frame multiplies in (the centre stage holds one too).
    auto alpha = [this] {
        float a = 1.0f;
        for (const auto& c : fx->rec->components())
            if (auto* g = dynamic_cast<engine::CanvasGroup*>(c.get())) a *= g->alpha;
        return a;
    };
    EXPECT_GT(alpha(), 0.9f);
    // The early check proves the banner was visible, so the zero here is a fade and not a banner
    // that failed to appear.
    frames(600);
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_EQ(fx->recAnimator->playing(), "");

    mm->mode = GM::NETPRACTICE;
    fx->changeEffectState(ES::SIX);
    // The same state puts up two banners in a tournament.
    EXPECT_TRUE(shownBanners().empty());
}
