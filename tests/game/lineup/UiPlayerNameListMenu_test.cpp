/*
 * Covers the line-up screen from team name to match start: names find their shipped line-up, both
 * sides are shown from files in the data folder, edits reach the file at once, and Start hands the
 * names on. The shipped XML, parsed directly from the assets, is the reference for what the screen
 * should show. Entering PLAYERLINEUP is what loads the screen, so tests arrange preferences,
 * folder and mode first and then change state.
 */
#include "../../engine/core/LogCapture.h"
#include "LineupScreenFixture.h"
#include "engine/core/AssetFile.h"
#include "engine/core/SceneManager.h"
#include "game/lineup/LineupFile.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;
using T = UiPlayerNameListMenu::selectedTeam;

namespace {
// An asset that does not parse fails the test and gives blank names, so callers can still index
// the result.
LineupFile::Names shipped(const char* team) {
    std::string why;
    auto names = LineupFile::parse(
        engine::AssetFile::read(engine::AssetFile::path(std::string("lineups/") + team + ".xml")), why);
    EXPECT_TRUE(names) << team << ": " << why;
    return names.value_or(LineupFile::Names{});
}

std::string readFile(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(LineupTeams, EveryTeamNameOfTheGameStateFindsItsLineupAndEveryLineupShipsElevenNames) {
    struct Case {
        const char* teamName;
        std::optional<T> lineup;
    };
    // Matching is exact: "Sri Lanka" is found and "Srilanka" is not, while two spellings each are
    // accepted for Afghanistan and the West Indies.
    const Case cases[] = {
        {"Pakistan", T::Pakistan},
        {"India", T::India},
        {"Sri Lanka", T::Srilanka},
        {"Bangladesh", T::Bangladesh},
        {"Afganistan", T::Afghanistan},
        {"Afghanistan", T::Afghanistan},
        {"Australia", T::Australia},
        {"New Zealand", T::Newzealand},
        {"England", T::England},
        {"South Africa", T::SouthAfrica},
        {"Windies", T::WestIndies},
        {"West Indies", T::WestIndies},
        {"Ireland", std::nullopt},
        {"Srilanka", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(UiPlayerNameListMenu::lineupOf(c.teamName), c.lineup) << c.teamName;
    // A plain TEST has no fixture to set the asset path, and shipped() reads through it.
    engine::Application::assetPath = ENGINE_ASSET_DIR;
    // The ten line-ups have the enum values 0 to 9.
    for (int t = 0; t < 10; ++t) {
        const char* team = UiPlayerNameListMenu::name(static_cast<T>(t));
        // "Name" is what cleaning makes of an empty entry, so finding it means the asset has a
        // blank there.
        for (const std::string& n : shipped(team)) EXPECT_NE(n, "Name") << team << " ships an empty name";
    }
}

TEST_F(LineupScreenTest, ShowsBothSidesFromTheirFilesAndKeepsWhatThePlayerTypes) {
    // The data folder is still empty, so this first visit has to create both files from the
    // shipped names.
    menu().changeState(MS::PLAYERLINEUP);
    const auto india = shipped("India"), australia = shipped("Australia");
    EXPECT_EQ(text("PlayerLineUpPanel/TopBar/myTeamName"), "INDIA");
    EXPECT_EQ(field('a'), india[0]);
    EXPECT_EQ(field('k'), india[10]);
    EXPECT_EQ(text("PlayerLineUpPanel/OpponentNames/c"), australia[2]);
    EXPECT_EQ(screen().opponentPlayerNames, australia);
    EXPECT_TRUE(fs::exists(folder / "India.xml"));
    EXPECT_TRUE(fs::exists(folder / "Australia.xml"));

    type('c', "Zed Quorn");
    EXPECT_EQ(screen().playerNames[2], "Zed Quorn");
    EXPECT_NE(readFile(folder / "India.xml").find("<c>Zed Quorn</c>"), std::string::npos) << "written at once";
    type('d', "");
    EXPECT_EQ(field('d'), "Name") << "an emptied field stores \"Name\"";

    // Back another time: the file, not the built-in list, decides.
    mm->changeState(MS::MAINMENU);
    mm->changeState(MS::PLAYERLINEUP);
    EXPECT_EQ(field('c'), "Zed Quorn");
    EXPECT_EQ(field('d'), "Name");
    // The position after the edited ones must come back with its shipped name.
    EXPECT_EQ(field('e'), india[4]);
}

TEST_F(LineupScreenTest, ATeamWithoutALineupKeepsTheOneShownBefore) {
    menu().changeState(MS::PLAYERLINEUP);
    EXPECT_EQ(screen().teamName, "India");
    engine::PlayerPrefs::SetInt("mySelectedTeam", 0); // Ireland
    mm->setLeague(1);
    // lineupOf gives Ireland no line-up, so entering again must leave both the stored team and the
    // title on India.
    mm->changeState(MS::PLAYERLINEUP);
    EXPECT_EQ(screen().teamName, "India");
    EXPECT_EQ(text("PlayerLineUpPanel/TopBar/myTeamName"), "INDIA");
}

// A broken file, or a folder the game cannot write: the screen logs it, shows a playable line-up
// and the store is left exactly as it was.
TEST_F(LineupScreenTest, ABrokenLineupFileOrAnUnwritableFolderStillGivesAPlayableSide) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> spoil;
        bool unwritable;
    };
    // The directory case puts something inside the folder called India.xml, so a file cannot be
    // moved into its place. The read-only case spoils nothing, because the folder itself is the
    // fault.
    const Case cases[] = {
        {"garbage", [](const fs::path& f) { std::ofstream(f) << "\x89PNG\r\n\x1a garbage"; }, false},
        {"empty", [](const fs::path& f) { std::ofstream{f}; }, false},
        {"directory", [](const fs::path& f) { fs::create_directories(f / "x"); }, false},
        {"read-only folder", [](const fs::path&) {}, true},
    };
    const auto india = shipped("India");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        menu().changeState(MS::MAINMENU);
        frames(2);
        // A good file from an earlier case would hide the fault, so each case starts with an empty
        // folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (c.unwritable) {
            // Root writes anywhere, so there a file stands where the folder should be.
            if (::geteuid() == 0) {
                std::ofstream(folder / "file") << "x";
                engine::Application::persistentDataPath = folder / "file";
            } else {
                fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
            }
        }
        c.spoil(folder / "India.xml");
        engine::PlayerPrefs::Save();
        // Taken after the menu is built, because building it sets preferences of its own.
        const auto before = engine::PlayerPrefs::entries();
        LogCapture log("lineup");
        mm->changeState(MS::PLAYERLINEUP);
        EXPECT_EQ(mm->state, MS::PLAYERLINEUP);
        EXPECT_EQ(screen().playerNames, india);
        EXPECT_EQ(field('a'), india[0]);
        EXPECT_FALSE(log.at("error").empty());
        const auto errors = log.at("error");
        // An unwritable folder stops Australia's file as well, so other errors may be logged, and
        // one that names India.xml is enough.
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& l) {
            return l.find("India.xml") != std::string::npos;
        })) << log.text();
        EXPECT_EQ(engine::PlayerPrefs::entries(), before);
        // An edit that may have no file to go to must not end up in the preferences instead.
        type('b', "Typed Anyway");
        EXPECT_EQ(engine::PlayerPrefs::entries(), before);
        // Permission and path are restored inside the loop, because the next case deletes and
        // recreates this folder.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        engine::Application::persistentDataPath = folder;
    }
}

