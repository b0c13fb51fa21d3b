/*
 * Checks the shipped team, league, level and name tables, and the messages the loader gives for
 * broken ones. The first fixture loads the data once, and its tests only read it, mostly to see
 * that the tables agree with each other on team numbers. The second copies the shipped files to a
 * temporary directory, spoils one of them per case and compares the start of the error text. Since
 * the broken files are edited copies, some cases depend on the exact sizes of the shipped tables.
 */
#include "game/core/GameData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <set>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kDataDir = fs::path(ENGINE_ASSET_DIR) / "data";

// The pointers lead into d and are valid only as long as it lives. tempList is left out on
// purpose: it repeats the World Cup kits and would fail the check that a texture is used once.
std::vector<const std::vector<Team>*> allTeamLists(const GameData& d) {
    return {&d.WorldCup, &d.Pakistan, &d.Indian, &d.Bangali, &d.Aussie, &d.Windies};
}

} // namespace

// ---- The shipped data -------------------------------------------------------------------------

class ShippedGameData : public ::testing::Test {
protected:
    // Loaded once for the suite, not for each test, so tests must not change it. If the load
    // throws, no test here has data to work on.
    static void SetUpTestSuite() { data = new GameData(GameData::load(kDataDir)); }
    static void TearDownTestSuite() { delete data; }
    static inline GameData* data = nullptr;
};

TEST_F(ShippedGameData, WorldCupListCoversEveryStoredTeamNumberWithCodesAtOneToTen) {
    // Asserted because the loop below indexes the list, up to code 9 + 1 = 10.
    ASSERT_GE(data->WorldCup.size(), 13u);
    // Number n holds the nation of code n - 1; the level tables and the World Cup rely on it.
    const std::pair<Levels::WORLDCUPTEAM, const char*> codes[] = {
        {Levels::WORLDCUPTEAM::Afganistan, "AFG"}, {Levels::WORLDCUPTEAM::Australia, "AUS"},
        {Levels::WORLDCUPTEAM::Bangladesh, "BAN"}, {Levels::WORLDCUPTEAM::England, "ENG"},
        {Levels::WORLDCUPTEAM::India, "IND"},      {Levels::WORLDCUPTEAM::NewZealand, "NZL"},
        {Levels::WORLDCUPTEAM::Pakistan, "PAK"},   {Levels::WORLDCUPTEAM::SouthAfrica, "RSA"},
        {Levels::WORLDCUPTEAM::SriLanka, "SRI"},   {Levels::WORLDCUPTEAM::Windies, "WIN"},
    };
    for (const auto& [code, shortName] : codes)
        EXPECT_EQ(data->WorldCup[static_cast<size_t>(static_cast<int>(code) + 1)].shortName, shortName)
            << static_cast<int>(code);
}

TEST_F(ShippedGameData, TempListHoldsTheWorldCupIdentities) {
    // Equal sizes come first since one index walks both lists. Only the four fields compared below
    // have to agree.
    ASSERT_EQ(data->tempList.size(), data->WorldCup.size());
    for (std::size_t i = 0; i < data->tempList.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(data->tempList[i].icon, data->WorldCup[i].icon);
        EXPECT_EQ(data->tempList[i].name, data->WorldCup[i].name);
        EXPECT_EQ(data->tempList[i].shortName, data->WorldCup[i].shortName);
        EXPECT_EQ(data->tempList[i].kits, data->WorldCup[i].kits);
    }
}

TEST_F(ShippedGameData, TeamsAreDistinctWithThreeLetterLabelsAndThreeKits) {
    // Declared outside the list loop, so a texture may occur once across all the lists. shortNames
    // starts empty for each list, so the same label may appear in two different lists.
    std::set<std::string> textures;
    for (const auto* list : allTeamLists(*data)) {
        std::set<std::string> shortNames;
        for (const Team& t : *list) {
            SCOPED_TRACE(t.name);
            EXPECT_EQ(t.shortName.size(), 3u);
            EXPECT_TRUE(shortNames.insert(t.shortName).second) << "duplicate label in one list";
            ASSERT_EQ(t.kits.size(), 3u);
            for (const KIT& k : t.kits) {
                // insert() reports false for a text already in the set. kit and dress share one
                // set, so a kit that names the same texture for both fails as well.
                EXPECT_TRUE(textures.insert(k.kit).second) << k.kit;
                EXPECT_TRUE(textures.insert(k.dress).second) << k.dress;
            }
        }
    }
}

