#pragma once
#include "game/kits/HomeAwayKits.h"

#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

// The home/away card over the custom-kit panel: a row of teams, the picked team's home and
// away kits on the preview player, and the coin unlock of a locked away kit.
class CustumKitSelectionListiner : public HomeAwayKits {
public:
    // Authored
    std::vector<engine::Button*> myteams; // by team number; entry 0 unused
    engine::Text* myteamname = nullptr;
    std::vector<engine::Button*> allButtons; // by team number; child "Selected" is the marker
    engine::GameObject* GameHeader = nullptr;

    void Awake() override;

    void refresh() override;
    void onClicker(int i) override;
    // As the custom-kit panel's own next: net practice starts, the World Cup goes to its
    // fixtures, anything else home.
    void onNext() override;
    void onback() override;
    void onMyTeamClick(int i);
    void onMyTeamClickTemp(int i);

private:
    void markTeam(int i);
};
