#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

namespace engine {
class Text;
}

// The statistics panel: matches won and lost, sixes and fours, and the wheel's prizes won.
class StatsListiner : public engine::Behaviour, public MenuPanel {
public:
    engine::Text *win = nullptr, *lose = nullptr, *six = nullptr, *four = nullptr;
    engine::Text *keys = nullptr, *planes = nullptr, *hoverBoards = nullptr;

    void Awake() override;

    void refresh() override;
    void reset();
    void back();
};
