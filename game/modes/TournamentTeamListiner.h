#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The side picker of a level: its two teams (the game state's selectedTeam1 and selectedTeam2)
// side by side; the player takes one, the computer the other.
class TournamentTeamListiner : public engine::Behaviour, public MenuPanel {
public:
    engine::GameObject* GameHeader = nullptr;
    engine::GameObject *selected1 = nullptr, *selected2 = nullptr; // the marks of the two sides
    engine::Image *flag1 = nullptr, *flag2 = nullptr;
    engine::Text *team1 = nullptr, *team2 = nullptr;

    // Lifecycle: exposes the side and navigation messages; shown, the first side is marked.
    void Awake() override;
    void OnEnable() override;

    void refresh() override;
    void SetSelectedBG(int i);
    void teamSelected(int i);
    void btn_next();
    void btn_back();
};
