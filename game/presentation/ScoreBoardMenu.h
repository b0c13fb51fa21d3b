#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/Entry.h"

#include <array>

// The batting scorecard shown on the scoreboard panel: one entry per player of the batting side.
class ScoreBoardMenu : public engine::Behaviour {
public:
    std::array<Entry, 11> entries{};

    // Fresh card with the batting side's names (the opponent's when the player bowls).
    void refreshAllEntry();
    // Fresh card, always with the opponent's names.
    void refreshAllEntryE();

private:
    void resetWith(const std::array<std::string, 12>& names);
};
