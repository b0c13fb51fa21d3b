/*
 * Drives the main menu through its buttons and checks the screen, mode, stored preferences and
 * service calls that follow. A test loads a menu, often with preferences already set, then presses
 * buttons by their object path or calls the listener directly. The preferences are the shared
 * state behind most of it: they decide which modes are open, in which order the cards stand and
 * what the toggles show. Some of them, and the remote settings, have to be in place before the
 * menu loads, while others take effect at the next refresh.
 */
#include "MenuScreenFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuListiner.h"
#include "game/menu/ModeButtonPulse.h"
#include "game/presentation/SoundManager.h"

#include <set>

using engine::GameObject;
using engine::PlayerPrefs;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
// Adds to the menu fixture short ways to reach the listener and to compare card orders by object
// name.
class MainMenuTest : public MenuScreenTest {
protected:
    static MainMenuListiner& listener(MenuManger& mm) { return *mm.MainMenuPanel->GetComponent<MainMenuListiner>(); }
    // Turns buttons into their object names, so that a failed comparison prints readable names and
    // not pointers.
    static std::vector<std::string> order(const std::vector<engine::Button*>& buttons) {
        std::vector<std::string> names;
        for (engine::Button* b : buttons) names.push_back(b->gameObject().name);
        return names;
    }
    // Reads the order of the children in the row itself, independent of the listener's own lists.
    // This catches a reorder that updates allModeAfterSequence but leaves the cards where they
    // were. The parent is found through slot 0, so that card has to stay in the row.
    static std::vector<std::string> rowOrder(MainMenuListiner& l) {
        std::vector<std::string> names;
        for (engine::Transform* c : l.allModeBeforeSequence[0]->transform().parent()->children())
            names.push_back(c->gameObject().name);
        return names;
    }
    const std::string row = "MainMenuPanel/ModeContent/ModeRow/";
    const std::string second = "MainMenuPanel/ModeContent/SecondRow/";
};
} // namespace

