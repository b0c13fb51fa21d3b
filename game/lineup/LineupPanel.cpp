/*
 * Adds the line-up component to its panel and fills its lists from the panel's children. They are
 * filled in batting order, so an index in playerNameLabels or opponentNamesOnField is a batting
 * position.
 */
#include "game/lineup/LineupPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/MenuManger.h"
#include "game/lineup/UiPlayerNameListMenu.h"
#include "game/scenes/PanelLookup.h"

#include <string>

using PanelLookup::get;

void LineupPanel::wire(MenuManger& mm) {
    engine::GameObject& p = *mm.PlayerLineUpPanel;
    auto* l = p.AddComponent<UiPlayerNameListMenu>();
    l->myTeamName = get<engine::Text>(p, "TopBar/myTeamName");
    l->allImages.push_back(get<engine::Image>(p, "KitBack/Kit"));
    for (size_t pos = 0; pos < LineupFile::kPositions; ++pos) {
        // Position 0 gives "a", so the field is looked up at "MyNames/Rowa/a"; UpdateMyName later
        // turns that object name back into the position.
        const std::string letter = LineupFile::positionName(pos);
        const std::string row = "MyNames/Row" + letter;
        l->playerNameLabels.push_back(get<engine::InputField>(p, row + "/" + letter));
        auto* shirt = get<engine::Image>(p, row + "/Shirt");
        l->shirts.push_back(shirt);
        l->allImages.push_back(shirt); // the chosen kit shows beside every name
        l->opponentNamesOnField.push_back(get<engine::Text>(p, "OpponentNames/" + letter));
    }
}
