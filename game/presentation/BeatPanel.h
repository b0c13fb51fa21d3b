#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The beat-your-best result: the innings against the best score, 20 coins on every entry, and a
// video that doubles the score into the best.
class BeatPanel : public engine::Behaviour, public MenuPanel {
public:
    engine::Text* score = nullptr;
    engine::Text* balls = nullptr;
    engine::Text* hs = nullptr;
    engine::Text* coinText = nullptr;
    engine::GameObject* watchAdButton = nullptr;

    static constexpr int beatCoins = 20;

    BeatPanel();
    void OnEnable() override;

    // Entry of menu state BEAT, also while the last-chance panel is shown in its place.
    void load() override;
    void onRestart();
    void onHome();
    void WatchAd();
    // The double-score video was watched.
    void GaveRewardToUser();

    // The analytics bucket of a score: "0-9", "10-29", ... "Top-100+".
    static const char* scoreBucket(int score);

private:
    void leave(bool toMatch);
};
