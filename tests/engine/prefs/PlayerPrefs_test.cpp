#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

// A row as another connection sees it on disk: SQLite's type name and the value as text.
struct DiskValue {
    std::string type;
    std::string text;
    bool operator==(const DiskValue&) const = default;
};
std::ostream& operator<<(std::ostream& os, const DiskValue& v) { return os << v.type << ":" << v.text; }

std::map<std::string, DiskValue> readFromDisk(const fs::path& file) {
    std::map<std::string, DiskValue> rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM prefs", -1, &st, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    while (sqlite3_step(st) == SQLITE_ROW) {
        auto col = [st](int i) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i))); };
        rows[col(0)] = {col(1), col(2)};
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Files of the folder whose names contain `part`.
std::vector<fs::path> filesContaining(const fs::path& dir, const std::string& part) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(part) != std::string::npos) found.push_back(e.path());
    std::sort(found.begin(), found.end());
    return found;
}

// A scratch folder per test and the "prefs" log lines, as "level|message".
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::close();
        PlayerPrefs::DeleteAll();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("prefs_test_" + std::to_string(getpid()) + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.db";
        sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(logText);
        sink->set_pattern("%l|%v");
        engine::Log::get("prefs")->sinks().push_back(sink);
    }
    void TearDown() override {
        PlayerPrefs::close();
        PlayerPrefs::DeleteAll();
        auto& sinks = engine::Log::get("prefs")->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
        fs::remove_all(dir);
    }
    int errorLines() const {
        std::istringstream lines(logText.str());
        int n = 0;
        for (std::string line; std::getline(lines, line);) n += line.rfind("error|", 0) == 0;
        return n;
    }

    fs::path dir;
    fs::path file;
    std::ostringstream logText;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink;
};

TEST_F(PlayerPrefsTest, WorksInMemoryBeforeOpenWithDefaultsAndTypes) {
    EXPECT_FALSE(PlayerPrefs::isOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "User"), "User");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));

    PlayerPrefs::SetInt("n", -5);
    PlayerPrefs::SetString("s", "PLAYER");
    EXPECT_EQ(PlayerPrefs::GetInt("n", 3), -5);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "PLAYER");
    // A key of the other type reads as absent, but it exists.
    EXPECT_EQ(PlayerPrefs::GetInt("s", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("n", "d"), "d");
    EXPECT_TRUE(PlayerPrefs::HasKey("n"));
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));
    // Writing the other type replaces the value; keys are case-sensitive.
    PlayerPrefs::SetString("n", "text now");
    PlayerPrefs::SetInt("N", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("n", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetString("n"), "text now");

    PlayerPrefs::Save();
    using V = PlayerPrefs::Value;
    EXPECT_EQ(PlayerPrefs::entries(),
              (std::vector<std::pair<std::string, V>>{{"N", V{1}}, {"n", V{"text now"}}, {"s", V{"PLAYER"}}}));
    EXPECT_EQ(logText.str(), "");

    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::entries().empty());
}

TEST_F(PlayerPrefsTest, SavedValuesSurviveAReopenWithTheirTypes) {
    const std::string awkward = "it's \"quoted\"; DROP TABLE prefs; -- \xc3\xa9";
    PlayerPrefs::SetInt("beforeOpen", 1); // the file's content replaces what was in memory
    PlayerPrefs::open(file);
    EXPECT_TRUE(PlayerPrefs::isOpen());
    EXPECT_FALSE(PlayerPrefs::HasKey("beforeOpen"));
    PlayerPrefs::SetInt("min", std::numeric_limits<int32_t>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int32_t>::max());
    PlayerPrefs::SetString("awkward", awkward);
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("digits", "42");
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("atClose", 3); // close() flushes
    PlayerPrefs::close();
    EXPECT_FALSE(PlayerPrefs::isOpen());

    EXPECT_EQ(readFromDisk(file), (std::map<std::string, DiskValue>{
                                      {"atClose", {"integer", "3"}},
                                      {"awkward", {"text", awkward}},
                                      {"digits", {"text", "42"}},
                                      {"empty", {"text", ""}},
                                      {"max", {"integer", "2147483647"}},
                                      {"min", {"integer", "-2147483648"}},
                                  }));

    PlayerPrefs::DeleteAll(); // memory only: the file is closed
    PlayerPrefs::open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(PlayerPrefs::GetInt("atClose"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("awkward"), awkward);
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetInt("digits", -1), -1); // a string stays a string
    EXPECT_EQ(PlayerPrefs::GetString("digits"), "42");
    EXPECT_EQ(errorLines(), 0);
}

