/*
 * Loads the board panel and the name editor from their layouts and connects the widgets, found by
 * path, to the components that drive them. The editor sits under the board panel, so it is shown
 * only along with it. The two service components go on the canvas, and LeaderboardGUI gets the
 * board pointer it needs to show an answer.
 */
#include "game/social/SocialPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/scenes/PanelLookup.h"
#include "game/social/AchievementGUI.h"
#include "game/social/EditPlayerNameForLeaderBoard.h"
#include "game/social/HighscoreTextManager.h"
#include "game/social/Leaderboard.h"
#include "game/social/LeaderboardGUI.h"

#include <string>

using engine::GameObject;
using PanelLookup::at;
using PanelLookup::get;

namespace {
Leaderboard* wireBoard(GameObject& panel) {
    auto* board = panel.AddComponent<Leaderboard>();
    board->leaderboard = get<engine::Text>(panel, "Card/Header/Title");
    board->status = get<engine::Text>(panel, "Card/Status");
    GameObject& rows = at(panel, "Card/Rows");
    // Rows are looked up by name, so the children must be called "0", "1" and so on without a
    // hole. The four lists grow together, which keeps index i the same row in each of them.
    for (int i = 0; i < rows.transform().childCount(); ++i) {
        GameObject& row = at(rows, std::to_string(i));
        // Leaderboard::show uses each bar without a null test, so every row needs an Image; a null
        // text is skipped there.
        board->allPlayersImageBar.push_back(row.GetComponent<engine::Image>());
        board->playerRanks.push_back(get<engine::Text>(row, "Rank"));
        board->playerNames.push_back(get<engine::Text>(row, "Name"));
        board->playerScores.push_back(get<engine::Text>(row, "Score"));
    }
    auto* best = at(panel, "Card/highScoreBeatYourBest").AddComponent<HighscoreTextManager>();
    best->highScoreBeatYourBest = get<engine::Text>(panel, "Card/highScoreBeatYourBest");
    return board;
}

void wireEditor(GameObject& panel, Leaderboard& board) {
    auto* editor = panel.AddComponent<EditPlayerNameForLeaderBoard>();
    editor->leaderBoard = &board;
    editor->ageText = get<engine::Text>(panel, "Card/ageText");
    editor->next = &at(panel, "Card/next");
    editor->back = &at(panel, "Card/back");
    editor->playerNameInputField = get<engine::InputField>(panel, "Card/playerNameInputField");
    board.editNamePanel = &panel;
}
} // namespace

GameObject* SocialPanels::build(GameObject& canvas) {
    GameObject* boardPanel = engine::UiLayout::load("ui/leaderboard.json", &canvas);
    GameObject* editPanel = engine::UiLayout::load("ui/edit_name.json", boardPanel);
    Leaderboard* board = wireBoard(*boardPanel);
    wireEditor(*editPanel, *board);
    canvas.AddComponent<LeaderboardGUI>()->board = board;
    canvas.AddComponent<AchievementGUI>();
    return editPanel;
}
