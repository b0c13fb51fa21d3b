/*
 * Exercises the small menu panels, from settings and stats to unlocking, rating and promotion, and
 * checks what their buttons leave in the saved values, the menu state, the sound and the recorded
 * service calls. A test usually seeds PlayerPrefs first, opens the panel with changeState so that
 * it shows those values, then presses a button through click and reads the results back. The
 * promotion test calls its panel's component directly, because that panel passes on to the beat
 * result and does not stay up.
 */
#include "MenuScreenFixture.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/AlertPanel.h"
#include "game/menu/ExitPanelListiner.h"
#include "game/menu/PromotionalMenuListiner.h"
#include "game/menu/RateMenuLIstinner.h"
#include "game/menu/SettingListiner.h"
#include "game/menu/StatsListiner.h"
#include "game/menu/UnlockPanel.h"
#include "game/presentation/SoundManager.h"

using engine::GameObject;
using engine::PlayerPrefs;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
class SmallPanelsTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    void SetUp() override {
        MenuScreenTest::SetUp();
        mm = &loadMenu();
        // Cleared after the menu has loaded, so the call lists compared in the tests hold only
        // what the test itself caused.
        services.calls.clear();
    }
    // The path must name an active object that carries a Text; neither lookup is checked, so
    // assert on a screen before reading from it.
    std::string text(const std::string& path) { return object(path)->GetComponent<engine::Text>()->text; }
};

class StoreWithPackages : public RecordingStore {
public:
    using RecordingStore::RecordingStore;
    // The second name starts with "com.example", which lets the promotion test tell a whole-name
    // match from a prefix match.
    std::vector<std::string> installedPackages() const override { return {"com.other.game", "com.example.cricket2"}; }
};
} // namespace

TEST_F(SmallPanelsTest, SettingsShowAndSwitchBothAudioSettings) {
    struct Case {
        int sound, music;
        const char *soundShown, *musicShown;
    };
    // The last case saves 7 for music and expects "moff": a value other than 1 shows as off, not
    // just 0.
    for (const Case& c :
         {Case{1, 1, "son", "mon"}, Case{0, 1, "soff", "mon"}, Case{1, 0, "son", "moff"}, Case{0, 7, "soff", "moff"}}) {
        PlayerPrefs::SetInt("sound", c.sound);
        PlayerPrefs::SetInt("music", c.music);
        mm->changeState(MS::SETTING);
        std::vector<std::string> shown;
        // The first letter picks the parent button, so "moff" is looked up under musicbtn. Sound
        // names come first, which gives the order compared below.
        for (const char* name : {"son", "soff", "mon", "moff"})
            if (active(std::string("SettingPanel/Card/") + (name[0] == 's' ? "soundbtn/" : "musicbtn/") + name))
                shown.push_back(name);
        EXPECT_EQ(shown, (std::vector<std::string>{c.soundShown, c.musicShown})) << c.sound << " " << c.music;
    }

    // The last case left 0 and 7 behind; both settings must be on for the first press to be a
    // switch-off.
    PlayerPrefs::SetInt("sound", 1);
    PlayerPrefs::SetInt("music", 1);
    mm->changeState(MS::SETTING);
    engine::AudioSource* bg = SoundManager::instance->bg;
    ASSERT_TRUE(click("SettingPanel/Card/soundbtn"));
    EXPECT_EQ(pref("sound"), 0);
    EXPECT_FALSE(bg->isPlaying());
    EXPECT_TRUE(active("SettingPanel/Card/soundbtn/soff"));
    ASSERT_TRUE(click("SettingPanel/Card/soundbtn"));
    EXPECT_TRUE(bg->isPlaying());
    ASSERT_TRUE(click("SettingPanel/Card/musicbtn"));
    EXPECT_EQ(pref("music"), 0);
    EXPECT_TRUE(active("SettingPanel/Card/musicbtn/moff"));
}

