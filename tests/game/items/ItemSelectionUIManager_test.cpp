/*
 * Works the bat panel through its tiles and buttons, and compares the stored Item keys, the marks
 * on the tiles and the texture on the shared bat material. Tapping an owned bat puts it in hand,
 * while tapping a locked one only brings up the ways to get it. A bat is gained by coins or by a
 * video, and the video pays out when the reward callback runs, not at the click.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/core/TimeScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/items/BatCatalog.h"
#include "game/items/ItemSelectionUIManager.h"
#include "game/scenes/FigureBuilder.h"

using engine::PlayerPrefs;
using MS = MenuManger::MenuState;

namespace {
// Each test starts with the panel already opened by the menu's own buttons. A failed ASSERT in
// SetUp keeps the test body from running, so the tests use bats without checking it again.
class BatPanelTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    ItemSelectionUIManager* bats = nullptr;

    void SetUp() override {
        MenuScreenTest::SetUp();
        mm = &loadMenu();
        mm->CloseButtonClickedOnAllBatUnlockPanel();
        ASSERT_TRUE(click("MainMenuPanel/Tabs/CustomTab"));
        ASSERT_TRUE(click("MainMenuPanel/ModeContent/customObject/BatsButton"));
        bats = mm->ItemSelectionPanel->GetComponent<ItemSelectionUIManager>();
        ASSERT_NE(bats, nullptr);
        // Calls recorded while the menu and the panel opened are dropped, so called() answers only
        // for what the test sets off.
        services.calls.clear();
    }
    // Reads the material that the bat models share, not a stored key, so it tells what is worn
    // even when nothing was saved.
    static std::string inHand() {
        auto tex = FigureBuilder::sharedMaterial("bat")->mainTexture;
        return tex ? tex->name() : "none";
    }
    static std::string text(const std::string& path) { return object(path)->GetComponent<engine::Text>()->text; }
    static std::string tile(int i, const char* part = "") {
        return "ItemSelectionPanel/Card/List/" + std::to_string(i) + (*part ? std::string("/") + part : "");
    }
    // Compares the whole recorded string, so an event has to be given with its prefix, name and
    // value.
    bool called(const std::string& call) const {
        return std::find(services.calls.begin(), services.calls.end(), call) != services.calls.end();
    }
};
} // namespace

TEST_F(BatPanelTest, FirstShowingOwnsOnlyBatZeroAndHasItInHand) {
    EXPECT_EQ(pref("Item0"), 1);
    for (int i = 1; i < static_cast<int>(BatCatalog::bats().size()); ++i) {
        EXPECT_EQ(pref("Item" + std::to_string(i)), 0) << i;
        EXPECT_TRUE(active(tile(i, "Lock"))) << i;
        EXPECT_FALSE(active(tile(i, "Border"))) << i;
    }
    EXPECT_TRUE(active(tile(0, "Border")));
    EXPECT_FALSE(active(tile(0, "Lock")));
    EXPECT_EQ(inHand(), "bat/0");
    EXPECT_EQ(text(tile(3, "Picture/Price")), std::to_string(BatCatalog::bats()[3].price));
}

// The balance a purchase asks for and the coins it takes are separate values.
TEST_F(BatPanelTest, BuyingAsksForTheNeededBalanceAndTakesThePrice) {
    struct Case {
        int balance;
        bool bought;
        int balanceAfter;
    };
    // With 500 needed and 400 charged, 500 coins buy the bat and leave 100. Balances of 450 and
    // 499 would cover the charge but are refused, which shows that the check uses priceOfItems and
    // the payment item_Price.
    for (const Case& c : {Case{450, false, 450}, Case{500, true, 100}, Case{499, false, 499}}) {
        // The cases share one menu and one store. Without this reset the bat bought with 500 coins
        // would still be owned in the case of 499.
        PlayerPrefs::SetInt("Item1", 0);
        PlayerPrefs::SetInt("TotalUnlockedBats", 0);
        PlayerPrefs::SetInt("CurrentBat", 0);
        bats->priceOfItems[1] = 500;
        bats->itemInfo[1].item_Price = 400;
        PlayerPrefs::SetInt("myCoin", c.balance);
        // Puts bat 0 back in hand after a case that bought bat 1, so the texture checked below
        // comes from this case alone.
        bats->ShowItem(0);
        services.calls.clear();
        ASSERT_TRUE(click(tile(1)));
        EXPECT_EQ(text("ItemSelectionPanel/Card/BuyButton/Label"), "400");
        ASSERT_TRUE(click("ItemSelectionPanel/Card/BuyButton"));
        EXPECT_EQ(pref("Item1"), c.bought ? 1 : 0) << c.balance;
        EXPECT_EQ(pref("myCoin"), c.balanceAfter) << c.balance;
        EXPECT_EQ(pref("TotalUnlockedBats"), c.bought ? 1 : 0) << c.balance;
        EXPECT_EQ(pref("CurrentBat"), c.bought ? 1 : 0) << c.balance;
        EXPECT_EQ(inHand(), c.bought ? "bat/1" : "bat/0") << c.balance;
        // Short of coins: the offer of the bat for a video, with a native banner.
        EXPECT_EQ(active("ItemSelectionPanel/Card/watchAdPanel"), !c.bought) << c.balance;
        EXPECT_EQ(called("showNativeBanner"), !c.bought) << c.balance;
        EXPECT_EQ(active("ItemSelectionPanel/Card/BuyButton"), !c.bought) << c.balance;
        if (!c.bought) {
            // The offer is closed before the next case, which starts by clicking a tile on the
            // panel.
            ASSERT_TRUE(click("ItemSelectionPanel/Card/watchAdPanel/Card/NoThanks"));
        }
    }
}

TEST_F(BatPanelTest, ShowingAnOwnedBatPutsItInHandAndALockedOneLeavesItThere) {
    PlayerPrefs::SetInt("Item4", 1);
    ASSERT_TRUE(click(tile(4)));
    EXPECT_EQ(inHand(), "bat/4");
    EXPECT_TRUE(active(tile(4, "Border")));
    EXPECT_FALSE(active(tile(0, "Border")));
    EXPECT_EQ(text("ItemSelectionPanel/Card/Preview/batName"), BatCatalog::bats()[4].name);

    ASSERT_TRUE(click(tile(6)));
    // Bat 6 is only on show: the buttons to get it appear, but the shared material keeps bat 4.
    EXPECT_EQ(inHand(), "bat/4");
    EXPECT_TRUE(active("ItemSelectionPanel/Card/BuyButton"));
    EXPECT_TRUE(active("ItemSelectionPanel/Card/WatchAdButton"));
    // Still the last owned bat, not the locked one being looked at.
    EXPECT_EQ(bats->previous_item_Index, 4);

    // Back to the owned bat before: the border stays with the bat in hand.
    ASSERT_TRUE(click(tile(0)));
    EXPECT_EQ(inHand(), "bat/0");
    EXPECT_FALSE(active(tile(4, "Border")));
    EXPECT_TRUE(active(tile(0, "Border")));
    // Nothing of the choice is stored.
    EXPECT_EQ(pref("CurrentBat"), -99);
}

TEST_F(BatPanelTest, AWatchedVideoGivesTheBatOnShowOnce) {
    ASSERT_TRUE(click(tile(5)));
    ASSERT_TRUE(click("ItemSelectionPanel/Card/WatchAdButton"));
    EXPECT_EQ(mm->REWARDSTATE, MenuManger::REWARD::FREEBAT);
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnRewarded);
    ASSERT_NE(PluginCallBacksManager::instance, nullptr);
    // Stands in for the end of the video. Until this call the click has only set what the reward
    // is for, and the bat is still locked.
    PluginCallBacksManager::instance->GaveReward();
    EXPECT_EQ(pref("Item5"), 1);
    EXPECT_EQ(pref("CurrentBat"), 5);
    EXPECT_EQ(pref("TotalUnlockedBats"), 1);
    EXPECT_EQ(inHand(), "bat/5");
    EXPECT_FALSE(active(tile(5, "Lock")));
    EXPECT_TRUE(called("firebase:RewardedAd On_FreeBat5=1"));
}

TEST_F(BatPanelTest, TheAllBatsVideoUnlocksEveryTileTheNextTimeThePanelShows) {
    // The panel is closed first, so that the reward itself has to bring it up again with fresh
    // tiles.
    ASSERT_TRUE(click("ItemSelectionPanel/Card/CloseButton"));
    mm->REWARDSTATE = MenuManger::REWARD::UNLOCK_ALLBATS;
    PluginCallBacksManager::instance->GaveReward();
    frames(1);
    EXPECT_TRUE(mm->ItemSelectionPanel->activeSelf());
    // One for each of the eight tiles, bat 0 included. Purchases count differently: the first one
    // takes the total from 0 to 1 although bat 0 is already owned.
    EXPECT_EQ(pref("TotalUnlockedBats"), 8);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(active(tile(i, "Lock"))) << i;
}

// Over the match the panel freezes play; closing it lets play go on.
TEST_F(BatPanelTest, ClosingThePanelReleasesItsHoldOnPlay) {
    // The hold is placed by hand at scale 0, so its release can be seen without a match running.
    engine::TimeScale::hold(engine::TimeHold::ItemPanel, 0.0f);
    ASSERT_TRUE(click("ItemSelectionPanel/Card/CloseButton"));
    EXPECT_FALSE(mm->ItemSelectionPanel->activeSelf());
    EXPECT_FALSE(engine::TimeScale::holds(engine::TimeHold::ItemPanel));
}