// Starts with the tutorial done, so the cards are open and lead to their own screens. The mode and
// the higher mode are checked apart because most cards set just one of them on entry: the World
// Cup leaves the mode OFF and sets the higher mode, while Beat, Bowling and Net Practice set both
// to the same value.
TEST_F(MainMenuTest, EveryModeButtonSetsItsModeAndOpensItsScreen) {
    addMatchScene();
    struct Case {
        std::string button;
        MS state;
        GM mode, higherMode;
        int tutorial; // "Titurial" and "OldTiturial" after the press
        const char* panel;
        bool newAdCount = true; // the boundary count of the ad pacing starts again
    };
    const Case cases[] = {
        {second + "QuickButton", MS::QUICK, GM::OFF, GM::OFF, -99, "quickPanel", false},
        {row + "WorldCupButton", MS::WORLDCUPLEVELS, GM::OFF, GM::WORLDCUP, 1, "WorldCupPanel"},
        // The best eleven's refresh puts the game into the BEAT mode.
        {row + "BeatButton", MS::BESTSELECTION, GM::BEAT, GM::BEAT, 1, "BestSelectionPanel"},
        {row + "TournamentButton", MS::VS, GM::OFF, GM::OFF, 1, "vsPanel"},
        {row + "ChallengeButton", MS::CHALLANGE, GM::OFF, GM::LEVLES, 1, "challangePanel"},
        // The level map reports itself as the challenges.
        {row + "LevelModeButton", MS::CHALLANGE, GM::OFF, GM::LEVELMODE, 1, "LevelMapPanel"},
        {second + "BowlingButton", MS::LOADING, GM::BOWLING, GM::BOWLING, 1, "LoadingPanel", false},
        {second + "NetPracticeButton", MS::CUSTOMKITSELECTION, GM::NETPRACTICE, GM::NETPRACTICE, 0,
         "CustumKitSelectionPanel", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh menu for each row keeps the mode, the preferences and the open panel of one
        // press from hiding a fault in the next.
        MenuManger& mm = freshMenu({{"TutorialManager", 1}});
        // The Bowling row can reach LOADING only when there is a match scene to load. Without one
        // the menu stays on its main screen, as a later test shows.
        addMatchScene();
        // Starts at 3 so that both results can be told apart afterwards: 0 means the press began a
        // new count, 3 means it left the count alone.
        GameConstants::boundaryCount = 3;
        GameConstants::isAvailedChance = true;
        ASSERT_TRUE(click(c.button));
        EXPECT_EQ(mm.state, c.state);
        EXPECT_EQ(mm.mode, c.mode);
        EXPECT_EQ(mm.higherMode, c.higherMode);
        EXPECT_EQ(pref("Titurial"), c.tutorial);
        EXPECT_EQ(pref("OldTiturial"), c.tutorial);
        EXPECT_TRUE(active(c.panel));
        EXPECT_EQ(GameConstants::boundaryCount, c.newAdCount ? 0 : 3);
    }
}

// The presses run one after the other on the same menu, going back to the main screen in between.
// Leagues 3 and 4 are stored beforehand, so reading 1 afterwards proves that the World Cup entry
// wrote them.
TEST_F(MainMenuTest, ModeEntriesResetTheirSideEffects) {
    MenuManger& mm = freshMenu({{"TutorialManager", 1}, {"LEAGUE", 3}, {"ENEMYLEAGUE", 4}});
    // Drops the calls made while the menu loaded, because the list is compared as a whole at the
    // end. As it covers the three presses together, it also shows that the Beat card made no
    // service call.
    services.calls.clear();
    GameConstants::isAvailedChance = true;
    ASSERT_TRUE(click(row + "BeatButton"));
    EXPECT_FALSE(GameConstants::isAvailedChance);

    mm.changeState(MS::MAINMENU);
    ASSERT_TRUE(click(row + "WorldCupButton"));
    EXPECT_EQ(pref("LEAGUE"), 1);
    EXPECT_EQ(pref("ENEMYLEAGUE"), 1);
    // Compares addresses: the current list must be the menu's own World Cup list and not a copy
    // with equal contents.
    EXPECT_EQ(mm.currentTeamList, &mm.WorldCup);

    mm.changeState(MS::MAINMENU);
    ASSERT_TRUE(click(row + "TournamentButton"));
    // The World Cup's fixture list hides the native ad as it shows; the tournament logs its mode.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"hideNativeBanner", "custom:Game Mode Mode=Tournament"}));
}

// The press itself succeeds and its mode is logged, but with no match scene to go to the player
// must end up on a working main menu and not on a loading panel that stays.
TEST_F(MainMenuTest, BowlingWithoutTheMatchSceneStaysInTheMenu) {
    MenuManger& mm = freshMenu();
    services.calls.clear();
    ASSERT_TRUE(click(second + "BowlingButton"));
    // Gives the menu two frames to settle after the failed load before its state is read.
    frames(2);
    EXPECT_EQ(mm.state, MS::MAINMENU);
    EXPECT_EQ(activePanels(mm), std::vector<std::string>{"MainMenuPanel"});
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_EQ(services.calls, std::vector<std::string>{"custom:Game Mode Mode=Bowling"});
    // The scorecard was reset with the computer's names for the bowling innings.
    auto* board = mm.ScoreBoardPanel->GetComponent<ScoreBoardMenu>();
    EXPECT_EQ(board->entries[0].name, mm.myEnemyPlayerNames[0]);
}

TEST_F(MainMenuTest, BowlingLoadsTheMatchScene) {
    MenuManger& mm = loadMenu();
    addMatchScene();
    ASSERT_TRUE(click(second + "BowlingButton"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, MatchSceneLoader::sceneName);
    EXPECT_EQ(mm.state, MS::LOADING);
    EXPECT_EQ(mm.mode, GM::BOWLING);
}

// Follows a new player: first the locked cards, then two entries that are turned towards the
// tutorial, and last the unlocking. The "Titurial" keys read 0 on these entries, whereas the same
// cards store 1 once the tutorial is done.
TEST_F(MainMenuTest, BeforeTheTutorialOnlyTheFirstModeIsOpenAndTheOthersLeadToPractice) {
    MenuManger& mm = loadMenu();
    MainMenuListiner& l = listener(mm);
    EXPECT_TRUE(l.allModeBeforeSequence[0]->interactable);
    for (size_t i = 1; i < 5; ++i) EXPECT_FALSE(l.allModeBeforeSequence[i]->interactable) << i;
    // click() reports false for a button that cannot be pressed, so this proves the card is closed
    // to a tap and not merely drawn as locked.
    EXPECT_FALSE(click(row + "BeatButton"));
    EXPECT_TRUE(l.trainingbtn->GetComponent<ModeButtonPulse>()->enabled());

    // Entry points reached another way still send a new player to the tutorial.
    // The best eleven then plays the tutorial match in the BEAT mode, under net practice.
    l.onBeat();
    EXPECT_EQ(mm.state, MS::BESTSELECTION);
    EXPECT_EQ(mm.mode, GM::BEAT);
    EXPECT_EQ(mm.higherMode, GM::NETPRACTICE);
    EXPECT_EQ(pref("Titurial"), 0);
    EXPECT_EQ(pref("OldTiturial"), 0);

    mm.changeState(MS::MAINMENU);
    // Level Mode is the card in slot 0, the one that is open before the tutorial, so this press
    // gets through where the Beat card's did not. The redirection shows in the mode: NETPRACTICE
    // here, against OFF for a player who has finished the tutorial.
    ASSERT_TRUE(click(row + "LevelModeButton"));
    EXPECT_EQ(mm.mode, GM::NETPRACTICE);
    EXPECT_EQ(mm.higherMode, GM::LEVELMODE);
    EXPECT_TRUE(mm.LevelMapPanel->activeSelf());
    EXPECT_EQ(pref("Titurial"), 0);

    // Once the tutorial is done every mode opens and the first button rests at its neighbour's size.
    engine::PlayerPrefs::SetInt("TutorialManager", 1);
    // A size other than the usual 1 makes the check below meaningful: reading 0.9 on the first
    // button means that it took the size over from this neighbour.
    l.allModeBeforeSequence[1]->transform().localScale = {0.9f, 0.9f, 1};
    // Applies the preference just written to the cards that are already on screen, without loading
    // the menu again.
    l.SetModesSelectionForTutorial();
    for (engine::Button* b : l.allModeBeforeSequence) EXPECT_TRUE(b->interactable);
    EXPECT_FALSE(l.trainingbtn->GetComponent<ModeButtonPulse>()->enabled());
    EXPECT_FLOAT_EQ(l.trainingbtn->transform().localScale.x, 0.9f);
}

// A locked card wears a LOCKED badge, and a tap on it says why and how to open it instead of
// doing nothing; an open card has neither.
TEST_F(MainMenuTest, LockedCardsShowTheLockAndExplainOnATap) {
    MenuManger& mm = loadMenu();
    MainMenuListiner& l = listener(mm);
    frames(1);
    // A part that does not exist counts as not shown. Activity is tested through the whole
    // hierarchy, so a badge under a hidden parent does not count as visible either.
    auto shown = [](engine::Button* b, const char* part) {
        engine::Transform* t = b->transform().Find(part);
        return t && t->gameObject().activeInHierarchy();
    };
    EXPECT_FALSE(shown(l.allModeBeforeSequence[0], "Lock"));
    EXPECT_FALSE(shown(l.allModeBeforeSequence[0], "LockTap"));
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_TRUE(shown(l.allModeBeforeSequence[i], "Lock")) << i;
        EXPECT_TRUE(shown(l.allModeBeforeSequence[i], "LockTap")) << i;
    }
    // The cover is a button of its own lying on the card, which is why it answers a tap while the
    // card below does not.
    ASSERT_TRUE(click(row + "WorldCupButton/LockTap"));
    EXPECT_TRUE(mm.alertPanel->activeSelf());
    const engine::Text* alert = nullptr;
    // Looks for the message by its wording among the panel's texts, so the test does not depend on
    // the name of the text object.
    for (engine::Text* t : mm.alertPanel->GetComponentsInChildren<engine::Text>())
        if (t->text.find("LOCKED") != std::string::npos) alert = t;
    ASSERT_NE(alert, nullptr);
    // The alert must tell the player how to open the mode, not just that it is locked.
    EXPECT_NE(alert->text.find("first match"), std::string::npos) << alert->text;

    // Once open, the badge and the cover go.
    engine::PlayerPrefs::SetInt("TutorialManager", 1);
    l.SetModesSelectionForTutorial();
    frames(1);
    for (engine::Button* b : l.allModeBeforeSequence) {
        EXPECT_FALSE(shown(b, "Lock")) << b->gameObject().name;
        EXPECT_FALSE(shown(b, "LockTap")) << b->gameObject().name;
    }
}

// Goes through teams 0 to 12. The six in the set go straight to the VS screen and the other seven
// have to choose a team first: team 2 leads to VS, team 3 to ASIANSELECTION.
TEST_F(MainMenuTest, TournamentOpensTheVsScreenOnlyForTournamentTeams) {
    const std::set<int> tournament = {0, 2, 4, 5, 8, 12};
    for (int team = 0; team <= 12; ++team) {
        SCOPED_TRACE(team);
        // The team is stored before the menu is built, and a new menu for each team keeps the
        // screen opened by the last press out of the way.
        MenuManger& mm = freshMenu({{"TutorialManager", 1}, {"mySelectedTeam", team}});
        // Despite its name, the function returns true for exactly the teams in the set, which are
        // the ones that skip the selection screen.
        EXPECT_EQ(MainMenuListiner::isAsian(), tournament.count(team) == 1);
        ASSERT_TRUE(click(row + "TournamentButton"));
        EXPECT_EQ(mm.state, tournament.count(team) ? MS::VS : MS::ASIANSELECTION);
    }
}

// The names cross over: the preference "music" belongs to the sound image and the preference
// "sound" to the music image. Anyone who pairs them by name will switch the wrong thing, so each
// press is checked for the image it must change and, after the first, for the one it must leave
// alone.
TEST_F(MainMenuTest, TogglesAreCrosswiseAndShowTheirSetting) {
    MenuManger& mm = loadMenu();
    MainMenuListiner& l = listener(mm);
    engine::AudioSource* bg = SoundManager::instance->bg;
    // The clip has to be playing at the start, otherwise finding it stopped later would prove
    // nothing.
    ASSERT_TRUE(bg->isPlaying());
    EXPECT_EQ(l.sound->sprite, l.sound_on);
    EXPECT_EQ(l.music->sprite, l.music_on);

    // The speaker button switches the effects ("music") and shows them.
    ASSERT_TRUE(click("MainMenuPanel/TopBar/SoundButton"));
    EXPECT_EQ(pref("music"), 0);
    EXPECT_EQ(l.sound->sprite, l.sound_off);
    EXPECT_EQ(l.music->sprite, l.music_on);
    EXPECT_TRUE(bg->isPlaying());

    // The note button switches the music ("sound"), stopping and restarting it at once.
    ASSERT_TRUE(click("MainMenuPanel/TopBar/MusicButton"));
    EXPECT_EQ(pref("sound"), 0);
    EXPECT_EQ(l.music->sprite, l.music_off);
    EXPECT_FALSE(bg->isPlaying());
    ASSERT_TRUE(click("MainMenuPanel/TopBar/MusicButton"));
    EXPECT_EQ(pref("sound"), 1);
    EXPECT_EQ(l.music->sprite, l.music_on);
    EXPECT_TRUE(bg->isPlaying());

    // A "music" value other than 1 counts as off and the next press turns it on.
    PlayerPrefs::SetInt("music", 7);
    // Calls the handler directly. It follows the same crossing as the speaker button, writing
    // "music" and changing the sound image.
    l.btnmusic();
    EXPECT_EQ(pref("music"), 1);
    EXPECT_EQ(l.sound->sprite, l.sound_on);
}

// Calls the tab function for several numbers and then goes through the real buttons. The second
// part matters because coming back from another screen refreshes the main menu, which must not
// throw the player back to the first tab.
TEST_F(MainMenuTest, TabsShowTheirContentAndTheOpenTabSurvivesTheNextVisit) {
    MenuManger& mm = loadMenu();
    MainMenuListiner& l = listener(mm);
    struct Case {
        int tab;
        std::vector<GameObject*> shown;
    };
    const Case cases[] = {
        {1, {l.modeSelected}},
        {2, {l.customObject, l.custumSelected}},
        {3, {l.extraObject, l.extraSelected}},
        {7, {l.modeSelected}},
    };
    for (const Case& c : cases) {
        l.turnObjectOn(c.tab);
        // Goes over the five switchable objects and not just the expected ones, so content left
        // open from the previous tab fails here.
        for (GameObject* o : {l.customObject, l.extraObject, l.modeSelected, l.custumSelected, l.extraSelected}) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), o) != c.shown.end();
            EXPECT_EQ(o->activeSelf(), expected) << "tab " << c.tab << ": " << o->name;
        }
    }
    ASSERT_TRUE(click("MainMenuPanel/Tabs/ExtraTab"));
    EXPECT_EQ(l.currenttabnumber, 3);
    ASSERT_TRUE(click("MainMenuPanel/ModeContent/extraObject/SettingsButton"));
    EXPECT_EQ(mm.state, MS::SETTING);
    // Going back from the settings shows the main menu again with tab 3 still open.
    mm.btn_back();
    EXPECT_TRUE(l.extraObject->activeSelf());
}

