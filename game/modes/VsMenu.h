#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The VS screen of the six-team tournament: three group matches, a semi-final and a final, each
// against the opponent that the player's team meets at that stage ("ASIAN" is the stage,
// "ASIAN0".."ASIAN2" the group results: 0 not played, 1 won, 2 lost).
class VsMenu : public engine::Behaviour, public MenuPanel {
public:
    using Opponents = std::array<int, 5>; // by stage

    engine::Text* header = nullptr;
    Opponents s0{12, 2, 8, 4, 5};
    Opponents s2{0, 12, 8, 4, 5};
    Opponents s4{0, 12, 8, 2, 5};
    Opponents s5{4, 12, 8, 0, 2};
    Opponents s8{5, 12, 2, 4, 0};
    Opponents s12{0, 2, 8, 4, 5};
    engine::Image *my = nullptr, *em = nullptr;
    engine::Text *myName = nullptr, *emName = nullptr; // the two teams' short names under the flags
    engine::Image *f1 = nullptr, *f2 = nullptr, *f3 = nullptr, *f4 = nullptr;
    engine::GameObject* fail = nullptr;
    engine::GameObject* rules = nullptr;

    void Awake() override;

    void refresh() override;
    void btn_play();
    void closerules();

    // The opponent table of a tournament team, or nullptr for a team outside the tournament.
    const Opponents* opponentsOf(int team) const;

private:
    void dressOpponent(int team);
    void showTeams();
};