TEST_F(SmallPanelsTest, SettingsResetTheCupAndReplayTheTutorial) {
    for (const char* key : {"ASIAN", "ASIAN0", "ASIAN1", "ASIAN2"}) PlayerPrefs::SetInt(key, 2);
    mm->changeState(MS::SETTING);
    ASSERT_TRUE(click("SettingPanel/Card/ResetCupButton"));
    // pref gives -99 for a missing key, so the reset has to write zeros; deleting the keys would
    // fail here.
    for (const char* key : {"ASIAN", "ASIAN0", "ASIAN1", "ASIAN2"}) EXPECT_EQ(pref(key), 0) << key;

    // Without the match scene the tutorial cannot start: the settings stay up.
    ASSERT_TRUE(click("SettingPanel/Card/TutorialButton"));
    EXPECT_EQ(services.calls, std::vector<std::string>{"custom:Game Mode Mode=Net Practice"});
    EXPECT_EQ(pref("Titurial"), 0);
    EXPECT_EQ(pref("OldTiturial"), 0);
    // The mode and both tutorial keys are already written although the start failed, so only the
    // state shows that the match did not begin.
    EXPECT_EQ(mm->mode, GM::NETPRACTICE);
    EXPECT_EQ(mm->state, MS::SETTING);

    addMatchScene();
    ASSERT_TRUE(click("SettingPanel/Card/TutorialButton"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, MatchSceneLoader::sceneName);
    EXPECT_EQ(mm->state, MS::LOADING);
}

TEST_F(SmallPanelsTest, StatsShowTheCountersAndResetThem) {
    // The four shown counters get different values, so two swapped fields cannot pass.
    PlayerPrefs::SetInt("myMatchWin", 4);
    PlayerPrefs::SetInt("myMatchLose", 2);
    PlayerPrefs::SetInt("six", 13);
    PlayerPrefs::SetInt("four", 21);
    PlayerPrefs::SetInt("BALLL", 5);
    mm->changeState(MS::STAST);
    EXPECT_EQ(text("StatsPanel/Card/win"), "4");
    EXPECT_EQ(text("StatsPanel/Card/lose"), "2");
    EXPECT_EQ(text("StatsPanel/Card/six"), "13");
    EXPECT_EQ(text("StatsPanel/Card/four"), "21");
    ASSERT_TRUE(click("StatsPanel/Card/ResetButton"));
    for (const char* f : {"win", "lose", "six", "four"}) EXPECT_EQ(text(std::string("StatsPanel/Card/") + f), "0") << f;
    // This counter restarts at 1, unlike the four shown ones, which go to 0.
    EXPECT_EQ(pref("BALLL"), 1);
    ASSERT_TRUE(click("StatsPanel/Card/BackButton"));
    EXPECT_EQ(mm->state, MS::MAINMENU);
}

TEST_F(SmallPanelsTest, AlertReturnsToTheScreenThatRaisedIt) {
    mm->changeState(MS::QUICK);
    mm->changeState(MS::ALERT);
    EXPECT_EQ(text("alertPanel/Card/myText"), "Alert Here");
    mm->setAlertText("Pick a team first");
    EXPECT_EQ(text("alertPanel/Card/myText"), "Pick a team first");
    ASSERT_TRUE(click("alertPanel/Card/OkButton"));
    EXPECT_EQ(mm->state, MS::QUICK);
    EXPECT_TRUE(mm->quickPanel->activeSelf());

    // Once the coins panel has named a screen to go back to, the alert goes there instead.
    mm->alertbackstate = MS::VS;
    mm->changeState(MS::ALERT);
    ASSERT_TRUE(click("alertPanel/Card/OkButton"));
    // The state was QUICK when this alert came up, so temp alone would have led back there;
    // alertbackstate takes precedence.
    EXPECT_EQ(mm->state, MS::VS);
}

TEST_F(SmallPanelsTest, LeavingTheMatchHoldsItAndNoPicksTheBallUpAgain) {
    GameObject* bar = ExitPanelListiner::timingBar(); // the HUD's start-lights bar, part way filled
    ASSERT_NE(bar, nullptr);
    auto* fill = bar->GetComponent<engine::Image>();
    ASSERT_NE(fill, nullptr);
    fill->fillAmount = 0.6f;
    SoundManager& sounds = *SoundManager::instance;
    // Started and then paused, so it can only be heard again later if the No button resumes it.
    sounds.playsound(sounds.effect, sounds.anthums[0], 1.0f);
    sounds.effect->Pause();

    mm->changeState(MS::HUD);
    mm->changeState(MS::EXIT);
    // The clock stands still from here, so the No press also shows that clicks land while scaled
    // time is stopped.
    EXPECT_EQ(engine::Time::timeScale, 0.0f);

    ASSERT_TRUE(click("ExitPanel/Card/NoButton"));
    EXPECT_EQ(mm->state, MS::HUD);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(sounds.effect->isPlaying());
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.0f);
}