// The preferences change while the menu is already loaded, so the new texts can come only from the
// refresh that runs on entering the MAINMENU state. The same refresh sets both modes to OFF, so a
// mode left over from the last game cannot carry into the next choice.
TEST_F(MainMenuTest, RefreshShowsBestAndCoinsAndClearsTheModes) {
    MenuManger& mm = loadMenu();
    MainMenuListiner& l = listener(mm);
    PlayerPrefs::SetInt("myBest", 37);
    PlayerPrefs::SetInt("myCoin", 120);
    mm.mode = GM::TOURNAMENT;
    mm.higherMode = GM::WORLDCUP;
    mm.changeState(MS::MAINMENU);
    // The expected text has two spaces before the number, and the comparison is exact.
    EXPECT_EQ(l.highScoreBeatYourBest->text, "High Score:  37");
    EXPECT_EQ(l.coinText->text, "120");
    EXPECT_EQ(mm.mode, GM::OFF);
    EXPECT_EQ(mm.higherMode, GM::OFF);
}

// The plain key "worldcupLEVEL" and the numbered keys built from it are separate entries with
// different resting values. The plain one returns to 1, the first match, and the thirteen numbered
// ones, 0 to 12, return to 0.
TEST_F(MainMenuTest, ResetLeagueStartsTheWorldCupAgainAtMatchOne) {
    MenuManger& mm = loadMenu();
    PlayerPrefs::SetInt("worldcupLEVEL", 6);
    PlayerPrefs::SetInt("myWorldCupSelectedTeam", 3);
    for (int i = 0; i <= 12; ++i) PlayerPrefs::SetInt("worldcupLEVEL" + std::to_string(i), 1);
    listener(mm).resetLeague();
    EXPECT_EQ(pref("worldcupLEVEL"), 1);
    EXPECT_EQ(pref("myWorldCupSelectedTeam"), -1);
    for (int i = 0; i <= 12; ++i) EXPECT_EQ(pref("worldcupLEVEL" + std::to_string(i)), 0) << i;
}

