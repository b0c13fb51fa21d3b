#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

// The end-of-over panel. Menu changes do not hide it: it stays over the match, with the clock
// frozen shortly after it opens, until its continue button closes it.
class OverCompletedInfoPanel : public engine::Behaviour {
public:
    engine::Text* totalScore = nullptr;
    engine::Text* totalOvers = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The continue button: hides the panel, which restarts the clock.
    void close();

private:
    void adOnGameOver();
    void freeze();
};
