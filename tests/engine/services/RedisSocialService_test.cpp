// The online boards against a real Redis server, started by the test on a free local port.
#include "engine/services/RedisSocialService.h"

#include "../core/LogCapture.h"

#include <gtest/gtest.h>
#include <hiredis/hiredis.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using engine::BoardView;
using engine::RedisSettings;
using engine::RedisSocialService;
using namespace std::chrono_literals;

namespace {
// The shell's "command -v" exits with a status other than zero when it finds no such program, and
// its output is thrown away.
bool redisInstalled() { return std::system("command -v redis-server >/dev/null 2>&1") == 0; }

// The zeroed address asks for port 0, so the system picks a free port, which getsockname then
// reads back in network byte order. The socket is closed before the return so that redis-server
// can bind the same port.
int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

// A redis-server child without persistence: a kill loses what it held, as a crash would.
class RedisServer {
public:
    // The port stays the same for the object's life, so a server started again after kill() is
    // found by clients with unchanged settings.
    RedisServer(int port, std::string password = {}) : port_(port), password_(std::move(password)) {}
    ~RedisServer() { kill(); }

    // Forks, runs redis-server in the child, and has the parent try to connect up to 100 times
    // with 50 ms between tries, about five seconds. True means that a client could connect.
    bool start() {
        pid_ = ::fork();
        if (pid_ == 0) {
            const std::string port = std::to_string(port_);
            std::vector<const char*> argv{"redis-server", "--port", port.c_str(), "--bind", "127.0.0.1", "--save", "",
                                          "--appendonly", "no",     "--loglevel", "warning"};
            // The list holds bare pointers into port and password_, which both live until execvp
            // replaces the process. execvp finds the end of the list by the null pointer added
            // last.
            if (!password_.empty()) argv.insert(argv.end(), {"--requirepass", password_.c_str()});
            argv.push_back(nullptr);
            ::execvp("redis-server", const_cast<char* const*>(argv.data()));
            ::_exit(127);
        }
        for (int i = 0; i < 100; ++i) {
            if (redisContext* c = connect()) {
                redisFree(c);
                return true;
            }
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    // SIGKILL leaves the server no chance to tidy up, and waitpid collects the child so that no
    // zombie stays behind. Resetting pid_ makes a second call do nothing, which the destructor
    // relies on after a test has killed the server itself.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // A stopped process keeps its listening socket, so clients are not refused but wait until
    // their own timeout. That is how a slow server differs here from one that is down.
    void pause() { ::kill(pid_, SIGSTOP); }
    void resume() { ::kill(pid_, SIGCONT); }

    // A member's score on a board, read by a client of the test's own.
    std::optional<long long> score(const std::string& board, const std::string& player) {
        return command("ZSCORE cricket:board:" + board + " " + player);
    }
    void remove(const std::string& board, const std::string& player) {
        command("ZREM cricket:board:" + board + " " + player);
    }

private:
    // hiredis can hand back a context that carries an error, and this still has to be freed. The
    // caller owns the context it receives and must call redisFree on it.
    redisContext* connect() {
        redisContext* c = redisConnect("127.0.0.1", port_);
        if (c && !c->err && !password_.empty()) {
            auto* r = static_cast<redisReply*>(redisCommand(c, "AUTH %s", password_.c_str()));
            freeReplyObject(r);
        }
        if (c && !c->err) return c;
        if (c) redisFree(c);
        return nullptr;
    }
    // Opens a connection for each command. ZSCORE answers with a string, which is parsed, and ZREM
    // with an integer. A member that is not on the board gives a nil reply and so nullopt, as does
    // a failed connection. The text is split at spaces, so names used here must not contain any.
    std::optional<long long> command(const std::string& text) {
        redisContext* c = connect();
        if (!c) return std::nullopt;
        auto* r = static_cast<redisReply*>(redisCommand(c, text.c_str()));
        std::optional<long long> out;
        if (r && r->type == REDIS_REPLY_STRING) out = std::stoll(std::string(r->str, r->len));
        if (r && r->type == REDIS_REPLY_INTEGER) out = r->integer;
        freeReplyObject(r);
        redisFree(c);
        return out;
    }

    int port_;
    std::string password_;
    pid_t pid_ = -1;
};

struct RedisBoardsTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("redis-boards-test-" + std::to_string(::getpid()));
    int port = 0;

    void SetUp() override {
        // A skip here leaves the test body out. TearDown still runs, and remove_all does not mind
        // that the folder was never made.
        if (!redisInstalled()) GTEST_SKIP() << "redis-server is not installed (scripts/install-deps.sh installs it)";
        fs::remove_all(dir);
        fs::create_directories(dir);
        port = freePort();
    }
    void TearDown() override { fs::remove_all(dir); }

    RedisSettings settings(int timeoutMs = 300) const {
        RedisSettings s;
        s.port = port;
        s.timeoutMs = timeoutMs;
        return s;
    }
    // Waits for the worker, then takes the answers on this (the main) thread.
    static void settle(RedisSocialService& s) {
        // The order matters: drain() lets the worker finish, and only then does update() have the
        // answers to hand to the callbacks.
        s.drain();
        s.update();
    }
    // The callback writes to a local variable by reference, so settle() has to run before the
    // return. The list also shows how often the callback ran: exactly one entry is expected for a
    // post.
    static std::vector<bool> post(RedisSocialService& s, const std::string& player, long long score) {
        std::vector<bool> answers;
        s.postScore("best", player, score, [&](bool ok) { answers.push_back(ok); });
        settle(s);
        return answers;
    }
    static BoardView fetch(RedisSocialService& s, const std::string& player) {
        BoardView got;
        s.fetchBoard("best", player, 5, 1, [&](const BoardView& v) { got = v; });
        settle(s);
        return got;
    }
};
} // namespace

TEST_F(RedisBoardsTest, APostWhileTheServerIsDownIsQueuedAndArrivesOnceAtTheNextStart) {
    RedisServer server(port);
    ASSERT_TRUE(server.start());
    {
        // The services in this test open the same boards.db one after another, so the queue has to
        // survive on disk from one to the next.
        RedisSocialService boards(settings(), dir / "boards.db");
        EXPECT_EQ(post(boards, "Ana", 40), std::vector<bool>{true});
        EXPECT_EQ(post(boards, "Bob", 25), std::vector<bool>{true});
        EXPECT_EQ(post(boards, "Ana", 30), std::vector<bool>{true});
        EXPECT_EQ(server.score("best", "Ana"), 40) << "the board keeps the best";

        const BoardView online = fetch(boards, "Bob");
        EXPECT_FALSE(online.offline);
        ASSERT_EQ(online.top.size(), 2u);
        EXPECT_EQ(online.top[0].player, "Ana");
        // Ana has 40 and Bob 25, so Bob is second.
        EXPECT_EQ(online.playerRank, 2);
        EXPECT_TRUE(boards.store().pending().empty());

        server.kill();
        EXPECT_EQ(post(boards, "Cid", 55), std::vector<bool>{false});
        EXPECT_EQ(boards.store().pending().size(), 1u);
        const BoardView offline = fetch(boards, "Cid");
        EXPECT_TRUE(offline.offline) << "the board says where its figures come from";
        // The local figures hold Ana's 40 and Bob's 25 from the earlier posts, so the queued 55
        // puts Cid first.
        EXPECT_EQ(offline.playerRank, 1) << "this device's own figures, the queued score included";
    }

    ASSERT_TRUE(server.start()); // a fresh server: it holds nothing
    {
        RedisSocialService boards(settings(), dir / "boards.db");
        // Nothing is posted here: starting the service is enough to send the queue, and drain()
        // waits until that is done.
        boards.drain();
        EXPECT_EQ(server.score("best", "Cid"), 55);
        EXPECT_TRUE(boards.store().pending().empty());
    }
    // Sent means gone from the queue: a later start does not send it again.
    server.remove("best", "Cid");
    {
        RedisSocialService boards(settings(), dir / "boards.db");
        boards.drain();
        // With the score removed from the server, a second sending would bring 55 back.
        EXPECT_EQ(server.score("best", "Cid"), std::nullopt);
    }
}

TEST_F(RedisBoardsTest, ASlowServerNeverHoldsTheCallerAndItsPostStaysQueued) {
    RedisServer server(port);
    ASSERT_TRUE(server.start());
    RedisSocialService boards(settings(200), dir / "boards.db");
    EXPECT_EQ(post(boards, "Ana", 10), std::vector<bool>{true});

    server.pause();
    const auto before = std::chrono::steady_clock::now();
    std::vector<bool> answers;
    boards.postScore("best", "Ana", 70, [&](bool ok) { answers.push_back(ok); });
    BoardView view;
    boards.fetchBoard("best", "Ana", 5, 1, [&](const BoardView& v) { view = v; });
    boards.update();
    // The limit of 50 ms lies well below the 200 ms network timeout, so a call that waited for
    // even one timeout would exceed it.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 50ms) << "the calls must not wait on the network";
    EXPECT_TRUE(answers.empty());

    // The server is still stopped while the worker finishes, so both requests run into their
    // timeout. Resuming it first could let the post through.
    settle(boards);
    server.resume();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(view.offline);
    ASSERT_FALSE(view.top.empty());
    // Ana's 70 beats her earlier 10 in the local figures although the server has not confirmed it.
    EXPECT_EQ(view.top[0].score, 70);
    EXPECT_EQ(boards.store().pending().size(), 1u);
}

TEST_F(RedisBoardsTest, ThePasswordIsSentButNeverLogged) {
    RedisServer server(port, "s3cret-board-pass");
    ASSERT_TRUE(server.start());
    LogCapture log("social");
    for (const char* password : {"wrong-pass-xyz", "s3cret-board-pass"}) {
        RedisSettings s = settings();
        s.password = password;
        // Each password gets its own database, so the post that was refused with the wrong one is
        // not waiting in the queue of the next service.
        RedisSocialService boards(s, dir / (std::string(password) + ".db"));
        const bool right = std::string(password) == "s3cret-board-pass";
        EXPECT_EQ(post(boards, "Ana", 5), std::vector<bool>{right}) << password;
    }
    EXPECT_EQ(server.score("best", "Ana"), 5);
    EXPECT_EQ(log.text().find("s3cret"), std::string::npos);
    EXPECT_EQ(log.text().find("wrong-pass"), std::string::npos);
    // The refusal itself must be logged, which also shows that the two searches above did not run
    // over an empty log.
    EXPECT_NE(log.text().find("refused the configured password"), std::string::npos);
}