// Covers a good record, a broken one and an absent one in a single load. The good one replaces its
// value, and the other two must leave the existing values alone without stopping the menu from
// loading.
TEST_F(MainMenuTest, RemoteSettingsOverrideOnlyWhatTheyCarry) {
    // A known value set beforehand: still finding 3 after the load shows that an empty answer was
    // not taken as 0.
    GameConstants::ballCounter_Jason = 3;
    // The source has to be in place before loadMenu(), since the listener asks for the values
    // while the menu loads.
    MenuRemoteValues::setSource([](const std::string& name) -> std::string {
        if (name == "BoundayCount_Ad") return R"({"boundayCount_Ad": 6})";
        if (name == "Loft_IsRewardedInterstitial") return "not json";
        return ""; // Easy_Balls is not available
    });
    MenuManger& mm = loadMenu();
    EXPECT_EQ(GameConstants::boundaryCount_Ad, 6);
    EXPECT_EQ(GameConstants::ballCounter_Jason, 3);
    EXPECT_EQ(listener(mm).jE.boundayCount_Ad, 6);
    EXPECT_EQ(pref("PlayerNameEdited"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("SequenceDone"), "no");
}

// The record names, for each position, the index of the card that goes there, counted in the
// original order. With zeroMode 1 the card at index 1, Beat, comes first; with secondMode 0 the
// card at index 0, Level Mode, comes third. The first call stores this as Ep0 to Ep4 and marks the
// sequence as done, and later calls follow the stored values.
TEST_F(MainMenuTest, SetModesAppliesTheRemoteOrderOnceThenTheStoredOne) {
    MenuRemoteValues::setSource([](const std::string& name) -> std::string {
        if (name == "Loft_IsRewardedInterstitial")
            return R"({"Loft_IsRewardedInterstitial": true, "zeroMode": 1, "firstMode": 2, "secondMode": 0, "thirdMode": 3, "fourthMode": 4})";
        return "";
    });
    MenuManger& mm = loadMenu();
    MainMenuListiner& l = listener(mm);
    // Taken before SetModes() moves the cards, as the place where the new first card has to end
    // up.
    const auto slot0 = engine::RectTransform::of(l.allModeBeforeSequence[0]->gameObject()).anchoredPosition;

    // The argument says how many of the leading positions start unlocked, so 3 gives the flags 1,
    // 1, 1, 0, 0.
    l.SetModes(3);
    const std::vector<std::string> remote = {"BeatButton", "WorldCupButton", "LevelModeButton", "TournamentButton",
                                             "ChallengeButton"};
    EXPECT_EQ(order(l.allModeAfterSequence), remote);
    EXPECT_EQ(rowOrder(l), remote);
    // Checks the position on screen as well as the order in the lists: the card from index 1 must
    // now stand where the card from index 0 stood.
    EXPECT_FLOAT_EQ(engine::RectTransform::of(l.allModeBeforeSequence[1]->gameObject()).anchoredPosition.x, slot0.x);
    EXPECT_EQ(PlayerPrefs::GetString("SequenceDone"), "yes");
    EXPECT_EQ(pref("ModeCounter"), 1);
    const int ep[] = {1, 2, 0, 3, 4}, unlocked[] = {1, 1, 1, 0, 0};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(pref("Ep" + std::to_string(k)), ep[k]) << k;
        EXPECT_EQ(pref("Mode" + std::to_string(k)), unlocked[k]) << k;
    }

    // From then on the stored order wins over whatever the remote record says.
    for (int k = 0; k < 5; ++k) PlayerPrefs::SetInt("Ep" + std::to_string(k), 4 - k);
    // Passing 1 this time would give the flags 1, 0, 0, 0, 0 if they were written again. Mode1
    // still being 1 below proves that they are not.
    l.SetModes(1);
    const std::vector<std::string> stored = {"ChallengeButton", "TournamentButton", "WorldCupButton", "BeatButton",
                                             "LevelModeButton"};
    EXPECT_EQ(order(l.allModeAfterSequence), stored);
    EXPECT_EQ(rowOrder(l), stored);
    EXPECT_EQ(pref("Mode1"), 1) << "the unlock flags are written only the first time";
}

