#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// The team carousel: the player's team, one of six of the current team list, with its
// neighbours either side, and a league switch that changes the list for both sides. The same
// screen serves the player's team choice and the tournament's, each on its own panel.
class TeamSelectionListiner : public engine::Behaviour, public MenuPanel {
public:
    static constexpr int kTeams = 6;
    static constexpr int kLeagues = 5;

    engine::Text *centerName = nullptr, *nextName = nullptr, *perName = nullptr;
    engine::Image *CenterFlag = nullptr, *nextFlag = nullptr, *prevFlag = nullptr;
    int currentflagNumber = 0, nextflagNumber = 0, prevflagNumber = 0, currnetYeam = 0;
    engine::Text* leagueName = nullptr;

    // Lifecycle: exposes the arrows' messages.
    void Awake() override;

    void refresh() override;
    // The tournament's team screen is refreshed by this name.
    void refreshTeamList() override { refresh(); }
    void setflag(int i);
    void nextbtn();
    void prevbtn();
    void nextLeague();
    void backLeague();

private:
    // Both leagues again from the store (which re-picks both teams), then fresh names.
    static void reapplyLeagues();
    static void applyLeague(int league, bool enemyFirst);
};
