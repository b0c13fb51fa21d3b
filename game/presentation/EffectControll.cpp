#include "game/presentation/EffectControll.h"

#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/presentation/BannerAnimator.h"

void EffectControll::Start() {
    changeEffectState(EffectState::OFF);
    Invoke(&EffectControll::hideAdBanners, 1.0f);
}

void EffectControll::hideAdBanners() {
    engine::Services::ads().hideBanner();
    engine::Services::ads().hideNativeBanner();
}

void EffectControll::changeEffectState(int target) {
    for (engine::GameObject* o :
         {one, two, six, four, outt, wide, noBall, freeHit, startt, training, bowlingg, batting, sheild, rec, duck})
        setActive(o, false);
    if (MenuManger::instancee && MenuManger::instancee->mode == MenuManger::GAMEMODE::NETPRACTICE) return;

    struct Banner {
        engine::GameObject* frame;
        BannerAnimator* animator;
        engine::GameObject* banner;
        const char* trigger;
    };
    const auto s = static_cast<EffectState>(target);
    Banner b{};
    switch (s) {
    case EffectState::SIX: b = {sheild, sheildAnimator, six, "Six"}; break;
    case EffectState::FOUR: b = {sheild, sheildAnimator, four, "Four"}; break;
    case EffectState::ONE: b = {sheild, sheildAnimator, one, "One"}; break;
    case EffectState::TWO: b = {sheild, sheildAnimator, two, "Two"}; break;
    case EffectState::OUT: b = {sheild, sheildAnimator, outt, "Out"}; break;
    case EffectState::OUTWITHDUCK: b = {sheild, sheildAnimator, outt, "OutOnDuck"}; break;
    case EffectState::WIDE: b = {sheild, sheildAnimator, wide, "Wide"}; break;
    case EffectState::NOBALL: b = {sheild, sheildAnimator, noBall, "NoBall"}; break;
    case EffectState::FREEHIT: b = {sheild, sheildAnimator, freeHit, "FreeHit"}; break;
    case EffectState::START: b = {rec, recAnimator, startt, "Start"}; break;
    case EffectState::TRAINING: b = {rec, recAnimator, training, "Training"}; break;
    case EffectState::BOWLING: b = {rec, recAnimator, bowlingg, "Bowling"}; break;
    case EffectState::BATING: b = {rec, recAnimator, batting, "Batting"}; break;
    case EffectState::OFF: break;
    }
    if (b.frame) {
        setActive(b.frame, true);
        setActive(b.banner, true);
        if (b.animator) b.animator->SetTrigger(b.trigger);
    }
    effectState = s;
}
