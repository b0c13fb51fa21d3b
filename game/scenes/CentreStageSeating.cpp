#include "game/scenes/CentreStageSeating.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/MenuManger.h"
#include "game/match/GameManager.h"
#include "game/presentation/CentreStage.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/EffectControll.h"

using engine::GameObject;
using Rank = CentreStage::Rank;
using ES = EffectControll::EffectState;

namespace {
// The ball's outcome a banner announces, as the splash codes name it.
int bannerSaying(const EffectControll& fx) {
    switch (fx.effectState) {
    case ES::SIX: return splashCode(BallOutcome::Six);
    case ES::FOUR: return splashCode(BallOutcome::Four);
    case ES::ONE: return splashCode(BallOutcome::One);
    case ES::TWO: return splashCode(BallOutcome::Two);
    case ES::OUT:
    case ES::OUTWITHDUCK: return splashCode(BallOutcome::Out);
    case ES::WIDE: return splashCode(BallOutcome::Wide);
    default: return CentreStage::nothing;
    }
}

int splashSaying() {
    const GameManager* gm = GameManager::instance;
    if (!gm) return CentreStage::nothing;
    const BallOutcome o = gm->flow.outcome();
    return ballEnded(o) && o != BallOutcome::DeadBall ? splashCode(o) : CentreStage::nothing;
}

// A cut-scene's caption is the child named "Caption" somewhere below the scene.
GameObject* captionOf(GameObject* scene) {
    if (!scene) return nullptr;
    if (scene->name == "Caption") return scene;
    for (int i = 0; i < scene->transform().childCount(); ++i)
        if (GameObject* c = captionOf(&scene->transform().GetChild(i)->gameObject())) return c;
    return nullptr;
}
} // namespace

CentreStage& CentreStageSeating::build(const CutManager& cuts, const EffectControll& banners) {
    auto& stage = *GameObject::Create("CentreStage")->AddComponent<CentreStage>();
    const EffectControll* fx = &banners;
    stage.seat(banners.sheild, Rank::Banner, [fx] { return bannerSaying(*fx); });
    stage.seat(banners.rec, Rank::Banner);

    // The result of the match outranks everything, the over's panel included.
    for (GameObject* scene : {cuts.batmancel, cuts.bowlerCelb}) stage.seat(captionOf(scene), Rank::Result);
    for (GameObject* scene : {cuts.WalkIn, cuts.VSshow, cuts.enterance, cuts.batEntrace, cuts.BowlerWarmUp, cuts.batin,
                              cuts.batout, cuts.bowlerDisSIX, cuts.bowlerDisfour, cuts.cheerleader, cuts.FakeOneFielder,
                              cuts.Runners, cuts.HandShake, cuts.PlayerSweat})
        stage.seat(captionOf(scene), Rank::Caption);
    // The dismissed batsman's card sits low on the left, where the timing meter is.
    stage.seat(cuts.oldDetail, Rank::Caption);

    if (const MenuManger* mm = MenuManger::instancee) {
        stage.seat(mm->SplashPanel, Rank::Splash, splashSaying);
        for (GameObject* panel : {mm->overPanel, mm->WinPanel, mm->LostPanel, mm->LastChancePanel, mm->beatPanel})
            stage.seat(panel, Rank::Panel);
    }
    // The score box and the live score line, found on the HUD panel itself: the HUD component
    // finds its own objects only once it wakes.
    if (const MenuManger* mm = MenuManger::instancee; mm && mm->HUDPanel)
        for (const char* path : {"fullHud", "liveScore", "batingSlider", "bowlingSlider", "justbuttonHud"})
            if (engine::Transform* t = mm->HUDPanel->transform().Find(path)) stage.seat(&t->gameObject(), Rank::Hud);
    return stage;
}
