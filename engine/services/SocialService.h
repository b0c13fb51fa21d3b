#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// One line of a board.
struct BoardEntry {
    int rank = 0; // 1 = the best
    std::string player;
    long long score = 0;
};

// What a board panel shows: the leaders, the player's own rank with the lines around it, and
// whether the figures came from this device only because the board service could not be reached.
struct BoardView {
    std::string board;
    std::vector<BoardEntry> top;
    std::vector<BoardEntry> around; // the player's neighbours, the player included
    int playerRank = 0; // 0 = the player has no score on the board
    bool offline = false;
};

// Leaderboards and the achievement of the platform's game services. Every answer arrives through
// its callback on the main thread, from inside update(), never from inside the call that asked:
// callers may post from anywhere in a frame without being re-entered.
class SocialService {
public:
    using Done = std::function<void(bool ok)>;
    using BoardReady = std::function<void(const BoardView&)>;

    virtual ~SocialService() = default;
    // Keeps the player's best `score` on `board` (a lower score than the stored one changes nothing).
    virtual void postScore(const std::string& board, const std::string& player, long long score, Done done) = 0;
    // The player's progress, 0 to 100, on an achievement.
    virtual void reportAchievement(const std::string& achievement, const std::string& player, double progress,
                                   Done done) = 0;
    // The first `top` lines and `around` lines either side of `player`.
    virtual void fetchBoard(const std::string& board, const std::string& player, int top, int around,
                            BoardReady ready) = 0;
    // Main thread, once a frame: hands over finished answers.
    virtual void update() = 0;
};

} // namespace engine
