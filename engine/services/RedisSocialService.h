#pragma once
#include "engine/services/BoardStore.h"
#include "engine/services/SocialService.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

struct redisContext;

namespace engine {

// Where the online boards live. The password is a secret: it is sent, never logged.
struct RedisSettings {
    std::string host = "127.0.0.1";
    int port = 6379;
    std::string password;
    int timeoutMs = 800; // connect and each reply
    std::string keyPrefix = "cricket:";
};

// Online boards on Redis sorted sets (one set per board, the player's best as the member's score),
// for players on many machines. Every network call runs on one worker thread; answers wait in a
// queue until update() hands them over on the main thread, so no frame waits on the network.
//
// A post is first queued in the board store, then sent; it leaves the queue once the server has
// taken it. Posts left queued by a server that was down or slow go out when the service next
// starts. The store also keeps every score locally, so a board asked for while the server cannot
// be reached shows this device's figures, marked offline.
class RedisSocialService : public SocialService {
public:
    RedisSocialService(RedisSettings settings, const std::filesystem::path& storeFile);
    ~RedisSocialService() override;

    void postScore(const std::string& board, const std::string& player, long long score, Done done) override;
    void reportAchievement(const std::string& achievement, const std::string& player, double progress,
                           Done done) override;
    void fetchBoard(const std::string& board, const std::string& player, int top, int around,
                    BoardReady ready) override;
    void update() override;

    BoardStore& store() { return store_; }
    // Blocks until the worker has nothing left to do (tests and shutdown tools only).
    void drain();

private:
    using Job = std::function<void()>;

    void run();
    void submit(Job job);
    void answer(std::function<void()> a);
    // Worker side.
    bool connected();
    void disconnect();
    bool sendPending(long long upTo);
    bool fetchOnline(BoardView& view, const std::string& player, int top, int around);

    RedisSettings settings_;
    BoardStore store_;
    redisContext* redis_ = nullptr; // worker thread only

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::deque<std::function<void()>> answers_;
    std::thread worker_;
};

} // namespace engine
