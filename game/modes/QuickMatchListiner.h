#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

// The quick-match screen: the player's team, the computer's team, overs and difficulty, then
// the match. Every choice lives in the store; each button's object name is its value ("0".."6"
// for teams, "2", "6", "8" for overs, "3", "2", "1" for difficulty).
class QuickMatchListiner : public engine::Behaviour, public MenuPanel {
public:
    // Child 0 of a team button is its name, child 1 its selection mark (whose child 0 is the
    // mark's label on the computer's side), child 2 its flag.
    std::vector<engine::Button*> myteamButtons;
    std::vector<engine::Button*> teamButtons;
    engine::Button *o2 = nullptr, *o6 = nullptr, *o8 = nullptr;
    engine::Button *d1 = nullptr, *d2 = nullptr, *d3 = nullptr;
    engine::Text* mycoins = nullptr;

    // Lifecycle: binds every value button to its handler, passing the pressed button.
    void Awake() override;

    void refresh() override;
    void myupgradeMyTeam(engine::GameObject& button);
    void upgradeEnemyTeam(engine::GameObject& button);
    void setOver(engine::GameObject& button);
    void setDiff(engine::GameObject& button);
    void scrollrefresh();
    void goNext();

private:
    void showTeamNames();
};
