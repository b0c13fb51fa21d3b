#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
} // namespace engine

// The opponent and overs picker: a grid of team buttons tagged "You" and "AI", three over
// buttons and the play button. Each button's object name is its value (team number, overs).
class EnemyTeamSelectionListiner : public engine::Behaviour, public MenuPanel {
public:
    // Index = team number. Child 0 is the team's short name, child 1 the tag (whose child 0 is
    // the tag's text), child 2 the flag.
    std::vector<engine::Button*> teamButtons;
    engine::Button *o2 = nullptr, *o6 = nullptr, *o8 = nullptr;

    // Lifecycle: binds the team and over buttons, passing the pressed one.
    void Awake() override;

    void refresh() override;
    void upgradeEnemyTeam(engine::GameObject& target);
    void setOver(engine::GameObject& target);
    void goNext();
};
