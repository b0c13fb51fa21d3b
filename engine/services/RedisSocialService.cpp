/*
 * Runs online board requests as jobs on one worker thread. postScore, reportAchievement and
 * fetchBoard copy their arguments into a job, run() executes the jobs in order, and their
 * callbacks wait in answers_ until update() calls them. mutex_ guards both queues and the busy_
 * and stopping_ flags, and is released while a job runs. The connection opens when a job first
 * needs it and is dropped when a reply fails to come, so the next job connects afresh.
 */
#include "engine/services/RedisSocialService.h"

#include "engine/core/Log.h"

#include <hiredis/hiredis.h>

#include <memory>

namespace engine {

namespace {
auto& log() {
    static auto logger = Log::get("social");
    return logger;
}

// Replies are allocated by hiredis, so they must go back through freeReplyObject, which also frees
// nested elements. unique_ptr skips the call for a null reply.
struct ReplyDeleter {
    void operator()(redisReply* r) const { freeReplyObject(r); }
};
using Reply = std::unique_ptr<redisReply, ReplyDeleter>;

// Splits milliseconds into seconds and microseconds: 1500 becomes {1, 500000}.
timeval toTimeval(int ms) { return {ms / 1000, static_cast<suseconds_t>((ms % 1000) * 1000)}; }

// Scores arrive as text. A missing string, text with no leading number and a value out of range
// all read as 0; "12.7" reads as 12, since stoll stops at the point.
long long parseScore(const redisReply* r) {
    try {
        return r && r->str ? std::stoll(std::string(r->str, r->len)) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}
} // namespace

RedisSocialService::RedisSocialService(RedisSettings settings, const std::filesystem::path& storeFile)
    : settings_(std::move(settings)), store_(storeFile) {
    log()->info("online boards at {}:{}", settings_.host, settings_.port);
    // Started in the body, once every member exists, because run() uses the mutex and the queues
    // at once.
    worker_ = std::thread([this] { run(); });
    // What an earlier run could not send goes first.
    submit([this] {
        if (!store_.pending().empty() && !sendPending(-1)) log()->warn("queued board posts stay queued: offline");
    });
}

// Waits for the job in hand, then drops the rest. Answers not yet handed over by update() are
// never called.
RedisSocialService::~RedisSocialService() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear(); // queued posts are in the store already
    }
    wake_.notify_all();
    // Only after the join may this thread touch redis_, which until then belongs to the worker.
    worker_.join();
    disconnect();
}

void RedisSocialService::submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

// Needs no wake-up: update() looks at the queue itself.
void RedisSocialService::answer(std::function<void()> a) {
    std::lock_guard lock(mutex_);
    answers_.push_back(std::move(a));
}

void RedisSocialService::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set before the lock is released, so drain() does not take an empty queue for finished
        // work while the last job still runs.
        busy_ = true;
        // Unlocked so that the main thread can submit and collect answers while the job waits on
        // the network, and because the job itself locks the mutex in answer().
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

// Must not be called from a job, which would wait for itself. The answers still need an update()
// afterwards.
void RedisSocialService::drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (jobs_.empty() && !busy_); });
}

void RedisSocialService::update() {
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // The swap lets callbacks run without the mutex. A callback that makes a new request would
        // otherwise deadlock in submit().
        ready.swap(answers_);
    }
    for (auto& a : ready) a();
}

// ---- Main thread: requests

void RedisSocialService::postScore(const std::string& board, const std::string& player, long long score, Done done) {
    store_.keepBest(board, player, score);
    const long long id = store_.queue(board, player, score);
    if (id == 0) { // not even queued: nothing to send
        if (done) answer([done] { done(false); });
        return;
    }
    // Sends the older posts still waiting as well as this one, so a successful post also clears
    // the backlog before it.
    submit([this, id, done] {
        const bool ok = sendPending(id);
        if (done) answer([done, ok] { done(ok); });
    });
}

void RedisSocialService::reportAchievement(const std::string& achievement, const std::string& player, double progress,
                                           Done done) {
    store_.setAchievement(achievement, progress);
    submit([this, achievement, player, progress, done] {
        bool ok = false;
        // Progress is not put in the pending queue, so done(false) means the server did not
        // confirm it and no later job sends it again.
        if (connected()) {
            Reply r(static_cast<redisReply*>(redisCommand(redis_, "HSET %sachievements:%s %s %f",
                                                          settings_.keyPrefix.c_str(), player.c_str(),
                                                          achievement.c_str(), progress)));
            ok = r && r->type != REDIS_REPLY_ERROR;
            if (!r) disconnect();
        }
        if (done) answer([done, ok] { done(ok); });
    });
}

void RedisSocialService::fetchBoard(const std::string& board, const std::string& player, int top, int around,
                                    BoardReady ready) {
    submit([this, board, player, top, around, ready] {
        BoardView view;
        view.board = board;
        if (!fetchOnline(view, player, top, around)) {
            // Replaces the whole view, because fetchOnline may have filled the top lines before it
            // failed.
            view = store_.view(board, player, top, around);
            view.offline = true;
        }
        if (ready) answer([ready, view = std::move(view)] { ready(view); });
    });
}

