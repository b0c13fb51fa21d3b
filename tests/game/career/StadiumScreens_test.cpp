// The stadium screen from the main menu: the list of grounds the match is played in (bought
// once, picked apart from buying, all unlocked by videos) and the carousel of stadiums 1 to 3.
#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Text.h"
#include "game/career/stadiums/EnvSelectionListiner.h"

using MS = MenuManger::MenuState;

namespace {
// Two sets of keys meet on this screen. The list counts grounds from 0, with "EnvironmentN" for
// owned and "LastSelectedEnv" for picked. The carousel counts from 1, with "STADIUMN" and
// "CSTADIUM". Both write "SelectedEnvironment", which counts from 1: picking ground 2 stores 3,
// and so does buying carousel stadium 3.
class StadiumScreenTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    // Returns void because the fatal ASSERT macros need it. The panel is reached by the player's
    // own clicks, so the screen's set-up on opening has run before a test looks at it.
    void open(const std::vector<std::pair<std::string, int>>& prefs = {}) {
        mm = &freshMenu(prefs);
        ASSERT_TRUE(click("MainMenuPanel/Tabs/CustomTab"));
        ASSERT_TRUE(click("MainMenuPanel/ModeContent/customObject/StadiumButton"));
        ASSERT_EQ(mm->state, MS::ENRSELECTION);
    }
    static std::string ground(int i) { return "EnrSelectionPanel/Grounds/List/" + std::to_string(i); }
    static std::string header() {
        return object("EnrSelectionPanel/Carousel/GameHeader")->GetComponent<engine::Text>()->text;
    }
};
} // namespace

TEST_F(StadiumScreenTest, AFreshInstallPlaysTheFirstGroundAndShowsTheFirstCarouselStadium) {
    open();
    EXPECT_EQ(pref("Environment0"), 1);
    // Zero rather than the -99 that pref gives for a missing key: opening the screen has written
    // an entry for this unowned ground too.
    EXPECT_EQ(pref("Environment1"), 0);
    EXPECT_EQ(pref("LastSelectedEnv"), 0);
    EXPECT_EQ(pref("SelectedEnvironment"), 1);
    EXPECT_TRUE(active(ground(0) + "/Selected"));
    EXPECT_FALSE(active(ground(0) + "/Buy"));
    EXPECT_TRUE(active(ground(2) + "/Buy"));
    EXPECT_FALSE(click(ground(2))) << "a ground not owned cannot be picked";
    EXPECT_EQ(header(), "EVENING GOLD");
    EXPECT_FALSE(active("EnrSelectionPanel/Carousel/unlockbutton")) << "carousel stadium 1 is everyone's";
}

TEST_F(StadiumScreenTest, AGroundIsBoughtOnceForItsPriceAndPlayedOnlyWhenPicked) {
    struct Case {
        int32_t coins;
        bool bought;
    };
    // The price is 200, so 199 is one coin short and must leave the balance alone, while exactly
    // 200 is enough and leaves 0.
    for (const Case& c : {Case{199, false}, Case{200, true}}) {
        SCOPED_TRACE(c.coins);
        open({{"myCoin", c.coins}});
        ASSERT_TRUE(click(ground(2) + "/Buy"));
        EXPECT_EQ(pref("myCoin"), c.bought ? 0 : c.coins);
        EXPECT_EQ(pref("Environment2"), c.bought ? 1 : 0);
        EXPECT_EQ(active(ground(2) + "/Buy"), !c.bought);
        EXPECT_EQ(mm->NotEnoughCoinPanel->activeSelf(), !c.bought);
        EXPECT_EQ(pref("LastSelectedEnv"), 0) << "buying does not pick the ground";
        // The rest picks the ground, which only an owner can do.
        if (!c.bought) continue;
        ASSERT_TRUE(click(ground(2)));
        EXPECT_EQ(pref("LastSelectedEnv"), 2);
        EXPECT_EQ(pref("SelectedEnvironment"), 3);
        EXPECT_TRUE(active(ground(2) + "/Selected"));
        EXPECT_FALSE(active(ground(0) + "/Selected"));
    }
}

TEST_F(StadiumScreenTest, TheUnlockAllOfferGoesOnlyWhenTheFirstThreeGroundsAreOwned) {
    // Ground 0 is owned from the start and ground 1 is stored as owned, so ground 2 alone decides.
    // The fourth ground is not stored in either case, so the offer goes without it.
    for (auto [third, offered] : {std::pair{0, true}, std::pair{1, false}}) {
        SCOPED_TRACE(third);
        open({{"Environment1", 1}, {"Environment2", third}});
        frames(1);
        EXPECT_EQ(active("EnrSelectionPanel/Grounds/unlockALLStadium"), offered);
    }
}

TEST_F(StadiumScreenTest, TheCarouselWrapsBetweenOneAndThreeAndSellsLockedOnesFor250) {
    open({{"myCoin", 300}});
    auto* carousel = mm->EnrSelectionPanel->GetComponent<EnvSelectionListiner>();
    ASSERT_TRUE(click("EnrSelectionPanel/Carousel/PrevButton"));
    EXPECT_EQ(carousel->currentIndex, 3) << "back from the first is the last";
    EXPECT_EQ(header(), "FLOODLIGHTS");
    EXPECT_TRUE(active("EnrSelectionPanel/Carousel/unlockbutton"));
    // The carousel's position and the current stadium are separate: currentIndex has moved to 3
    // while "CSTADIUM" stays at 1 until the shown stadium is unlocked.
    EXPECT_EQ(pref("CSTADIUM"), 1) << "a locked stadium is not made current";
    ASSERT_TRUE(click("EnrSelectionPanel/Carousel/unlockbutton"));
    // 300 coins less 250 leave 50. Unlike a ground in the list, a stadium bought here becomes the
    // current one at once, with no second click.
    EXPECT_EQ(pref("myCoin"), 50);
    EXPECT_EQ(pref("STADIUM3"), 1);
    EXPECT_EQ(pref("CSTADIUM"), 3);
    EXPECT_EQ(pref("SelectedEnvironment"), 3);
    EXPECT_FALSE(active("EnrSelectionPanel/Carousel/unlockbutton"));
    ASSERT_TRUE(click("EnrSelectionPanel/Carousel/ForwardButton"));
    EXPECT_EQ(carousel->currentIndex, 1) << "on from the last is the first";
    // Stadium 1 is open, so merely moving to it makes it current again, in place of the 3 just
    // bought.
    EXPECT_EQ(pref("CSTADIUM"), 1);
    // Too few coins for the next one: the coins screen, nothing taken.
    ASSERT_TRUE(click("EnrSelectionPanel/Carousel/ForwardButton"));
    // Stadium 2 costs 250 and 50 coins are left. The refusal changes the menu state, and
    // "STADIUM2" is still missing from the store, which pref reports as -99.
    ASSERT_TRUE(click("EnrSelectionPanel/Carousel/unlockbutton"));
    EXPECT_EQ(mm->state, MS::EnoughCoins);
    EXPECT_EQ(pref("myCoin"), 50);
    EXPECT_EQ(pref("STADIUM2"), -99);
}
