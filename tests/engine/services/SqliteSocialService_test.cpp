/*
 * Posts scores to boards kept in a database file and reads back the top lines, the player's rank
 * and the neighbours around it. Answers arrive only when update() is called, so fetch() calls it
 * before returning its view. The queue of unsent posts is tested directly on BoardStore. Each test
 * has a folder of its own, and opening the same file again stands for a restart.
 */
#include "engine/services/SqliteSocialService.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using engine::BoardEntry;
using engine::BoardView;
using engine::SqliteSocialService;

namespace {
struct SqliteBoardsTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("boards-test-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static BoardView fetch(SqliteSocialService& s, const std::string& player, int top, int around) {
        BoardView got;
        s.fetchBoard("best", player, top, around, [&](const BoardView& v) { got = v; });
        s.update();
        return got;
    }
    // Keeps only rank and name, so that whole lists can be compared at once.
    static std::vector<std::pair<int, std::string>> ranks(const std::vector<BoardEntry>& lines) {
        std::vector<std::pair<int, std::string>> out;
        for (const BoardEntry& e : lines) out.emplace_back(e.rank, e.player);
        return out;
    }
};
} // namespace

TEST_F(SqliteBoardsTest, KeepsEachPlayersBestAndAnswersOnlyInUpdate) {
    SqliteSocialService s(dir / "boards.db");
    std::vector<bool> answers;
    for (long long score : {40LL, 25LL, 60LL})
        s.postScore("best", "Ana12", score, [&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(answers.empty()) << "an answer inside the call would re-enter the caller";
    s.update();
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));

    const BoardView v = fetch(s, "Ana12", 5, 2);
    ASSERT_EQ(v.top.size(), 1u);
    EXPECT_EQ(v.top[0].score, 60) << "a lower post must not replace the best";
    EXPECT_EQ(v.playerRank, 1);
    EXPECT_FALSE(v.offline);
}

TEST_F(SqliteBoardsTest, TopLinesRankAndNeighboursSurviveARestart) {
    {
        SqliteSocialService s(dir / "boards.db");
        // Ten players 10, 20 ... 100; "P05" has 50 and ranks 6th. Ties go by name.
        for (int i = 1; i <= 10; ++i)
            s.postScore("best", "P" + std::string(i < 10 ? "0" : "") + std::to_string(i), i * 10, {});
        // "A-tie" shares the 50 points of "P05" and sorts before it by name, so it takes rank 6
        // and moves "P05" to 7.
        s.postScore("best", "A-tie", 50, {});
        s.postScore("total", "P05", 999, {}); // another board does not mix in
    }
    SqliteSocialService s(dir / "boards.db");
    // Asks for three top lines and two neighbours on either side: around rank 7 that is 5 to 9.
    const BoardView v = fetch(s, "P05", 3, 2);
    EXPECT_EQ(ranks(v.top), (std::vector<std::pair<int, std::string>>{{1, "P10"}, {2, "P09"}, {3, "P08"}}));
    EXPECT_EQ(v.playerRank, 7);
    EXPECT_EQ(ranks(v.around),
              (std::vector<std::pair<int, std::string>>{{5, "P06"}, {6, "A-tie"}, {7, "P05"}, {8, "P04"}, {9, "P03"}}));

    const BoardView stranger = fetch(s, "Nobody", 3, 2);
    // Rank 0 means that the player is not on the board, and then there are no neighbours either.
    EXPECT_EQ(stranger.playerRank, 0);
    EXPECT_TRUE(stranger.around.empty());
}

TEST_F(SqliteBoardsTest, PendingPostsQueueInOrderAndLeaveOnce) {
    engine::BoardStore store(dir / "boards.db");
    store.queue("best", "Ana", 10);
    store.queue("total", "Ana", 30);
    auto pending = store.pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].board, "best");
    EXPECT_EQ(pending[1].score, 30);
    store.drop(pending[0].id);
    // Dropping the same id again must do nothing; in particular it must not take the next post in
    // the queue.
    store.drop(pending[0].id);
    ASSERT_EQ(store.pending().size(), 1u);
    EXPECT_EQ(store.pending()[0].board, "total");
}

TEST_F(SqliteBoardsTest, AnUnopenableFileFallsBackToMemory) {
    // A folder where the file should be: the boards still work for this run.
    fs::create_directories(dir / "boards.db");
    SqliteSocialService s(dir / "boards.db");
    s.postScore("best", "Ana", 7, {});
    // A rank of 1 shows that the post was kept even though no file could hold it.
    EXPECT_EQ(fetch(s, "Ana", 1, 0).playerRank, 1);
}
