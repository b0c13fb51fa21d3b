#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

// The best Beat Your Best score, written each time its text is shown.
class HighscoreTextManager : public engine::Behaviour {
public:
    engine::Text* highScoreBeatYourBest = nullptr;

    void OnEnable() override;
};
