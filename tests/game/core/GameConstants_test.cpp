/*
 * Pins down which preference keys the GameConstants and GameConstantsSpin calls use, what they
 * give when a key is absent, and which writes reach the disk at once. One table of getter and
 * setter pairs feeds the reading, writing and flushing tests; calls that build a key or write
 * several are checked against the whole store. The base fixture closes and empties the shared
 * PlayerPrefs store around each test, and a derived one opens it on a database file so that a
 * second SQLite connection can see what was flushed. The remaining tests cover look-alike keys,
 * sums at the ends of the range, the posted score and a negative coin balance.
 */
#include "game/core/GameConstants.h"
#include "game/core/GameConstantsSpin.h"

#include "../../engine/core/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"
#include "game/social/LeaderboardGUI.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

#include <unistd.h>

using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

using Entries = std::vector<std::pair<std::string, PlayerPrefs::Value>>;

// Every getter/setter pair over one literal key, with the value read when the key is absent.
struct PlainPair {
    const char* key;
    // Plain function pointers, so an entry must be a static function or a lambda without captures.
    // A setter of another shape is wrapped in such a lambda.
    int32_t (*get)();
    void (*set)(int32_t);
    // Not 0 for a good part of the table: over reads 2, LoftCounter 3, mySelectedTeam 4 and
    // myWorldCupSelectedTeam -1 in an empty store.
    int32_t absent;
};

// RATE stands here twice because two pairs share that key, so writing through one changes what the
// other reads. Two setters are not plain stores: SetRatedMainMenuPref takes no value and its
// wrapper drops the argument, and SetSpriner adds to the stored number, so it acts like a setter
// only when the key is absent or 0.
const PlainPair kPlainPairs[] = {
    {"sound", GameConstants::getSound, GameConstants::saveSound, 1},
    {"music", GameConstants::getMusic, GameConstants::saveMusic, 1},
    {"DIFFICULTY", GameConstants::getDifficulty, GameConstants::saveDifficulty, 1},
    {"over", GameConstants::getOver, GameConstants::saveOver, 2},
    {"myBest", GameConstants::getBest, GameConstants::saveBest, 0},
    {"myMatchWin", GameConstants::getMatchWin, GameConstants::saveMatchWin, 0},
    {"myMatchLose", GameConstants::getMatchLose, GameConstants::saveMatchLose, 0},
    {"six", GameConstants::getSix, GameConstants::saveSix, 0},
    {"four", GameConstants::getFour, GameConstants::saveFour, 0},
    {"BALLL", GameConstants::getBall, GameConstants::saveBall, 1},
    {"challange", GameConstants::getChallange, GameConstants::saveChallange, 0},
    {"DAILYBONUS", GameConstants::getDailyBonus, GameConstants::saveDailyBonus, 0},
    {"ASIAN", GameConstants::getAsianState, GameConstants::saveAsianState, 0},
    {"LoftCounter", GameConstants::GetLoftCounter, GameConstants::SaveLoftCounter, 3},
    {"Titurial", GameConstants::getTiturial, GameConstants::saveTiturial, 1},
    {"OldTiturial", GameConstants::getOldTiturial, GameConstants::saveOldTiturial, 0},
    {"TutorialManager", GameConstants::getTutorialManager, GameConstants::setTutorialManager, 0},
    {"BatFillManager", GameConstants::getBatFill, GameConstants::saveBatFill, 0},
    {"CurrentBat", GameConstants::getCurrentBat, GameConstants::saveCurrentBat, 0},
    {"TotalUnlockedBats", GameConstants::getTotalUnlockedBats, GameConstants::saveTotalUnlockedBats, 0},
    {"mySelectedTeam", GameConstants::getMySelectedTeam, GameConstants::saveMySelectedTeam, 4},
    {"enemySelectedTeam", GameConstants::getEnemySelectedTeam, GameConstants::saveEnemySelectedTeam, 0},
    {"myWorldCupSelectedTeam", GameConstants::getMyWorldCupSelectedTeam, GameConstants::saveMyWorldCupSelectedTeam, -1},
    {"mySelectedTeamUniform", GameConstants::getMySelectedTeamUniform, GameConstants::saveMySelectedTeamUniform, 1},
    {"LEAGUE", GameConstants::getLeague, GameConstants::saveLeague, 1},
    {"ENEMYLEAGUE", GameConstants::getEnemyLeague, GameConstants::saveEnemyLeague, 1},
    {"CLEVEL", GameConstants::getCurrentLevel, GameConstants::saveCurrentLevel, 1},
    {"worldcupLEVEL", GameConstants::getworldcupCurrentLevel, GameConstants::saveworldcupCurrentLevel, 1},
    {"LevelMapPref", GameConstants::GetLevelMapPref, GameConstants::SetLevelMapPref, 1},
    {"OneTimeBatsPanel", GameConstants::GetOneTimeAllBatsPanel, GameConstants::SetOneTimeAllBatsPanel, 0},
    {"Sequence", GameConstants::getSequence, GameConstants::saveSequence, 0},
    {"RATE", GameConstants::getRate, GameConstants::saveRate, 0},
    {"RATE", GameConstants::GetShowLeaderboardOnce, GameConstants::SetShowLeaderboardOnce, 0},
    {"RATEManagerOnMainMenu", GameConstants::GetRatedMainMenuPref,
     [](int32_t) { GameConstants::SetRatedMainMenuPref(); }, 0},
    {"U_FreeSpins", GameConstantsSpin::GetSpinners, [](int32_t n) { GameConstantsSpin::SetSpriner(n); }, 0},
};

