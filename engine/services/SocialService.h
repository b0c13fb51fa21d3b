#pragma once
#include <string>

namespace engine {

// Leaderboards of the platform's game services.
class SocialService {
public:
    virtual ~SocialService() = default;
    virtual void postScore(const std::string& board, long long score) = 0;
    virtual void showLeaderboard(const std::string& board) = 0;
};

} // namespace engine