TEST_F(ShippedGameData, LevelTablesAreLongEnoughAndCodesAgreeWithNumbers) {
    EXPECT_EQ(data->worldcupLevels.size(), 13u);
    EXPECT_GE(data->allLevels.size(), 2u);
    EXPECT_GE(data->levelMapMode.size(), 2u);
    for (const auto* table : {&data->allLevels, &data->levelMapMode, &data->worldcupLevels}) {
        for (const Levels& l : *table) {
            // Puts each side's code beside its number so that both sides go through the same
            // checks.
            for (const auto& [code, number] : {std::pair{l.team1, l.Team1number}, std::pair{l.team2, l.Team2number}}) {
                // The sign is checked before the cast: a negative number would turn into a huge
                // unsigned one and be reported less clearly. For the codes, number 7 must carry
                // code 6, while number 12 may carry -1 but not 3.
                ASSERT_GE(number, 0);
                ASSERT_LT(static_cast<std::size_t>(number), data->tempList.size());
                const int c = static_cast<int>(code);
                // Numbers 0, 11 and 12 have no code: the stored code must stay outside 0..9.
                if (number >= 1 && number <= 10)
                    EXPECT_EQ(c, number - 1);
                else
                    EXPECT_TRUE(c < 0 || c > 9) << c;
            }
        }
    }
}

TEST_F(ShippedGameData, EveryPlayerNameIsUsedOnce) {
    // One set serves the pools and both batting orders, so a name in a pool may not return in an
    // order.
    std::set<std::string> seen;
    for (const auto& pool : data->Names)
        for (const auto& n : pool) EXPECT_TRUE(seen.insert(n).second) << n;
    for (const auto* order : {&data->myTeamPlayerNames, &data->myEnemyPlayerNames})
        for (const auto& n : *order) EXPECT_TRUE(seen.insert(n).second) << n;
}

// Every league the menus can store (1 the world cup, 2 to 5 the four leagues) plays a list of its
// own with a team for every stored team number, any other number plays the world-cup list, and
// the Pakistan list belongs to no league.
TEST_F(ShippedGameData, EachStoredLeaguePlaysAListOfItsOwn) {
    EXPECT_EQ(data->leagueLists.at(1), "WorldCup");
    EXPECT_EQ(data->otherLeagueList, "WorldCup");
    std::set<std::string> played;
    for (int league = 1; league <= 5; ++league) {
        // Asserted before at() is used, which would throw for a missing league.
        ASSERT_TRUE(data->leagueLists.count(league)) << "league " << league;
        EXPECT_TRUE(played.insert(data->leagueLists.at(league)).second) << "league " << league << " shares a list";
    }
    EXPECT_EQ(played.count("Pakistan"), 0u);
    // Includes the Pakistan list, which must be long enough although no league plays it.
    for (const auto* list : allTeamLists(*data)) EXPECT_GE(list->size(), GameData::minTeams);
}

// ---- Broken files -----------------------------------------------------------------------------

