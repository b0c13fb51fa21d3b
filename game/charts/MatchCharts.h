#pragma once
#include "engine/core/Behaviour.h"
#include "game/record/MatchRecord.h"

namespace engine {
class Shape;
}

// The wagon wheel, the worm and the Manhattan of the match being played, drawn on a panel (the
// scorecard, the result panels) each time the panel opens, from the ball-by-ball record.
class MatchCharts : public engine::Behaviour {
public:
    engine::Shape *wagon = nullptr, *worm = nullptr, *manhattan = nullptr;

    void OnEnable() override; // draws the match as the record has it now
    void draw(const MatchRecord& match);
};
