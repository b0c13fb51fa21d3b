#pragma once
#include "engine/core/Behaviour.h"

#include <memory>
#include <string>

class Leaderboard;

// The player's side of the two boards: posts the best score and the running total to the board
// ids of the service settings, keeps the outcome of the last post in `mStatus`, and opens the
// board panel. Lives on the menu canvas, so it outlasts every scene; each frame it lets the
// social service hand over its answers.
class LeaderboardGUI : public engine::Behaviour {
public:
    static inline LeaderboardGUI* Instance = nullptr;

    std::string mStatus;
    Leaderboard* board = nullptr; // the panel the board is shown on
    // Lines of the board shown: the leaders, and the player's neighbours either side.
    int topLines = 5;
    int aroundLines = 2;

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void DoPostTopScore(long long score);
    void ScoreUpdate(long long score) { DoPostTopScore(score); }
    void DoPostTotalScore(long long score);
    void TotalScoreUpdate(long long score) { DoPostTotalScore(score); }
    // Opens the board panel on the best-score board.
    void ShowLeaderBoardAllData();
    // Shows `boardId` on the panel once the service has it.
    void showBoard(const std::string& boardId);

    // The name the boards know the player by.
    static std::string playerName();

private:
    void post(const std::string& boardId, long long score);
    // Answers for an object that is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