TEST_F(SmallPanelsTest, YesLeavesTheMatchForTheMainMenu) {
    SoundManager& sounds = *SoundManager::instance;
    sounds.playsound(sounds.effect, sounds.anthums[0], 1.0f);
    // Both modes start away from OFF, otherwise the checks at the end would pass without a reset.
    mm->mode = GM::TOURNAMENT;
    mm->higherMode = GM::BEAT;
    mm->changeState(MS::EXIT);
    ASSERT_TRUE(click("ExitPanel/Card/YesButton"));
    EXPECT_FALSE(sounds.effect->isPlaying());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    frames(2);
    // The same manager is still the current one after the menu scene opens, which is why mm may be
    // read below.
    EXPECT_EQ(MenuManger::instancee, mm);
    EXPECT_EQ(mm->state, MS::MAINMENU) << "the menu scene opens on the main menu";
    EXPECT_EQ(mm->mode, GM::OFF);
    EXPECT_EQ(mm->higherMode, GM::OFF);
}

TEST_F(SmallPanelsTest, NotEnoughCoinsGoesBackWhereItCameFromOrAsksForAVideo) {
    PlayerPrefs::SetInt("myCoin", 12);
    // The coins panel records the state it is opened from, so QUICK has to be entered first for
    // Back to have a known target.
    mm->changeState(MS::QUICK);
    mm->changeState(MS::EnoughCoins);
    EXPECT_EQ(text("NotEnoughCoinPanel/Card/CoinBox/coinText"), "12");
    ASSERT_TRUE(click("NotEnoughCoinPanel/Card/WatchButton"));
    EXPECT_EQ(mm->REWARDSTATE, MenuManger::REWARD::COIN50);
    // The free-coins offer on the panel brings the medium rectangle with it.
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"showNativeBanner", "firebase:ad_rewarded", "show:rewarded"}));
    ASSERT_TRUE(click("NotEnoughCoinPanel/Card/BackButton"));
    EXPECT_EQ(mm->state, MS::QUICK);
}

