#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"
#include "game/lineup/LineupFile.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
class Texture;
class Transform;
} // namespace engine

// The line-up screen: the player's eleven names, each editable in its own field (object names
// "a" to "k"), and the opponent's eleven, each side kept in a file of its own in the data folder.
// Start hands both lists to the game state and goes on to the match, the anthem or the chart.
class UiPlayerNameListMenu : public engine::Behaviour, public MenuPanel {
public:
    enum class selectedTeam {
        Pakistan = 0,
        India,
        Srilanka,
        Bangladesh,
        Afghanistan,
        Australia,
        Newzealand,
        England,
        SouthAfrica,
        WestIndies
    };
    static const char* name(selectedTeam t);
    // The line-up a team name of the game state plays, or nothing for a team without one.
    static std::optional<selectedTeam> lineupOf(const std::string& teamName);

    // Images that show the chosen kit, and the shirts beside the names.
    std::vector<engine::Image*> allImages;
    std::vector<std::shared_ptr<engine::Texture>> allKitsSprites;
    selectedTeam team = selectedTeam::Pakistan;
    selectedTeam opponentTeam = selectedTeam::Pakistan;
    engine::Text* myTeamName = nullptr;
    std::string xmlContentPlayer, xmlContentOpponent;
    std::string playerName, teamName, oppTeamName;
    std::vector<engine::InputField*> playerNameLabels;
    std::vector<engine::Text*> playerNamesOnField, opponentNamesOnField;
    // Where the ten fielders stand in each field setting.
    std::vector<engine::Transform*> pos0, pos1, pos2, pos3;
    LineupFile::Names playerNames = filled("a"), opponentPlayerNames = filled("a");
    std::vector<engine::Image*> shirts;

    // Lifecycle: binds each name field's end of edit to UpdateMyName.
    void Awake() override;

    void refresh() override;
    void UpdateMyName(engine::GameObject& buttonNo);
    void startMatchButton();
    void backButtonClicked();
    void ChangeKit(const std::shared_ptr<engine::Texture>& sprite);
    void setshirts(const std::shared_ptr<engine::Texture>& target);
    void setPlayerConfiguration(int pos);

private:
    static LineupFile::Names filled(const char* s);
    // The shipped line-up of a team, read from assets/lineups.
    static LineupFile::Names builtIn(selectedTeam t, std::string& text);
    void loadPlayer();
};
