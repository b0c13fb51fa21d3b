#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Texture;
} // namespace engine

// The beat-your-best team picker: the player's team and the opponent from one list, each with
// its flag, arrows and a grid; the two may not be the same. It puts the game into the BEAT
// mode and leads on to the kits. Team numbers run from 1 to allTeamNames.size() - 1.
class BestSelectionListiner : public engine::Behaviour, public MenuPanel {
public:
    // Grid buttons, index = team number (a number without a button holds none). A button's
    // object name is its team number.
    std::vector<engine::Button*> myteams, enemyteams;
    engine::Text *myteamname = nullptr, *enemyTeamname = nullptr;
    engine::GameObject* GameHeader = nullptr;
    std::vector<std::shared_ptr<engine::Texture>> allFlags; // by team number
    std::vector<std::string> allTeamNames; // by team number
    engine::Image *showPlayerTeamFlag = nullptr, *showEnemyTeamFlag = nullptr;
    engine::Text *showPlayerTeamName = nullptr, *showenemyTeamName = nullptr;
    int counterPlayer = 1, counterEnemy = 1;
    engine::GameObject* warnText = nullptr; // both sides on the same team
    engine::Button *nextButton = nullptr, *backButton = nullptr;

    // Lifecycle: binds the grids and exposes the arrows; shown, it sets both sides up from the store.
    void Awake() override;
    void OnEnable() override;

    void refresh() override;
    void SelectTeamForwardButton();
    void SelectTeamPreviousButton();
    void SelectEnemyForwardButton();
    void SelectEnenmyPreviousButton();
    void onMyTeamClick(int i);
    void onEnemyTeamClick(int i);
    void MyTeam(int i);
    void next();
    void back();

    void ShowPlayerSpecOnStart();
    void ShowEnemySpecOnStart();

private:
    int lastTeam() const { return static_cast<int>(allTeamNames.size()) - 1; }
    int stepped(int counter, int by) const;
    void afterPlayerArrow();
    void afterEnemyArrow();
    void setClash(bool on);
    void showSide(int counter, engine::Image* flag, engine::Text* name) const;
};