TEST_F(SmallPanelsTest, UnlockingAChallengeCostsTwentyCoinsUpToTheLastOne) {
    struct Case {
        int coins, challenge;
        int coinsAfter, challengeAfter;
        MS state;
    };
    // With a price of 20, 19 coins are one short. 20 coins leave 0 and move challenge 3 to 4; 45
    // leave 25, but challenge 9 is the last and stays 9.
    const Case cases[] = {
        {19, 3, 19, 3, MS::UNLOCK}, // the alert opens over the panel and changes nothing
        {20, 3, 0, 4, MS::CHALLANGE},
        {45, 9, 25, 9, MS::CHALLANGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        PlayerPrefs::SetInt("myCoin", c.coins);
        PlayerPrefs::SetInt("challange", c.challenge);
        mm->changeState(MS::CHALLANGE);
        mm->changeState(MS::UNLOCK);
        EXPECT_EQ(text("unlockPanel/Card/CoinBox/coinText"), std::to_string(c.coins));
        ASSERT_TRUE(click("unlockPanel/Card/UnlockButton"));
        EXPECT_EQ(pref("myCoin"), c.coinsAfter);
        EXPECT_EQ(pref("challange"), c.challengeAfter);
        EXPECT_EQ(mm->state, c.state);
        // Only the 19-coin case gets here. The alert does not change state, which is why that row
        // expects UNLOCK, and temp holds the same screen for the OK button.
        if (c.coins < UnlockPanel::price) {
            EXPECT_TRUE(mm->alertPanel->activeSelf());
            EXPECT_EQ(text("alertPanel/Card/myText"), "Not Enough Coins");
            EXPECT_EQ(mm->temp, MS::UNLOCK);
        }
    }
}

TEST_F(SmallPanelsTest, RatedPlayersAreNeverAskedAgain) {
    PlayerPrefs::SetInt("RATE", -1);
    // Gives the refused prompt a screen to fall back to.
    mm->changeState(MS::MAINMENU);
    mm->changeState(MS::RATE);
    // Back on the screen that was up; the machine still records the rate state it entered.
    EXPECT_TRUE(mm->MainMenuPanel->activeSelf());
    // The panel is hidden by shrinking it to nothing, so its scale is checked rather than its
    // active flag.
    EXPECT_FLOAT_EQ(mm->ratePanel->transform().localScale.x, 0.0f);
    EXPECT_EQ(pref("RATE"), -1);
}

TEST_F(SmallPanelsTest, RatingOpensTheStoreAndMarksTheGameRated) {
    PlayerPrefs::SetInt("RATE", 3);
    mm->changeState(MS::RATE);
    // Opening the panel already sets the count of 3 back to 0, before any button is pressed.
    EXPECT_EQ(pref("RATE"), 0);
    ASSERT_TRUE(click("ratePanel/Card/RateButton"));
    EXPECT_EQ(services.calls, std::vector<std::string>{"store:com.fingerstrike.cricket"});
    EXPECT_EQ(pref("RATE"), 0) << "marked only once the store had a second";
    // Enough frames to pass the one-second wait that follows the store call.
    frames(61);
    EXPECT_EQ(pref("RATE"), -1);
    EXPECT_EQ(mm->state, MS::MAINMENU);

    // Later, declining leaves a rated game rated.
    mm->changeState(MS::RATE);
    EXPECT_EQ(pref("RATE"), -1);
    // Clears the rated mark by hand, since a rated game would turn the prompt away and leave no
    // Later button to press.
    PlayerPrefs::SetInt("RATE", 0);
    mm->changeState(MS::RATE);
    ASSERT_TRUE(click("ratePanel/Card/LaterButton"));
    // Later stores 1, not the -1 that would stop the prompt for good.
    EXPECT_EQ(pref("RATE"), 1);
    EXPECT_TRUE(mm->MainMenuPanel->activeSelf());
}

TEST_F(SmallPanelsTest, PromotionPassesOnAndEachPlayPressAddsFiveToTheBest) {
    GameConstants::isAvailedChance = true;
    mm->changeState(MS::PRO);
    EXPECT_TRUE(mm->beatPanel->activeSelf());
    EXPECT_FALSE(mm->proPanel->activeSelf());
    EXPECT_EQ(mm->state, MS::PRO);
    EXPECT_EQ(mm->prev, MS::BEAT);

    PlayerPrefs::SetInt("myBest", 40);
    // The index becomes part of the saved key, hence "Pro2" below.
    mm->currentIndex = 2;
    auto* promo = mm->proPanel->GetComponent<PromotionalMenuListiner>();
    promo->targetlink = "com.example.cricket2";
    services.calls.clear();
    promo->gotogame();
    promo->gotogame();
    // Two presses add five each: 40 + 5 + 5 = 50.
    EXPECT_EQ(pref("myBest"), 50);
    EXPECT_EQ(pref("Pro2"), 1);
    EXPECT_EQ(mm->state, MS::BEAT);
    EXPECT_EQ(services.calls[0], "custom:Promotion  Game Package =com.example.cricket2");
    EXPECT_EQ(services.calls[1], "store:com.example.cricket2");

    // Swapped in only after the recorded calls were checked; setStore takes ownership of the new
    // store.
    engine::Services::setStore(std::make_unique<StoreWithPackages>(services));
    EXPECT_TRUE(PromotionalMenuListiner::checkPackageAppIsPresent("com.example.cricket2"));
    // A prefix of an installed package's name does not count as that package.
    EXPECT_FALSE(PromotionalMenuListiner::checkPackageAppIsPresent("com.example"));
}