// Another connection, as a second process would, sees only what Save() committed.
TEST_F(PlayerPrefsTest, WritesReachTheDiskOnlyAtSave) {
    PlayerPrefs::open(file);
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("pending", 2);
    PlayerPrefs::SetInt("kept", 5);
    EXPECT_EQ(readFromDisk(file), (std::map<std::string, DiskValue>{{"kept", {"integer", "1"}}}));

    PlayerPrefs::Save();
    EXPECT_EQ(readFromDisk(file),
              (std::map<std::string, DiskValue>{{"kept", {"integer", "5"}}, {"pending", {"integer", "2"}}}));

    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 7);
    EXPECT_EQ(readFromDisk(file).size(), 2u);
    PlayerPrefs::Save();
    EXPECT_EQ(readFromDisk(file), (std::map<std::string, DiskValue>{{"after", {"integer", "7"}}}));
}

// A second connection holding the write lock for a moment must not cost a Save.
TEST_F(PlayerPrefsTest, SaveWaitsForAnotherWriterInsteadOfFailing) {
    PlayerPrefs::open(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    PlayerPrefs::SetInt("coins", 20);
    PlayerPrefs::Save();
    release.join();
    sqlite3_close(other);

    EXPECT_EQ(errorLines(), 0) << logText.str();
    EXPECT_EQ(readFromDisk(file), (std::map<std::string, DiskValue>{{"coins", {"integer", "20"}}}));
}

// kill -9 in the middle of a stream of Saves: every key written by one Save is there together,
// with at least the values of the last Save the writer saw complete.
TEST_F(PlayerPrefsTest, KillDuringWritesKeepsTheLastCompletedSave) {
    constexpr int kKeys = 20;
    for (int attempt = 0; attempt < 3; ++attempt) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            PlayerPrefs::open(file);
            for (int32_t round = PlayerPrefs::GetInt("k0") + 1;; ++round) {
                for (int k = 0; k < kKeys; ++k) PlayerPrefs::SetInt("k" + std::to_string(k), round);
                PlayerPrefs::SetString("round", std::string(200, 'x') + std::to_string(round));
                PlayerPrefs::Save();
                if (write(reports[1], &round, sizeof round) != sizeof round) _exit(1);
            }
        }
        close(reports[1]);
        // Let it run a varying number of Saves, then kill it wherever it is.
        int32_t completed = 0;
        EXPECT_EQ(read(reports[0], &completed, sizeof completed), static_cast<ssize_t>(sizeof completed));
        const int32_t stopAt = completed + 10 + 7 * attempt;
        while (completed < stopAt && read(reports[0], &completed, sizeof completed) == sizeof completed) {}
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Saves the writer finished after the last report read but before the kill are in the pipe.
        int32_t later = 0;
        while (read(reports[0], &later, sizeof later) == sizeof later) completed = later;
        close(reports[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        ASSERT_GE(completed, stopAt);

        PlayerPrefs::open(file);
        const int32_t found = PlayerPrefs::GetInt("k0");
        EXPECT_GE(found, completed);
        EXPECT_LE(found, completed + 1);
        for (int k = 0; k < kKeys; ++k) EXPECT_EQ(PlayerPrefs::GetInt("k" + std::to_string(k)), found) << "k" << k;
        EXPECT_EQ(PlayerPrefs::GetString("round"), std::string(200, 'x') + std::to_string(found));
        PlayerPrefs::close();
    }
    EXPECT_TRUE(filesContaining(dir, "corrupt").empty());
    EXPECT_EQ(errorLines(), 0) << logText.str();
}

struct UnreadableCase {
    const char* name;
    void (*make)(const fs::path& file);
    bool withWal; // a stray -wal beside it must move along
};

void garbage(const fs::path& file) {
    std::string bytes(4096, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    writeBytes(file, bytes);
}
void otherFormat(const fs::path& file) {
    writeBytes(file,
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<map>\n  <int name=\"myCoin\" value=\"20\" />\n</map>\n");
}
void truncatedDatabase(const fs::path& file) {
    PlayerPrefs::open(file);
    for (int i = 0; i < 400; ++i)
        PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
    PlayerPrefs::close();
    const auto size = fs::file_size(file);
    ASSERT_GT(size, 8u * 4096);
    fs::resize_file(file, 3 * 4096 + 100);
}
// A real database whose header names a schema format SQLite does not know (one damaged byte):
// every statement fails with a plain error, as if the file were locked out for good.
void damagedHeader(const fs::path& file) {
    PlayerPrefs::open(file);
    PlayerPrefs::SetInt("myCoin", 20);
    PlayerPrefs::close();
    std::string bytes = readBytes(file);
    ASSERT_GT(bytes.size(), 48u);
    bytes[47] = 9; // schema format number, offset 44, big-endian
    writeBytes(file, bytes);
}

// Damaged databases the fuzzer found. One opens, and no read of it ever works ("string or blob too
// big": a value's length damaged). One reads, but its keys are out of order in the table's tree:
// a save then updates one copy of a key while reading finds another.
void fromCorpus(const fs::path& file, const char* name) {
    fs::copy_file(fs::path(ENGINE_ASSET_DIR).parent_path() / "tests/fuzz/corpus/prefs_fuzz" / name, file);
}
void valueTooBig(const fs::path& file) { fromCorpus(file, "value_too_big.db"); }
void keysOutOfOrder(const fs::path& file) { fromCorpus(file, "keys_out_of_order.db"); }

class UnreadableFileTest : public PlayerPrefsTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableFileTest, IsMovedAsideAndTheGameGoesOnFresh) {
    GetParam().make(file);
    const std::string original = readBytes(file);
    const std::string strayWal = "not a wal either";
    if (GetParam().withWal) writeBytes(file.string() + "-wal", strayWal);
    logText.str("");

    PlayerPrefs::open(file);
    EXPECT_TRUE(PlayerPrefs::isOpen());
    EXPECT_TRUE(PlayerPrefs::entries().empty());
    EXPECT_EQ(errorLines(), 1) << logText.str();
    EXPECT_THAT(logText.str(), ::testing::HasSubstr(file.string()));

    const auto moved = filesContaining(dir, "prefs.db.corrupt-");
    ASSERT_EQ(moved.size(), GetParam().withWal ? 2u : 1u);
    EXPECT_EQ(readBytes(moved[0]), original);
    if (GetParam().withWal) {
        EXPECT_EQ(moved[1], fs::path(moved[0].string() + "-wal"));
        EXPECT_EQ(readBytes(moved[1]), strayWal);
    }

    PlayerPrefs::SetInt("myCoin", 20);
    PlayerPrefs::Save();
    PlayerPrefs::close();
    PlayerPrefs::open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("myCoin"), 20);
    EXPECT_EQ(filesContaining(dir, "corrupt").size(), moved.size());
    EXPECT_EQ(errorLines(), 1) << logText.str();
}

