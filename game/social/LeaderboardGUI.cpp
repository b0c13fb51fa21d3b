/*
 * Stands between the game and the social service for the two boards. Posts and fetches are
 * answered through callbacks, which Update lets the service deliver. Each callback holds only a
 * weak reference to the alive flag, so an answer that outlives the component is dropped.
 */
#include "game/social/LeaderboardGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"
#include "game/social/Leaderboard.h"

void LeaderboardGUI::Awake() {
    if (Instance && Instance != this) {
        engine::GameObject::Destroy(this);
        return;
    }
    Instance = this;
}

void LeaderboardGUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    *alive_ = false;
}

void LeaderboardGUI::Update() { engine::Services::social().update(); }

std::string LeaderboardGUI::playerName() { return engine::PlayerPrefs::GetString("PlayerName", "User"); }

void LeaderboardGUI::DoPostTopScore(long long score) { post(engine::ServiceConfig::get("bestScoreBoard"), score); }

void LeaderboardGUI::DoPostTotalScore(long long score) { post(engine::ServiceConfig::get("totalScoreBoard"), score); }

void LeaderboardGUI::post(const std::string& boardId, long long score) {
    // Copied into the callback, so each answer reports its own score even when a later post has
    // changed mStatus.
    const std::string figure = std::to_string(score);
    mStatus = "Posting score: " + figure;
    std::weak_ptr<bool> alive = alive_;
    engine::Services::social().postScore(boardId, playerName(), score, [this, alive, figure](bool ok) {
        if (alive.expired() || !*alive.lock()) return;
        mStatus = (ok ? "Successfully reported score " : "*** Failed to report score ") + figure;
        mStatus += " (Done!)";
        engine::Log::get("social")->info("{}", mStatus);
    });
}

void LeaderboardGUI::ShowLeaderBoardAllData() {
    if (!board) {
        engine::Log::get("social")->warn("the board panel is not built: nothing to show");
        return;
    }
    // Activation comes before the id is read, because leaderboardID is filled in by the panel's
    // Awake.
    board->gameObject().SetActive(true);
    showBoard(board->leaderboardID);
}

void LeaderboardGUI::showBoard(const std::string& boardId) {
    std::weak_ptr<bool> alive = alive_;
    engine::Services::social().fetchBoard(boardId, playerName(), topLines, aroundLines,
                                          [this, alive](const engine::BoardView& view) {
                                              if (alive.expired() || !*alive.lock() || !board) return;
                                              // The name is read again here, so a rename during
                                              // the fetch marks the line under the new name.
                                              board->show(view, playerName());
                                          });
}
