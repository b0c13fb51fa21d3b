#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

namespace engine {
class Text;
}

// The statistics panel: matches won and lost, sixes and fours, the wheel's prizes won; beside them
// the totals of the ball-by-ball record (strike rate, boundaries, dot balls, the best score of each
// kind of match).
class StatsListiner : public engine::Behaviour, public MenuPanel {
public:
    engine::Text *win = nullptr, *lose = nullptr, *six = nullptr, *four = nullptr;
    engine::Text *keys = nullptr, *planes = nullptr, *hoverBoards = nullptr;
    engine::Text *strikeRate = nullptr, *boundaries = nullptr, *dots = nullptr, *best = nullptr;

    void Awake() override;

    void refresh() override;
    void reset();
    void back();
};