INSTANTIATE_TEST_SUITE_P(PlayerPrefsTest, UnreadableFileTest,
                         ::testing::Values(UnreadableCase{"GarbageBytes", garbage, true},
                                           UnreadableCase{"AnotherFormat", otherFormat, false},
                                           UnreadableCase{"TruncatedDatabase", truncatedDatabase, false},
                                           UnreadableCase{"DamagedHeader", damagedHeader, false},
                                           UnreadableCase{"AValueTooBigToRead", valueTooBig, false},
                                           UnreadableCase{"KeysOutOfOrder", keysOutOfOrder, false}),
                         [](const auto& c) { return std::string(c.param.name); });

// SQLite takes its schema's words in any case; so must the store, or it shows a fresh start while
// the file keeps the player's values.
TEST_F(PlayerPrefsTest, SchemaWordsInAnotherCaseStillReadTheValues) {
    PlayerPrefs::open(file);
    PlayerPrefs::SetInt("myCoin", 20);
    PlayerPrefs::close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "PRAGMA writable_schema=ON; UPDATE sqlite_master SET type = 'tAble' WHERE name = 'prefs'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    PlayerPrefs::open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("myCoin"), 20);
    EXPECT_TRUE(filesContaining(dir, "corrupt").empty());
}

// A header byte that lets SQLite read the file but never write it: the values are kept and go to a
// fresh file, so later saves reach the disk again.
TEST_F(PlayerPrefsTest, ReadOnlyHeaderKeepsTheValuesInAFreshFile) {
    PlayerPrefs::open(file);
    PlayerPrefs::SetInt("myCoin", 20);
    PlayerPrefs::SetString("PlayerName", "Ravi");
    PlayerPrefs::close();
    std::string bytes = readBytes(file);
    ASSERT_GT(bytes.size(), 19u);
    bytes[18] = 44; // write version: one this SQLite does not know
    writeBytes(file, bytes);
    logText.str("");

    PlayerPrefs::open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("myCoin"), 20);
    EXPECT_EQ(filesContaining(dir, "prefs.db.corrupt-").size(), 1u);
    EXPECT_EQ(errorLines(), 1) << logText.str();
    PlayerPrefs::SetInt("myCoin", 40);
    PlayerPrefs::Save();
    PlayerPrefs::close();
    PlayerPrefs::open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("myCoin"), 40);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Ravi");
    EXPECT_EQ(errorLines(), 1) << logText.str();
}

