#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The offer after a lost match: a video buys the match back once (a wicket and an over, or ten
// runs off the target); "not now" goes on to the result.
class LastChanceListiner : public engine::Behaviour, public MenuPanel {
public:
    engine::GameObject* notNowButtonForBeat = nullptr;
    engine::GameObject* notNowButtonForOther = nullptr;
    engine::Text* description = nullptr;

    void Awake() override;
    void OnEnable() override;

    // Entry of menu state LASTCHANCE: the offer stands once per match while a video can play;
    // otherwise the result follows.
    void refresh() override;
    void watchAd();
    void skip(); // not now, in every mode but beat-your-best
    void Decider(); // not now, in beat-your-best

private:
    void toResult();
};
