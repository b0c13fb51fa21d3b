/*
 * Draws one board answer onto a fixed set of row widgets. The two board buttons ask LeaderboardGUI
 * for a board; the answer comes back later through show, which merges leaders and neighbours and
 * then fills, marks or hides each bar. Awake has to run first, as it fetches the ids that the
 * buttons and the title depend on.
 */
#include "game/social/Leaderboard.h"

#include "engine/core/GameObject.h"
#include "engine/services/ServiceConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/social/LeaderboardGUI.h"

void Leaderboard::Awake() {
    leaderboardID = engine::ServiceConfig::get("bestScoreBoard");
    leaderboardIDForTotalHighScorer = engine::ServiceConfig::get("totalScoreBoard");
    exposeMessage("showTop", [this] { showTop(); });
    exposeMessage("showTotal", [this] { showTotal(); });
    exposeMessage("editName", [this] { editName(); });
    exposeMessage("close", [this] { close(); });
}

// Merges two lists that must be in ascending rank order. Leaders 1 to 5 with neighbours 4 to 8
// give 1 to 8, the overlap dropped; neighbours 8 to 12 give 1 to 5, a gap, then 8 to 12. Whatever
// exceeds `room` is cut from the end, and the gap takes up a line too.
std::vector<engine::BoardEntry> Leaderboard::lines(const engine::BoardView& view, size_t room) {
    std::vector<engine::BoardEntry> out(view.top.begin(), view.top.end());
    int last = out.empty() ? 0 : out.back().rank;
    for (const engine::BoardEntry& e : view.around) {
        if (e.rank <= last) continue;
        if (e.rank > last + 1) out.push_back({}); // the gap
        out.push_back(e);
        last = e.rank;
    }
    if (out.size() > room) out.erase(out.begin() + static_cast<std::ptrdiff_t>(room), out.end());
    return out;
}

void Leaderboard::show(const engine::BoardView& view, const std::string& player) {
    // Taken from the answer, not from the button pressed, so it names what is on the lines.
    shownBoard = view.board;
    if (leaderboard) leaderboard->text = view.board == leaderboardIDForTotalHighScorer ? "TOTAL SCORE" : "TOP SCORE";
    const std::vector<engine::BoardEntry> shown = lines(view, allPlayersImageBar.size());
    for (size_t i = 0; i < allPlayersImageBar.size(); ++i) {
        const bool used = i < shown.size();
        const engine::BoardEntry line = used ? shown[i] : engine::BoardEntry{};
        const bool gap = used && line.rank == 0;
        allPlayersImageBar[i]->gameObject().SetActive(used);
        allPlayersImageBar[i]->color =
            used && !gap && line.player == player ? playerScoreIndicator : otherScoreIndicator;
        auto put = [i](const std::vector<engine::Text*>& texts, const std::string& s) {
            if (i < texts.size() && texts[i]) texts[i]->text = s;
        };
        put(playerRanks, gap ? "..." : used ? "#" + std::to_string(line.rank) : "");
        put(playerNames, line.player);
        put(playerScores, gap || !used ? "" : std::to_string(line.score));
    }
    if (!status) return;
    if (view.offline)
        status->text = "OFFLINE: SCORES FROM THIS DEVICE";
    else if (view.playerRank > 0)
        status->text = "YOUR RANK #" + std::to_string(view.playerRank);
    else
        status->text = shown.empty() ? "NO SCORES YET" : "PLAY BEAT YOUR BEST TO GET ON THE BOARD";
}

void Leaderboard::showTop() {
    if (LeaderboardGUI::Instance) LeaderboardGUI::Instance->showBoard(leaderboardID);
}

void Leaderboard::showTotal() {
    if (LeaderboardGUI::Instance) LeaderboardGUI::Instance->showBoard(leaderboardIDForTotalHighScorer);
}

void Leaderboard::editName() {
    if (editNamePanel) editNamePanel->SetActive(true);
}

void Leaderboard::close() {
    // The editor is a child of this panel; left active, it would come up again with the next
    // opening.
    if (editNamePanel) editNamePanel->SetActive(false);
    gameObject().SetActive(false);
}