namespace {

json readJson(const fs::path& p) {
    std::ifstream in(p);
    return json::parse(in);
}

// The temporary stream is flushed and closed at the end of the statement, so the loader finds the
// complete text.
void writeText(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

// One way to spoil one file. An edit that returns true has its changed document written back, one
// that returns false has the file removed, and a case without an edit gets rawText, which may
// therefore be null whenever edit is set.
struct BrokenCase {
    const char* label;
    const char* file;
    // Edits the file's document; returning false writes the raw text below instead.
    std::function<bool(json&)> edit;
    const char* rawText;
    const char* expected; // the start of the message: file and field path
};

} // namespace

class BrokenGameData : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so tests of this fixture do not share a directory.
        dir = fs::temp_directory_path() /
              ("cricket_gamedata_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Copies the shipped files, applies the case and returns the loader's complaint.
    std::string errorFor(const BrokenCase& c) {
        // All four files are copied again for each case. Overwriting undoes the previous edit and
        // brings back a removed file, so a case sees its own damage only.
        for (const char* f : {"teams.json", "leagues.json", "levels.json", "names.json"})
            fs::copy_file(kDataDir / f, dir / f, fs::copy_options::overwrite_existing);
        if (c.edit) {
            json doc = readJson(dir / c.file);
            if (c.edit(doc))
                writeText(dir / c.file, doc.dump());
            else
                fs::remove(dir / c.file);
        } else {
            writeText(dir / c.file, c.rawText);
        }
        // Only GameDataError counts as a complaint; another exception leaves the function and
        // fails the test. The text for a clean load cannot match, since expected messages start
        // with the directory.
        try {
            GameData::load(dir);
        } catch (const GameDataError& e) {
            return e.what();
        }
        return "(loaded without complaint)";
    }

    fs::path dir;
};

TEST_F(BrokenGameData, ComplaintNamesFileAndField) {
    const auto remove = [](json&) { return false; };
    const BrokenCase cases[] = {
        {"missing file", "names.json", remove, nullptr, "names.json: cannot be read"},
        {"bad JSON", "teams.json", nullptr, "{\"WorldCup\": [", "teams.json:1:"},
        {"missing field", "teams.json",
         [](json& d) {
             d["WorldCup"][3].erase("shortName");
             return true;
         },
         nullptr, "teams.json: WorldCup[3].shortName: missing"},
        {"wrong type", "teams.json",
         [](json& d) {
             d["WorldCup"][3]["shortName"] = 7;
             return true;
         },
         nullptr, "teams.json: WorldCup[3].shortName: expected a string"},
        {"team without kits", "teams.json",
         [](json& d) {
             d["Aussie"][2]["kits"] = json::array();
             return true;
         },
         nullptr, "teams.json: Aussie[2].kits: expected at least 1 kit, found 0"},
        {"short team list", "teams.json",
         [](json& d) {
             // Relies on Windies having exactly 13 teams: removing index 12 leaves 12, one too
             // few. The other erase cases depend on the shipped sizes in the same way.
             d["Windies"].erase(12);
             return true;
         },
         nullptr, "teams.json: Windies: expected at least 13 teams"},
        {"short pool", "names.json",
         [](json& d) {
             d["Names"][2].erase(7);
             return true;
         },
         nullptr, "names.json: Names[2]: expected 8 names, found 7"},
        {"short batting order", "names.json",
         [](json& d) {
             d["myEnemyPlayerNames"].erase(0);
             return true;
         },
         nullptr, "names.json: myEnemyPlayerNames: expected 12 names, found 11"},
        {"pool name of wrong type", "names.json",
         [](json& d) {
             d["Names"][10][7] = json::array();
             return true;
         },
         nullptr, "names.json: Names[10][7]: expected a string"},
        {"too few World Cup matches", "levels.json",
         [](json& d) {
             d["worldcupLevels"].erase(12);
             return true;
         },
         nullptr, "levels.json: worldcupLevels: expected at least 13 levels, found 12"},
        {"team number past the lists", "levels.json",
         [](json& d) {
             // 13 is the first number past 0 to 12. The code is set to -1, outside 0 to 9, so that
             // the number is the only thing to object to.
             d["levelMapMode"][5]["Team2number"] = 13;
             d["levelMapMode"][5]["team2"] = -1;
             return true;
         },
         nullptr, "levels.json: levelMapMode[5].Team2number: 13 is not a team number"},
        {"team number against its code", "levels.json",
         [](json& d) {
             // Code 0 belongs to team number 1, so it contradicts the number this level has. The
             // complaint is expected under the number's field, not the code's.
             d["allLevels"][4]["team1"] = 0;
             return true;
         },
         nullptr, "levels.json: allLevels[4].Team1number:"},
        {"fractional overs", "levels.json",
         [](json& d) {
             // The value is numeric but parsed as floating point, so this checks that it is
             // refused and not cut to 2.
             d["allLevels"][1]["maxOver"] = 2.5;
             return true;
         },
         nullptr, "levels.json: allLevels[1].maxOver: expected an integer"},
        {"unknown level type", "levels.json",
         [](json& d) {
             d["allLevels"][2]["type"] = "BOWL";
             return true;
         },
         nullptr, "levels.json: allLevels[2].type: expected \"BAT\" or \"BALL\""},
        {"overs already used up", "levels.json",
         [](json& d) {
             // Copying maxOver makes the two equal, the smallest value that leaves no over to
             // play.
             auto& l = d["levelMapMode"][3];
             l["oldovers"] = l["maxOver"];
             return true;
         },
         nullptr, "levels.json: levelMapMode[3].oldovers:"},
        {"league plays no list", "leagues.json",
         [](json& d) {
             d["leagues"]["3"] = "Bengal";
             return true;
         },
         nullptr, "leagues.json: leagues.3: \"Bengal\" is not a team list of teams.json"},
        {"league number not a number", "leagues.json",
         [](json& d) {
             // JSON object keys are text, so the loader has to turn them into numbers itself.
             // Indian is a real list, which leaves the key as the only mistake.
             d["leagues"]["two"] = "Indian";
             return true;
         },
         nullptr, "leagues.json: leagues.two: a league number must be a whole number"},
        {"target out of reach", "levels.json",
         [](json& d) {
             // One over of 6 balls at 6 runs each gives at most 36, so 37 is the first target out
             // of reach. The old overs and score are set to 0 so that they do not shift the sum.
             auto& l = d["allLevels"][1];
             l["maxOver"] = 1;
             l["oldovers"] = 0;
             l["old_score"] = 0;
             l["targetScore"] = 37;
             return true;
         },
         nullptr, "levels.json: allLevels[1].targetScore: 37 runs off 6 balls cannot be scored"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Joining dir and the expected text gives the full path followed by the field and message.
        // rfind with position 0 then tests that the complaint starts with it, so wording after
        // that part may differ.
        const std::string message = errorFor(c);
        // The complaint starts with the file as the loader reached it.
        EXPECT_EQ(message.rfind((dir / c.expected).string(), 0), 0u) << message;
    }
}
