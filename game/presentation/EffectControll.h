#pragma once
#include "engine/core/Behaviour.h"

#include <cstdint>

namespace engine {
class GameObject;
}
class BannerAnimator;

// The result banners over the match: FOUR, SIX, 1, 2, OUT, WIDE, NO BALL, FREE HIT on the shield frame and START,
// TRAINING, BOWLING, BATTING on the strip frame. One banner shows at a time; its frame's animator
// plays it in and out.
class EffectControll : public engine::Behaviour {
public:
    enum class EffectState : int32_t {
        OFF = 0,
        SIX,
        FOUR,
        ONE,
        TWO,
        OUT,
        OUTWITHDUCK,
        WIDE,
        START,
        TRAINING,
        BOWLING,
        BATING,
        NOBALL, // realistic scoring's calls
        FREEHIT
    };

    EffectState effectState = EffectState::OFF;
    engine::GameObject *sheild = nullptr, *rec = nullptr;
    BannerAnimator *sheildAnimator = nullptr, *recAnimator = nullptr;
    engine::GameObject *one = nullptr, *two = nullptr, *six = nullptr, *four = nullptr, *outt = nullptr,
                       *duck = nullptr, *wide = nullptr, *startt = nullptr, *training = nullptr, *bowlingg = nullptr,
                       *batting = nullptr, *noBall = nullptr, *freeHit = nullptr;

    // Lifecycle
    void Start() override; // banner off; the ad banners are put away a second later

    // Shows banner `target` (an EffectState value); OFF only hides. Net practice shows none.
    void changeEffectState(int target);
    void changeEffectState(EffectState target) { changeEffectState(static_cast<int>(target)); }

private:
    void hideAdBanners();
};
