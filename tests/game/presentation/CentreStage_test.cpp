#include "../support/MatchSceneFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "game/presentation/CentreStage.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/EffectControll.h"
#include "game/presentation/HudManager.h"

using GM = MenuManger::GAMEMODE;
using CS = CutManager::CutState;
using ES = EffectControll::EffectState;
using engine::GameObject;

namespace {
// The real match scene with its seated tenants: banners, splash, captions, panels and the score box.
class CentreStageTest : public MatchSceneTest {
protected:
    CentreStage* stage = nullptr;
    CutManager* cm = nullptr;
    EffectControll* fx = nullptr;
    MenuManger* mm = nullptr;

    void start() {
        loadMatch(GM::TOURNAMENT);
        stage = CentreStage::instance;
        cm = CutManager::instance;
        mm = MenuManger::instancee;
        GameObject* canvas = GameObject::Find("EffectCanvas");
        fx = canvas ? canvas->GetComponent<EffectControll>() : nullptr;
        ASSERT_TRUE(stage && cm && fx && mm);
        cm->closeAllCUt();
        fx->changeEffectState(ES::OFF);
        for (GameObject* p : {mm->SplashPanel, mm->overPanel, mm->WinPanel, mm->LostPanel}) p->SetActive(false);
        frames(1);
    }
    static GameObject* caption(GameObject* scene) {
        engine::Transform* t = scene ? scene->transform().Find("Caption") : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    void splash(BallOutcome o) {
        GameManager::instance->flow.ended(o);
        mm->SplashPanel->SetActive(true);
    }
};
} // namespace

TEST_F(CentreStageTest, ACaptionOrAResultKeepsEverythingElseOutOfTheMiddle) {
    start();
    // The runners' caption and their "2 RUNS" banner come up together: the caption speaks.
    cm->changeState(CS::RUNNER);
    frames(1);
    ASSERT_NE(caption(cm->Runners), nullptr);
    EXPECT_EQ(stage->inView(), caption(cm->Runners));
    EXPECT_TRUE(stage->waiting(fx->sheild));

    // The innings ends on the over's last ball: INNINGS OVER holds the over's panel and the score
    // box off until it has gone.
    cm->changeState(CS::BOWLERCELBWIN);
    mm->overPanel->SetActive(true);
    HudManager::instance->fullHud->SetActive(true);
    frames(1);
    EXPECT_EQ(stage->inView(), caption(cm->bowlerCelb));
    EXPECT_TRUE(stage->waiting(mm->overPanel));
    EXPECT_TRUE(stage->waiting(HudManager::instance->fullHud));

    cm->closeAllCUt();
    frames(1);
    EXPECT_EQ(stage->inView(), mm->overPanel);
    EXPECT_FALSE(stage->waiting(mm->overPanel));
    EXPECT_FALSE(stage->waiting(HudManager::instance->fullHud)) << "a centred panel leaves the score box be";
}

TEST_F(CentreStageTest, OneBallIsAnnouncedOnce) {
    start();
    fx->changeEffectState(ES::SIX);
    frames(1);
    EXPECT_EQ(stage->inView(), fx->sheild);

    // The splash for the same six, while the banner is still up and after it has gone.
    splash(BallOutcome::Six);
    frames(1);
    EXPECT_EQ(stage->inView(), fx->sheild);
    EXPECT_TRUE(stage->waiting(mm->SplashPanel));
    fx->changeEffectState(ES::OFF);
    frames(1);
    EXPECT_TRUE(stage->waiting(mm->SplashPanel)) << "the second SIX never shows";
    EXPECT_EQ(stage->inView(), nullptr);

    // A different message takes the middle at once, and a newer tenant of the same rank replaces
    // an older one.
    mm->SplashPanel->SetActive(false);
    frames(1);
    splash(BallOutcome::Four);
    frames(1);
    EXPECT_EQ(stage->inView(), mm->SplashPanel);
    EXPECT_FALSE(stage->waiting(mm->SplashPanel));
    fx->changeEffectState(ES::WIDE);
    frames(1);
    EXPECT_EQ(stage->inView(), mm->SplashPanel) << "a banner waits behind the splash";
    EXPECT_TRUE(stage->waiting(fx->sheild));
}

// Leaving the match must not leave the shared panels invisible.
TEST_F(CentreStageTest, LeavingTheMatchShowsEveryTenantAgain) {
    start();
    cm->changeState(CS::BOWLERCELBWIN);
    mm->overPanel->SetActive(true);
    frames(1);
    ASSERT_TRUE(stage->waiting(mm->overPanel));
    GameObject::Destroy(&stage->gameObject());
    frames(1);
    EXPECT_EQ(CentreStage::instance, nullptr);
    for (const auto& c : mm->overPanel->components()) {
        if (auto* g = dynamic_cast<engine::CanvasGroup*>(c.get())) {
            EXPECT_EQ(g->alpha, 1.0f);
        }
    }
}

// In view is not forced to full strength: a banner still pops in and fades away on its own.
TEST_F(CentreStageTest, ABannerInViewStillFadesAway) {
    start();
    auto seen = [this] {
        float a = 1.0f;
        for (const auto& c : fx->rec->components())
            if (auto* g = dynamic_cast<engine::CanvasGroup*>(c.get())) a *= g->alpha;
        return a;
    };
    fx->changeEffectState(ES::START);
    frames(30);
    EXPECT_EQ(stage->inView(), fx->rec);
    EXPECT_GT(seen(), 0.9f);
    frames(600);
    EXPECT_EQ(seen(), 0.0f);
}