// Here the buttons are placed on the markers b1 to b4 and not by sibling order. With the flag
// unset, training stands on b1 and the league on b4; with the flag at 1, training moves to b4 and
// beat-your-best takes b1.
TEST_F(MainMenuTest, AnAlternativeLayoutMovesTheFourModesByTheSequenceFlag) {
    MenuManger& mm = loadMenu();
    MainMenuListiner& l = listener(mm);
    auto x = [](engine::Button* b) { return engine::RectTransform::of(b->gameObject()).anchoredPosition.x; };
    l.mode_refresh();
    EXPECT_FLOAT_EQ(x(l.trainingbtn), l.b1->anchoredPosition.x);
    EXPECT_FLOAT_EQ(x(l.leaguebutton), l.b4->anchoredPosition.x);
    EXPECT_TRUE(l.trainingbtn->interactable);
    EXPECT_FALSE(l.wordlcupbutton->interactable);

    // The flag is read on each refresh, so the layout changes on the next call without loading the
    // menu again.
    PlayerPrefs::SetInt("Sequence", 1);
    l.mode_refresh();
    EXPECT_FLOAT_EQ(x(l.trainingbtn), l.b4->anchoredPosition.x);
    EXPECT_FLOAT_EQ(x(l.beatyourbestbutton), l.b1->anchoredPosition.x);
    EXPECT_TRUE(l.leaguebutton->interactable);
    EXPECT_FLOAT_EQ(l.trainingbtn->transform().localScale.x, 1.0f);
}