// Runs as root, where permissions do not stop writes: a parent that is a file does.
TEST_F(PlayerPrefsTest, UnwritableFolderKeepsValuesInMemoryLogsOnceAndRetries) {
    const fs::path blocker = dir / "data";
    writeBytes(blocker, "a file where the data folder should be");
    const fs::path unreachable = blocker / "prefs.db";

    PlayerPrefs::open(unreachable);
    EXPECT_TRUE(PlayerPrefs::isOpen());
    for (int32_t coins : {20, 25, 30}) {
        PlayerPrefs::SetInt("myCoin", coins);
        PlayerPrefs::Save();
        EXPECT_EQ(PlayerPrefs::GetInt("myCoin"), coins);
    }
    EXPECT_EQ(errorLines(), 1) << logText.str();
    EXPECT_THAT(logText.str(), ::testing::HasSubstr(unreachable.string()));

    // The folder becomes usable: the next Save writes everything kept so far.
    fs::remove(blocker);
    fs::create_directories(blocker);
    PlayerPrefs::SetString("PlayerName", "PLAYER");
    PlayerPrefs::Save();
    EXPECT_EQ(readFromDisk(unreachable),
              (std::map<std::string, DiskValue>{{"PlayerName", {"text", "PLAYER"}}, {"myCoin", {"integer", "30"}}}));
    EXPECT_EQ(errorLines(), 1) << logText.str();
}

// Another program holding the file locked (as a read-only folder or medium would) must not cost
// the player the progress in it: the values are read as they stand, nothing is moved aside, and
// what this run changes is saved once the file can be written again.
TEST_F(PlayerPrefsTest, AFileThatCannotBeWrittenIsReadAsItStandsAndSavedLater) {
    PlayerPrefs::open(file);
    PlayerPrefs::SetInt("myCoin", 40);
    PlayerPrefs::SetString("PlayerName", "Ravi");
    PlayerPrefs::close();
    PlayerPrefs::DeleteAll();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    PlayerPrefs::open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("myCoin"), 40);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Ravi");
    PlayerPrefs::SetInt("myCoin", 55);
    EXPECT_TRUE(filesContaining(dir, "corrupt").empty()) << "a file that is only locked is the player's, intact";

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    PlayerPrefs::Save();
    EXPECT_EQ(readFromDisk(file),
              (std::map<std::string, DiskValue>{{"PlayerName", {"text", "Ravi"}}, {"myCoin", {"integer", "55"}}}));
}

} // namespace