// The store in memory, emptied around each test.
class GameConstantsTest : public ::testing::Test {
protected:
    // The close comes first so that DeleteAll empties the store in memory and not a database a
    // test may have opened.
    void SetUp() override {
        PlayerPrefs::close();
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        PlayerPrefs::close();
        PlayerPrefs::DeleteAll();
    }
};

TEST_F(GameConstantsTest, EveryGetterReadsItsKeyOrItsAbsentValue) {
    for (const PlainPair& pair : kPlainPairs) {
        SCOPED_TRACE(pair.key);
        // Emptied for each pair, not just each test: the second RATE pair would otherwise find the
        // 77 left by the first instead of its absent value.
        PlayerPrefs::DeleteAll();
        EXPECT_EQ(pair.get(), pair.absent);
        // 77 is none of the absent values in the table, so a getter that read a wrong key would
        // give itself away by returning its default.
        PlayerPrefs::SetInt(pair.key, 77);
        EXPECT_EQ(pair.get(), 77);
    }
}

TEST_F(GameConstantsTest, EverySetterWritesOnlyItsKey) {
    for (const PlainPair& pair : kPlainPairs) {
        SCOPED_TRACE(pair.key);
        PlayerPrefs::DeleteAll();
        // 1 is the value that suits every pair: the RATEManagerOnMainMenu wrapper ignores its
        // argument and leaves 1, and the spin counter goes from 0 to 0 + 1.
        pair.set(1);
        // Comparing the whole store, not one key, also catches a setter that writes something
        // extra.
        EXPECT_EQ(PlayerPrefs::entries(), (Entries{{pair.key, 1}}));
    }
}

// Operations with built keys (prefix + decimal index) or several writes: exactly what each leaves
// in an empty store.
struct WriteCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores only.
    const char* name;
    std::function<void()> run;
    // Compared entry by entry, so the order matters: keys stand in byte order, where capitals sort
    // before small letters. That is why BALLL comes before four in the resetStats case.
    Entries expected;
};

