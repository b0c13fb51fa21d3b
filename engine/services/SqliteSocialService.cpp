/*
 * Serves boards from the local store. Each request does its store work at once and queues only its
 * callback, which update() later runs. There is no lock, so requests and update() belong on one
 * thread.
 */
#include "engine/services/SqliteSocialService.h"

#include "engine/core/Log.h"

namespace engine {

SqliteSocialService::SqliteSocialService(const std::filesystem::path& file) : store_(file) {}

void SqliteSocialService::postScore(const std::string& board, const std::string& player, long long score, Done done) {
    const bool ok = store_.keepBest(board, player, score);
    Log::get("social")->info("board {} <- {} by {}", board, score, player);
    if (done) answers_.push_back([done, ok] { done(ok); });
}

// One device, one player: progress is kept per achievement.
void SqliteSocialService::reportAchievement(const std::string& achievement, const std::string& /*player*/,
                                            double progress, Done done) {
    const bool ok = store_.setAchievement(achievement, progress);
    if (done) answers_.push_back([done, ok] { done(ok); });
}

void SqliteSocialService::fetchBoard(const std::string& board, const std::string& player, int top, int around,
                                     BoardReady ready) {
    // The view is taken now, so a score posted between this call and update() does not show in it.
    BoardView view = store_.view(board, player, top, around);
    if (ready) answers_.push_back([ready, view = std::move(view)] { ready(view); });
}

void SqliteSocialService::update() {
    // An answer may ask again: only those waiting now are handed over this frame.
    for (size_t n = answers_.size(); n > 0; --n) {
        // Moved out and popped before the call, since the callback may add to the queue. If two
        // wait and the first asks again, the new answer stays for the next update().
        auto answer = std::move(answers_.front());
        answers_.pop_front();
        answer();
    }
}

} // namespace engine