// Start hands both sides to the game state, refreshes the scorecard for the side that bats and
// goes on as the mode says.
TEST_F(LineupScreenTest, StartHandsTheNamesOverAndGoesWhereTheModeLeads) {
    struct Case {
        GM higher, mode;
        MS state;
        const char* scene; // the scene asked for, if any
        std::optional<bool> playerBats; // the scorecard lists the player's names (the menu redraws it)
    };
    // BEAT and LEVELS_BAT put the player's names on the scorecard, LEVELS_BALL and TOURNAMENT put
    // Australia's there. For OFF the card is not checked, which is what nullopt stands for.
    const Case cases[] = {
        {GM::BEAT, GM::BEAT, MS::LOADING, "cricket ground plane stadium", true},
        // A World Cup fixture shows the points table first; the table leads to the anthem.
        {GM::WORLDCUP, GM::LEVELS_BALL, MS::WORLDCUPCHART, nullptr, false},
        {GM::OFF, GM::OFF, MS::MAINMENU, nullptr, std::nullopt},
        {GM::TOURNAMENT, GM::TOURNAMENT, MS::WORLDCUPCHART, nullptr, false},
        {GM::LEVELS_BAT, GM::LEVELS_BAT, MS::WORLDCUPCHART, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MenuManger::name(c.mode));
        menu();
        std::string loaded;
        // These scenes only note that they were asked for, so Start builds no match. They refer to
        // this round's string, which is why each round registers them again.
        engine::SceneManager::registerScene(MatchSceneLoader::sceneName, [&] { loaded = MatchSceneLoader::sceneName; });
        engine::SceneManager::registerScene("Anthem", [&] { loaded = "Anthem"; });
        mm->higherMode = c.higher;
        mm->mode = c.mode;
        mm->changeState(MS::PLAYERLINEUP);
        type('a', "Opening Bat");
        // Clears what opening and typing recorded, so the count below belongs to Start alone.
        services.calls.clear();
        ASSERT_TRUE(click("PlayerLineUpPanel/StartButton"));
        EXPECT_EQ(mm->state, c.state);
        EXPECT_EQ(loaded, c.scene ? c.scene : "");
        EXPECT_EQ(mm->myTeamPlayerNames[0], "Opening Bat");
        EXPECT_EQ(mm->myEnemyPlayerNames[0], shipped("Australia")[0]);
        auto* board = mm->ScoreBoardPanel->GetComponent<ScoreBoardMenu>();
        if (c.playerBats) {
            EXPECT_EQ(board->entries[0].name, *c.playerBats ? "Opening Bat" : shipped("Australia")[0]);
        }
        const bool logged =
            std::count(services.calls.begin(), services.calls.end(), "custom:Game Mode Mode=Beat Your Best") == 1;
        // The event must be sent exactly once for BEAT; the other modes must not send it.
        EXPECT_EQ(logged, c.mode == GM::BEAT);
    }
}

TEST_F(LineupScreenTest, BackLeadsToTheKitScreen) {
    menu().changeState(MS::PLAYERLINEUP);
    ASSERT_TRUE(click("PlayerLineUpPanel/TopBar/BackButton"));
    EXPECT_EQ(mm->state, MS::KITSELECTION);
}
