#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/Entry.h"
#include "game/core/MenuPanel.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The batting scorecard shown on the scoreboard panel: one entry per player of the batting side.
// A row has six children: 0 the batting-now marker, 1 number, 2 name, 3 runs, 4 balls faced,
// 5 the out marker.
class ScoreBoardMenu : public engine::Behaviour, public MenuPanel {
public:
    std::array<Entry, 11> entries{};
    engine::Image *enemy = nullptr, *my = nullptr;
    std::vector<engine::GameObject*> rows;
    engine::Text *overs = nullptr, *scorees = nullptr, *mycoins = nullptr;

    // Fresh card with the batting side's names (the opponent's when the player bowls).
    void refreshAllEntry();
    // Fresh card, always with the opponent's names.
    void refreshAllEntryE();
    // Entry of menu state SCOREBOARD: the card as it stands, the two batsmen at the crease marked.
    void refresh() override;

private:
    void resetWith(const std::array<std::string, 12>& names);
    static const std::array<std::string, 12>* battingNames();
    void markBatting(int index);
};
