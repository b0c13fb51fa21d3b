#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The points table shown before a level match: matches played, won and lost and the points of
// teams 1 to 10, counted from the stored level results; the two sides of the next match are
// highlighted.
class WorldCupChartListiner : public engine::Behaviour, public MenuPanel {
public:
    // Children of a line, in authored order.
    static constexpr int kLineHighlight = 0, kLinePoints = 3, kLineLost = 4, kLineWon = 5, kLinePlayed = 6;
    static constexpr int kPointsPerWin = 2;

    engine::Image *team1flag = nullptr, *team2flag = nullptr;
    engine::Text *team1name = nullptr, *team2name = nullptr;
    std::vector<engine::GameObject*> lines; // line t is team t, 0 to 10
    int i1 = 0, i2 = 0, i3 = 0, i4 = 0, i5 = 0, i6 = 0, i7 = 0, i8 = 0, i9 = 0, i10 = 0;

    // Lifecycle
    void Awake() override;

    void refresh() override;
    void next();
    void back();

private:
    int& winsOf(int team);
};