// ---- Worker thread: the network

bool RedisSocialService::connected() {
    if (redis_) return true;
    redis_ = redisConnectWithTimeout(settings_.host.c_str(), settings_.port, toTimeval(settings_.timeoutMs));
    // A null context means it could not be allocated; otherwise err tells of a failed connection,
    // and the context must still be freed.
    if (!redis_ || redis_->err) {
        log()->warn("board server {}:{} not reached: {}", settings_.host, settings_.port,
                    redis_ ? redis_->errstr : "out of memory");
        disconnect();
        return false;
    }
    // The connect timeout does not cover replies. Without this one a silent server could hold the
    // worker, and the destructor's join, without limit.
    redisSetTimeout(redis_, toTimeval(settings_.timeoutMs));
    if (!settings_.password.empty()) {
        Reply r(static_cast<redisReply*>(redisCommand(redis_, "AUTH %s", settings_.password.c_str())));
        if (!r || r->type == REDIS_REPLY_ERROR) {
            log()->error("board server {}:{} refused the configured password", settings_.host, settings_.port);
            disconnect();
            return false;
        }
    }
    return true;
}

void RedisSocialService::disconnect() {
    if (redis_) redisFree(redis_);
    redis_ = nullptr;
}

// Sends waiting posts up to and including upTo, or all of them for -1. With ids 4, 5 and 7 waiting
// and upTo 5, it sends 4 and 5 and leaves 7. The early break relies on pending() listing ids in
// ascending order.
bool RedisSocialService::sendPending(long long upTo) {
    for (const BoardStore::Pending& p : store_.pending()) {
        if (upTo >= 0 && p.id > upTo) break;
        if (!connected()) return false;
        // GT: a lower score than the stored best leaves the board as it is.
        Reply r(static_cast<redisReply*>(redisCommand(redis_, "ZADD %sboard:%s GT %lld %s", settings_.keyPrefix.c_str(),
                                                      p.board.c_str(), p.score, p.player.c_str())));
        // The post stays queued, though the server may have taken it. Sending it again is
        // harmless, as GT ignores an equal score. The connection goes too, or a late reply could
        // be read as the answer to the next command.
        if (!r) {
            log()->warn("board server {}:{} did not answer a post: {}", settings_.host, settings_.port, redis_->errstr);
            disconnect();
            return false;
        }
        // A post the server refuses (a key of another type) would never go: it is dropped, or it
        // would hold back every later one.
        if (r->type == REDIS_REPLY_ERROR)
            log()->error("board server refused a post to '{}': {}", p.board, std::string(r->str, r->len));
        store_.drop(p.id);
    }
    // Done when the post asked for (or, for -1, every post) has left the queue, by this call or
    // by an earlier one.
    for (const BoardStore::Pending& p : store_.pending())
        if (upTo < 0 || p.id == upTo) return false;
    return true;
}

bool RedisSocialService::fetchOnline(BoardView& view, const std::string& player, int top, int around) {
    if (!connected()) return false;
    const std::string key = settings_.keyPrefix + "board:" + view.board;
    // Reads places first to last, counted from 0 and both included. The reply alternates player
    // and score, so with first = 5 the pair at i = 2 gets rank 5 + 1 + 1 = 7.
    auto range = [&](long long first, long long last, std::vector<BoardEntry>& out) {
        Reply r(static_cast<redisReply*>(
            redisCommand(redis_, "ZRANGE %s %lld %lld REV WITHSCORES", key.c_str(), first, last)));
        if (!r || r->type != REDIS_REPLY_ARRAY) return false;
        for (size_t i = 0; i + 1 < r->elements; i += 2)
            out.push_back({static_cast<int>(first) + static_cast<int>(i / 2) + 1,
                           std::string(r->element[i]->str, r->element[i]->len), parseScore(r->element[i + 1])});
        return true;
    };
    // For top = 0 the range would end at -1, which Redis reads as the last element, so the whole
    // board would come back.
    bool ok = top <= 0 || range(0, top - 1, view.top);
    if (ok) {
        Reply r(static_cast<redisReply*>(redisCommand(redis_, "ZREVRANK %s %s", key.c_str(), player.c_str())));
        // NIL is a good answer: the player is not on the board, so playerRank stays 0 and around
        // stays empty.
        ok = r && (r->type == REDIS_REPLY_INTEGER || r->type == REDIS_REPLY_NIL);
        if (ok && r->type == REDIS_REPLY_INTEGER) {
            view.playerRank = static_cast<int>(r->integer) + 1;
            // Clamped at 0 because Redis counts negative places from the end. Place 1 with around
            // = 3 asks for 0 to 4.
            ok = range(std::max(0LL, r->integer - around), r->integer + around, view.around);
        }
    }
    if (!ok) {
        log()->warn("board server {}:{} did not give board '{}'", settings_.host, settings_.port, view.board);
        disconnect();
    }
    return ok;
}

} // namespace engine