// The service calls are compared as one list, so their order counts too. The rewarded video is
// logged before it is shown, and opening another game's store page is followed by a promotion
// event that the rate button does not send.
TEST_F(MainMenuTest, StoreLeaderboardAndVideoButtons) {
    MenuManger& mm = loadMenu();
    services.calls.clear();
    ASSERT_TRUE(click("MainMenuPanel/TopBar/watchVideo"));
    EXPECT_EQ(mm.REWARDSTATE, MenuManger::REWARD::COIN50);
    // The leaderboard and rate buttons sit in the extra tab's content, so that tab has to be
    // opened before they can be pressed.
    ASSERT_TRUE(click("MainMenuPanel/Tabs/ExtraTab"));
    ASSERT_TRUE(click("MainMenuPanel/ModeContent/extraObject/LeaderboardButton"));
    // The board opens over the menu, which answers again once it is closed.
    EXPECT_FALSE(click("MainMenuPanel/ModeContent/extraObject/RateButton"));
    ASSERT_TRUE(click("LeaderboardPanel/Card/CloseButton"));
    ASSERT_TRUE(click("MainMenuPanel/ModeContent/extraObject/RateButton"));
    // Called directly with an identifier of the test's own, which must reach the store call
    // unchanged.
    listener(mm).OpenGameOnPlayStore("com.example.other");
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"firebase:ad_rewarded", "show:rewarded", "leaderboard:board_best_score",
                                        "store:com.fingerstrike.cricket", "store:com.example.other",
                                        "firebase:CrossPromo CrossPromoClicked=OnModeSelection"}));
    EXPECT_EQ(pref("RATE"), 1);
}

