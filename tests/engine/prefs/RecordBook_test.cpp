#include "engine/prefs/RecordBook.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

using engine::RecordBook;
namespace fs = std::filesystem;

namespace {
struct RecordBookTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("recordbook-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        RecordBook::close();
        RecordBook::clear();
    }
    void TearDown() override {
        RecordBook::close();
        RecordBook::clear();
        fs::remove_all(dir);
    }
};
} // namespace

// Rows come back by kind, in the order they were added, after the book is closed and opened.
TEST_F(RecordBookTest, RowsSurviveAReopenInTheirOrder) {
    RecordBook::open(dir / "records.db");
    ASSERT_TRUE(RecordBook::isOpen());
    RecordBook::append("match", "{\"n\":1}");
    RecordBook::append("other", "x");
    RecordBook::append("match", "{\"n\":2, \"name\":\"O'Neil \\u00e9\"}");
    RecordBook::close();
    RecordBook::clear(); // memory only: the file keeps its rows
    RecordBook::open(dir / "records.db");
    EXPECT_EQ(RecordBook::rows("match"),
              (std::vector<std::string>{"{\"n\":1}", "{\"n\":2, \"name\":\"O'Neil \\u00e9\"}"}));
    EXPECT_EQ(RecordBook::rows("other"), std::vector<std::string>{"x"});
    RecordBook::clear();
    RecordBook::close();
    RecordBook::open(dir / "records.db");
    EXPECT_TRUE(RecordBook::rows("match").empty()) << "clearing empties the file too";
}

// A file that is not a database is moved aside whole and a fresh book takes its place.
TEST_F(RecordBookTest, AnUnreadableFileIsMovedAsideAndABookStartsFresh) {
    fs::create_directories(dir);
    std::ofstream(dir / "records.db") << "this is not a database at all, just words";
    RecordBook::open(dir / "records.db");
    EXPECT_TRUE(RecordBook::isOpen());
    EXPECT_TRUE(RecordBook::rows("match").empty());
    RecordBook::append("match", "{}");
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        aside += entry.path().filename().string().rfind("records.db.bad-", 0) == 0;
    EXPECT_EQ(aside, 1);
    RecordBook::close();
    RecordBook::open(dir / "records.db");
    EXPECT_EQ(RecordBook::rows("match").size(), 1u);
}

// A book another program holds locked is shown as it stands and never moved aside or started
// over: its rows are still there once the lock is gone.
TEST_F(RecordBookTest, ABookThatCannotBeWrittenIsReadAndKept) {
    const fs::path file = dir / "records.db";
    RecordBook::open(file);
    RecordBook::append("match", "{\"n\":1}");
    RecordBook::close();
    RecordBook::clear();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    RecordBook::open(file);
    EXPECT_EQ(RecordBook::rows("match"), std::vector<std::string>{"{\"n\":1}"});
    RecordBook::append("match", "{\"n\":2}"); // kept in memory while the file is out of reach
    EXPECT_EQ(RecordBook::rows("match").size(), 2u);
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".bad-"), std::string::npos) << entry.path();

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    RecordBook::close();
    RecordBook::open(file);
    EXPECT_EQ(RecordBook::rows("match"), std::vector<std::string>{"{\"n\":1}"});
}
