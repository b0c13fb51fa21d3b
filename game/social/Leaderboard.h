#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/services/SocialService.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

// The board panel: a title, lines of rank, name and score on bars, and a status line. The
// player's own line stands out in `playerScoreIndicator`; the others wear `otherScoreIndicator`.
// The two boards it switches between are the ids of the service settings.
class Leaderboard : public engine::Behaviour {
public:
    std::string leaderboardID; // best score
    std::string leaderboardIDForTotalHighScorer; // running total
    std::vector<engine::Text*> playerRanks, playerNames, playerScores;
    std::vector<engine::Image*> allPlayersImageBar; // one bar per line, shown when it holds one
    engine::Color playerScoreIndicator{0.9f, 0.45f, 0.05f, 1.0f};
    engine::Color otherScoreIndicator{0.11f, 0.2f, 0.28f, 1.0f};
    engine::Text* leaderboard = nullptr; // the title: which board is shown
    engine::Text* status = nullptr; // the player's rank, or that the figures are this device's
    engine::GameObject* editNamePanel = nullptr;
    std::string shownBoard; // the id of the board on the lines now

    // Lifecycle
    void Awake() override;

    // Fills the lines from `view`: the leaders, then (after a gap when they do not follow on)
    // the lines around `player`.
    void show(const engine::BoardView& view, const std::string& player);

    // Buttons
    void showTop();
    void showTotal();
    void editName();
    void close();

    // The lines `view` asks for, in the order shown; a rank of 0 is the gap.
    static std::vector<engine::BoardEntry> lines(const engine::BoardView& view, size_t room);
};