// Puts the menu into its first state by hand, and checks the panels as well as the state so that
// the first panel cannot stay open over the main menu.
TEST_F(MainMenuTest, FirstScreenPlaysIntoTheMainMenu) {
    MenuManger& mm = loadMenu();
    mm.changeState(MS::FIRST);
    ASSERT_TRUE(click("firstPanel/PlayButton"));
    EXPECT_EQ(mm.state, MS::MAINMENU);
    EXPECT_EQ(activePanels(mm), std::vector<std::string>{"MainMenuPanel"});
}

// The same key means two things: on another screen it goes back to the main menu, and on the main
// menu it asks to quit. The quit request is checked after both presses, so a first press that did
// too much would be noticed.
TEST_F(MainMenuTest, BackKeyLeavesAScreenAndTheMainMenuQuits) {
    MenuManger& mm = loadMenu();
    ASSERT_TRUE(click(second + "QuickButton"));
    engine::Input::pressBack();
    // The press is only queued, and a frame has to run before the menu acts on it.
    frames(1);
    EXPECT_EQ(mm.state, MS::MAINMENU);
    EXPECT_FALSE(engine::Application::quitRequested);
    engine::Input::pressBack();
    frames(1);
    EXPECT_TRUE(engine::Application::quitRequested);
    // The request is a static flag that outlives this test, so it is cleared here to keep later
    // tests from starting with a quit pending.
    engine::Application::quitRequested = false;
}

// Loading the scene again creates a second listener beside the one that survived. The static
// instance must end up pointing to the survivor, or code using it would reach an object that has
// been removed.
TEST_F(MainMenuTest, AfterAMenuReloadTheLiveListenerIsTheInstanceAgain) {
    MenuManger& mm = loadMenu();
    MainMenuListiner* live = &listener(mm);
    ASSERT_EQ(MainMenuListiner::instance, live);
    engine::SceneManager::LoadScene("MainMenu");
    // The copy needs a few frames to start and be removed, so the instance is compared only after
    // that.
    frames(3);
    EXPECT_EQ(MainMenuListiner::instance, live) << "the copy of the reloaded scene is gone";
    EXPECT_EQ(mm.state, MS::MAINMENU);
}