// The first base supplies the emptied store each case starts from, the second supplies GetParam().
class GameConstantsWriteTest : public GameConstantsTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(GameConstantsWriteTest, LeavesExactlyTheseKeys) {
    GetParam().run();
    EXPECT_EQ(PlayerPrefs::entries(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    GameConstantsTest, GameConstantsWriteTest,
    ::testing::Values(
        WriteCase{"unlockLevel", [] { GameConstants::unlockLevel(12); }, {{"LEVEL12", 1}}},
        WriteCase{"unlockLevelZero", [] { GameConstants::unlockLevel(0); }, {{"LEVEL0", 1}}},
        WriteCase{"unlockLevelNegative", [] { GameConstants::unlockLevel(-3); }, {{"LEVEL-3", 1}}},
        WriteCase{"unlockworldcupLevel", [] { GameConstants::unlockworldcupLevel(1); }, {{"worldcupLEVEL1", 1}}},
        WriteCase{"unlockItemKit", [] { GameConstants::unlockItem("KIT", 2); }, {{"KIT2", 1}}},
        WriteCase{"unlockItemStadium", [] { GameConstants::unlockItem("STADIUM", 10); }, {{"STADIUM10", 1}}},
        WriteCase{"saveCurrentItem", [] { GameConstants::saveCurrentItem("STADIUM", 3); }, {{"CSTADIUM", 3}}},
        WriteCase{"saveAsianStage", [] { GameConstants::saveAsianStage(1, 2); }, {{"ASIAN1", 2}}},
        WriteCase{
            "saveSTageReset", [] { GameConstants::saveSTageReset(); }, {{"ASIAN0", 0}, {"ASIAN1", 0}, {"ASIAN2", 0}}},
        WriteCase{"saveMatchWinStatus", [] { GameConstants::saveMatchWinStatus(4, 7); }, {{"MATCHWINBY4", 7}}},
        WriteCase{"AddMatchCounts",
                  [] {
                      // Each match number has a counter of its own: 5 is added twice and ends at
                      // 2, while 6 ends at 1.
                      GameConstants::AddMatch(5);
                      GameConstants::AddMatch(5);
                      GameConstants::AddMatch(6);
                  },
                  {{"MATCH5", 2}, {"MATCH6", 1}}},
        WriteCase{"DoPromoDone", [] { GameConstants::DoPromoDone(3); }, {{"Pro3", 1}}},
        WriteCase{"SetSavedRank", [] { GameConstants::SetSavedRank(9); }, {{"RankOfPlayer", 9}}},
        WriteCase{"resetStats",
                  [] { GameConstants::resetStats(); },
                  {{"BALLL", 1}, {"four", 0}, {"myMatchLose", 0}, {"myMatchWin", 0}, {"six", 0}}},
        // A fresh install shows 5 coins, but the first credit counts from 0.
        WriteCase{"firstCreditStartsFromZero", [] { GameConstants::saveCoin(20); }, {{"myCoin", 20}}},
        WriteCase{"spendingBelowZeroIsStored",
                  [] {
                      // saveCoin adds its argument: 0 + 20 = 20, then 20 - 50 = -30. The negative
                      // sum is stored as it is; getCoin is what turns it into 0 on reading.
                      GameConstants::saveCoin(20);
                      GameConstants::saveCoin(-50);
                  },
                  {{"myCoin", -30}}},
        WriteCase{"spinsAddUp",
                  [] {
                      // SetSpriner adds as well: 0 + 3 - 1 = 2.
                      GameConstantsSpin::SetSpriner(3);
                      GameConstantsSpin::SetSpriner(-1);
                  },
                  {{"U_FreeSpins", 2}}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(GameConstantsTest, KeyedGettersReadTheirBuiltKeys) {
    struct Case {
        const char* key;
        std::function<int32_t()> read;
        int32_t absent;
    };
    // The index goes into the key as text with its sign, so -1 gives MATCH-1. For the current item
    // the letter C is put before the family name, so KIT gives CKIT.
    const Case cases[] = {
        {"ASIAN2", [] { return GameConstants::getAsianStage(2); }, 0},
        {"CKIT", [] { return GameConstants::getCurrentitem("KIT"); }, 1},
        {"MATCH-1", [] { return GameConstants::getMatch(-1); }, 0},
        {"MATCHWINBY13", [] { return GameConstants::getMatchWinStatus(13); }, 0},
        {"myCoin", GameConstants::getCoin, 5},
        {"TotalScoreBeatInYourBest", GameConstants::getTotalScore, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        PlayerPrefs::DeleteAll();
        EXPECT_EQ(c.read(), c.absent);
        PlayerPrefs::SetInt(c.key, 42);
        EXPECT_EQ(c.read(), 42);
    }
}

TEST_F(GameConstantsTest, UnlockFlagsCountOnlyWhenExactlyOne) {
    struct Family {
        const char* key;
        std::function<bool()> unlocked;
    };
    const Family families[] = {
        {"LEVEL4", [] { return GameConstants::islevelUnlock(4); }},
        {"worldcupLEVEL4", [] { return GameConstants::isworldcuplevelUnlock(4); }},
        {"KIT4", [] { return GameConstants::isItemUnlock("KIT", 4); }},
        {"STADIUM4", [] { return GameConstants::isItemUnlock("STADIUM", 4); }},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(f.key);
        PlayerPrefs::DeleteAll();
        EXPECT_FALSE(f.unlocked());
        // The flag is tested for being exactly 1, not for being non-zero: 2 and -1 count as locked
        // just as 0 does.
        for (int32_t stored : {0, 2, -1}) {
            PlayerPrefs::SetInt(f.key, stored);
            EXPECT_FALSE(f.unlocked()) << stored;
        }
        PlayerPrefs::SetInt(f.key, 1);
        EXPECT_TRUE(f.unlocked());
    }
}

TEST_F(GameConstantsTest, LookAlikeKeysStayApart) {
    // Current world-cup fixture and "fixture 1 won".
    GameConstants::saveworldcupCurrentLevel(1);
    // worldcupLEVEL now holds 1 while worldcupLEVEL1 is absent. A check that dropped the number
    // from the key would find that 1 and report fixture 1 as won.
    EXPECT_FALSE(GameConstants::isworldcuplevelUnlock(1));
    // The other direction: unlocking writes a 1, so a current match of 7 would change if the write
    // went to the bare key.
    GameConstants::saveworldcupCurrentLevel(7);
    GameConstants::unlockworldcupLevel(1);
    EXPECT_EQ(GameConstants::getworldcupCurrentLevel(), 7);

    // Tournament stage and the result of its first group match.
    GameConstants::saveAsianState(3);
    // The stage reset has to bring ASIAN0 from 2 back to 0 and leave the bare ASIAN key at 3.
    GameConstants::saveAsianStage(0, 2);
    EXPECT_EQ(GameConstants::getAsianState(), 3);
    GameConstants::saveSTageReset();
    EXPECT_EQ(GameConstants::getAsianState(), 3);
    EXPECT_EQ(GameConstants::getAsianStage(0), 0);

    // Challenge level 1 unlocked and the furthest challenge level.
    GameConstants::saveCurrentLevel(1);
    EXPECT_FALSE(GameConstants::islevelUnlock(1));
    // As with the world cup, 6 is chosen so that a stray 1 from unlockLevel would show.
    GameConstants::saveCurrentLevel(6);
    GameConstants::unlockLevel(1);
    EXPECT_EQ(GameConstants::getCurrentLevel(), 6);

    // The custom-kit team button and uniform 1.
    PlayerPrefs::SetInt("Kit", 1);
    // These keys differ in letter case as well as in the number, so the store has to treat keys as
    // case-sensitive.
    EXPECT_FALSE(GameConstants::isItemUnlock("KIT", 1));
    PlayerPrefs::SetInt("Kit", 5);
    GameConstants::unlockItem("KIT", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Kit"), 5);
}

// Notes each posted score and ignores the other requests. The service is handed over by unique_ptr
// and the test cannot ask it afterwards, so it writes into a vector the test owns, which has to
// outlive it.
class RecordingSocial : public engine::SocialService {
public:
    explicit RecordingSocial(std::vector<std::pair<std::string, long long>>& posts) : posts_(posts) {}
    // Keeps the board and the score only; the completion callback is dropped without being called.
    void postScore(const std::string& board, const std::string&, long long score, Done) override {
        posts_.emplace_back(board, score);
    }
    void reportAchievement(const std::string&, const std::string&, double, Done) override {}
    void fetchBoard(const std::string&, const std::string&, int, int, BoardReady) override {}
    void update() override {}

private:
    std::vector<std::pair<std::string, long long>>& posts_;
};

TEST_F(GameConstantsTest, SaveTotalScoreAddsAndPostsTheNewTotalToTheConfiguredBoard) {
    std::vector<std::pair<std::string, long long>> posts;
    // The board name, the service and the LeaderboardGUI object are all in place before the first
    // save, since the post depends on them.
    engine::ServiceConfig::set("totalScoreBoard", "board_total_from_settings");
    engine::Services::setSocial(std::make_unique<RecordingSocial>(posts));
    engine::GameObject::Create("Boards")->AddComponent<LeaderboardGUI>();
    // The total goes 0 + 10 = 10, then 10 + 5 = 15, so the posts must be 10 and 15, not the added
    // amounts 10 and 5.
    GameConstants::saveTotalScore(10);
    GameConstants::saveTotalScore(5);
    // Cleaning up before the checks matters because the recording service refers to the local
    // vector: it must be replaced before this function returns.
    engine::World::get().clear();
    engine::Services::resetToLocal();

    EXPECT_EQ(GameConstants::getTotalScore(), 15);
    EXPECT_EQ(posts, (std::vector<std::pair<std::string, long long>>{{"board_total_from_settings", 10},
                                                                     {"board_total_from_settings", 15}}));
}

std::string localTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The text takes 19 characters and a terminator, so 32 leaves room to spare.
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

TEST_F(GameConstantsTest, LastSpinTimeIsLocalTimeInTheWheelsFormat) {
    const std::string before = localTimeText();
    GameConstantsSpin::Set_LastSpin_Time();
    const std::string after = localTimeText();

    const std::string stamp = PlayerPrefs::GetString("Last_SpinTime");
    // An assert, not an expectation, because the next lines index into the text. In YYYY/MM/DD
    // HH:MM:SS the slashes are at 4 and 7, the space at 10 and the colons at 13 and 16.
    ASSERT_EQ(stamp.size(), 19u) << stamp;
    for (size_t i : {4u, 7u}) EXPECT_EQ(stamp[i], '/') << stamp;
    EXPECT_EQ(stamp[10], ' ') << stamp;
    for (size_t i : {13u, 16u}) EXPECT_EQ(stamp[i], ':') << stamp;
    // The text form sorts like the time, so it lies between the two readings around the call.
    EXPECT_LE(before, stamp);
    EXPECT_LE(stamp, after);
}

// What another connection finds in the file, as after a crash right now.
std::optional<int32_t> onDisk(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<int32_t> value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int(st, 0);
        // The statement has to be finalized before the close, because sqlite3_close refuses a
        // connection that still has one.
        sqlite3_finalize(st);
    }
    // Also reached after a failed open, since SQLite may hand back a handle even then and it still
    // has to be released.
    sqlite3_close(db);
    return value;
}

class GameConstantsFlushTest : public GameConstantsTest {
protected:
    // The base empties the store in memory before a file is attached. The process id keeps runs
    // going on at the same time out of each other's directory; a leftover one is removed and not
    // created again here, so open() is left to make it.
    void SetUp() override {
        GameConstantsTest::SetUp();
        dir = fs::temp_directory_path() / ("game_constants_test_" + std::to_string(getpid()));
        fs::remove_all(dir);
        PlayerPrefs::open(dir / "prefs.db");
    }
    // The base closes the database first; only then is its directory deleted.
    void TearDown() override {
        GameConstantsTest::TearDown();
        fs::remove_all(dir);
    }
    fs::path dir;
};

// A win or a purchase must be on disk the moment its setter returns.
TEST_F(GameConstantsFlushTest, SettersFlushExceptTheBatsOfferAndTheWheel) {
    const fs::path file = dir / "prefs.db";
    // The disk is read straight after each setter, before the next pair's flush could carry a
    // waiting value along. The store is not emptied in between, which does no harm to the adding
    // spin counter because its key is used once here.
    for (const PlainPair& pair : kPlainPairs) {
        SCOPED_TRACE(pair.key);
        // These two setters change the value in memory only, so the file must have no row for
        // their keys yet.
        const bool waits = std::string(pair.key) == "OneTimeBatsPanel" || std::string(pair.key) == "U_FreeSpins";
        // The rated flag can only become 1, as its wrapper drops the argument.
        const int32_t value = std::string(pair.key) == "RATEManagerOnMainMenu" ? 1 : 40;
        pair.set(value);
        EXPECT_EQ(onDisk(file, pair.key), waits ? std::nullopt : std::optional<int32_t>(value));
    }
    // Checked before the keyed writes below, since those flush and could take the time stamp to
    // disk with them.
    GameConstantsSpin::Set_LastSpin_Time();
    EXPECT_FALSE(onDisk(file, "Last_SpinTime").has_value());

    const std::pair<const char*, std::function<void()>> keyed[] = {
        {"myCoin", [] { GameConstants::saveCoin(5); }},
        {"TotalScoreBeatInYourBest", [] { GameConstants::saveTotalScore(5); }},
        {"ASIAN2", [] { GameConstants::saveSTageReset(); }},
        {"ASIAN1", [] { GameConstants::saveAsianStage(1, 5); }},
        {"LEVEL3", [] { GameConstants::unlockLevel(3); }},
        {"worldcupLEVEL3", [] { GameConstants::unlockworldcupLevel(3); }},
        {"KIT3", [] { GameConstants::unlockItem("KIT", 3); }},
        {"CKIT", [] { GameConstants::saveCurrentItem("KIT", 5); }},
        {"MATCH3", [] { GameConstants::AddMatch(3); }},
        {"MATCHWINBY3", [] { GameConstants::saveMatchWinStatus(3, 5); }},
        {"RankOfPlayer", [] { GameConstants::SetSavedRank(5); }},
        {"Pro3", [] { GameConstants::DoPromoDone(3); }},
    };
    for (const auto& [key, write] : keyed) {
        SCOPED_TRACE(key);
        write();
        // The expected value comes from memory because several of these calls add to what is
        // stored. An empty optional never equals a number, so a missing row fails even where the
        // value is 0, as for ASIAN2 after the reset.
        EXPECT_EQ(onDisk(file, key), PlayerPrefs::GetInt(key));
    }

    // An explicit Save brings the value that waited to disk, so it was delayed and not lost.
    PlayerPrefs::Save();
    EXPECT_EQ(onDisk(file, "OneTimeBatsPanel"), 40);
}

TEST_F(GameConstantsTest, StartOpensTheFirstLevelOfTheMapOnlyWhenAbsent) {
    // Two rounds: with no stored value Start must write 1, and with 7 stored it must leave the 7
    // alone.
    for (const std::optional<int32_t> stored : {std::optional<int32_t>(), std::optional<int32_t>(7)}) {
        PlayerPrefs::DeleteAll();
        if (stored) PlayerPrefs::SetInt("LevelMapPref", *stored);
        engine::GameObject::Create("GameConstants")->AddComponent<GameConstants>();
        engine::World::get().runStarts();
        // The fallback of -1 makes a key that was never written visible, since it matches neither
        // 1 nor 7.
        EXPECT_EQ(PlayerPrefs::GetInt("LevelMapPref", -1), stored.value_or(1));
        // Clearing the world in each round keeps the first component out of the second round.
        engine::World::get().clear();
    }
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(GameConstantsArithmetic, AddSaturatedStopsAtTheEndsInsteadOfWrapping) {
    struct Case {
        int32_t a, b, sum;
    };
    // kMax - 5 + 20 would pass the top by 15 and stops at kMax, while kMax - 20 + 20 reaches it
    // exactly. kMin + 3 - 10 would fall 7 below the bottom and stops at kMin. Operands of opposite
    // sign cannot overflow: kMax + kMin is simply -1.
    const Case cases[] = {
        {kMax, 20, kMax},      {kMax - 5, 20, kMax}, {kMax - 20, 20, kMax}, {kMax, kMax, kMax}, {kMin, -1, kMin},
        {kMin + 3, -10, kMin}, {kMin, kMin, kMin},   {kMax, kMin, -1},      {-30, 20, -10},     {0, 0, 0},
        {kMax, -1, kMax - 1},  {kMin, 1, kMin + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " + " + std::to_string(c.b));
        EXPECT_EQ(GameConstants::addSaturated(c.a, c.b), c.sum);
        // Run with the operands swapped too, so that a limit check looking at one side only would
        // fail.
        EXPECT_EQ(GameConstants::addSaturated(c.b, c.a), c.sum);
    }
}

// Every counter the game adds to, taken to the top of its range and added to once more.
TEST_F(GameConstantsTest, CountersAtTheTopStayThereWhenAddedTo) {
    struct Case {
        const char* key;
        std::function<void()> add;
    };
    const Case cases[] = {
        {"myCoin", [] { GameConstants::saveCoin(20); }},
        {"TotalScoreBeatInYourBest", [] { GameConstants::saveTotalScore(36); }},
        {"MATCH3", [] { GameConstants::AddMatch(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        PlayerPrefs::DeleteAll();
        // Written directly to the store to reach 2147483647 in one step. The score case also runs
        // with no LeaderboardGUI in the world, so the total must be stored without one.
        PlayerPrefs::SetInt(c.key, kMax);
        c.add();
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), kMax);
    }
}

TEST_F(GameConstantsTest, NegativeStoredBalanceReadsAsZeroWithOneWarning) {
    LogCapture log("core");
    // This is what 2147483647 + 20 becomes when it wraps round in 32 bits.
    PlayerPrefs::SetInt("myCoin", -2147483629);
    EXPECT_EQ(GameConstants::getCoin(), 0);
    // The second read must give 0 again without adding a second warning.
    EXPECT_EQ(GameConstants::getCoin(), 0);
    EXPECT_EQ(static_cast<int>(log.at("warning").size()), 1) << log.text();
    EXPECT_NE(log.text().find("myCoin"), std::string::npos) << log.text();
    // A credit counts from 0, not from the bad balance.
    GameConstants::saveCoin(20);
    // 0 + 20 = 20. The balance is positive again, so this read must not warn either and the count
    // stays at 1.
    EXPECT_EQ(GameConstants::getCoin(), 20);
    EXPECT_EQ(static_cast<int>(log.at("warning").size()), 1) << log.text();
}

} // namespace
