#pragma once
#include "engine/services/SocialService.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

// The boards kept on this device, in a SQLite file of their own: each player's best score per
// board, achievement progress, and the posts an online board has not taken yet. An empty path
// keeps everything in memory. Safe to use from the board service's worker thread and the main
// thread at once. A file that cannot be opened is logged and the store runs in memory.
class BoardStore {
public:
    struct Pending {
        long long id = 0;
        std::string board;
        std::string player;
        long long score = 0;
    };

    explicit BoardStore(const std::filesystem::path& file);
    ~BoardStore();
    BoardStore(const BoardStore&) = delete;
    BoardStore& operator=(const BoardStore&) = delete;

    // Scores and progress.
    bool keepBest(const std::string& board, const std::string& player, long long score);
    bool setAchievement(const std::string& achievement, double progress);
    double achievement(const std::string& achievement);
    BoardView view(const std::string& board, const std::string& player, int top, int around);

    // Posts waiting for the online board, oldest first.
    // Returns the post's id in the queue (0 when it could not be queued).
    long long queue(const std::string& board, const std::string& player, long long score);
    std::vector<Pending> pending();
    void drop(long long id);

private:
    bool exec(const char* sql);
    std::vector<BoardEntry> rows(const std::string& board, int firstRank, int lastRank);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    std::string where_; // the file, for log lines
};

} // namespace engine
