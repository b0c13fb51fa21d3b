#pragma once
#include "engine/services/BoardStore.h"
#include "engine/services/SocialService.h"

#include <deque>
#include <filesystem>
#include <functional>

namespace engine {

// The embedded boards: every score stays on this device, in the board store. Answers are held
// until the next update(), as an online service's would be.
class SqliteSocialService : public SocialService {
public:
    explicit SqliteSocialService(const std::filesystem::path& file);

    void postScore(const std::string& board, const std::string& player, long long score, Done done) override;
    void reportAchievement(const std::string& achievement, const std::string& player, double progress,
                           Done done) override;
    void fetchBoard(const std::string& board, const std::string& player, int top, int around,
                    BoardReady ready) override;
    void update() override;

    BoardStore& store() { return store_; }

private:
    BoardStore store_;
    std::deque<std::function<void()>> answers_;
};

} // namespace engine
