/*
 * Checks how kits are owned, chosen and worn, from the custom-kit panel to the sides of a match.
 * Ownership has a key for each team and kit, and the choice has one key for each team, so buying a
 * kit or earning it by video does not put it on. Tapping an owned kit stores the choice and
 * changes the shared shirt and dress materials. Later tests cover where the buttons lead in each
 * mode and how KitDressing turns the stored choice into what both sides wear.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/image/Texture.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kits/KitDressing.h"
#include "game/kits/KitSelection.h"

using engine::PlayerPrefs;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
// The custom-kit panel, opened from the main menu as a player opens it.
class KitSelectionTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    // The prefs are handed over with the fresh menu, before the panel opens, because the panel
    // reads the store when it shows. Calling this again in a loop starts the next case from a new
    // menu.
    void openCustom(const std::vector<std::pair<std::string, int>>& prefs = {}) {
        mm = &freshMenu(prefs);
        ASSERT_TRUE(click("MainMenuPanel/Tabs/CustomTab"));
        ASSERT_TRUE(click("MainMenuPanel/ModeContent/customObject/KitsButton"));
        ASSERT_EQ(mm->state, MS::CUSTOMKITSELECTION);
    }
    // Looked up on each call, since openCustom replaces the menu and a reference kept from an
    // earlier one would no longer be valid.
    KitSelection& kits() const { return *mm->CustumKitSelectionPanel->GetComponent<KitSelection>(); }
    static std::string kit(int k) { return "CustumKitSelectionPanel/Kits/" + std::to_string(k); }
    // A kit counts as locked when both the lock and the box with its price are showing.
    static bool locked(int k) { return active(kit(k) + "/Lock") && active(kit(k) + "/LockInfo"); }
    static bool selected(int k) { return active(kit(k) + "/Selected"); }
    std::string shirt() const { return mm->mykit->mainTexture ? mm->mykit->mainTexture->name() : ""; }
    static std::string counter() {
        return object("CustumKitSelectionPanel/counterTxt")->GetComponent<engine::Text>()->text;
    }
};
} // namespace

TEST_F(KitSelectionTest, AFreshInstallOwnsEveryHomeKitAndNothingElse) {
    openCustom();
    for (int t = 1; t <= 10; ++t) {
        SCOPED_TRACE(t);
        // A stored 0 differs from a key never written, which pref reads as -99. So these checks
        // prove that the defaults are written for all ten teams, not only for the one on show.
        EXPECT_EQ(pref("SelectedKitNow" + std::to_string(t)), 0);
        EXPECT_EQ(pref("RewardForKit" + std::to_string(t)), 0);
        EXPECT_EQ(pref(kits().kitKey(t, 0)), 1);
        EXPECT_EQ(pref(kits().kitKey(t, 1)), 0);
        EXPECT_EQ(pref(kits().kitKey(t, 2)), 0);
    }
    // The key joins Kit, the team's short code and a word for the kit: home is index 0, away is 1
    // and third is 2, as in KitAUSthird.
    EXPECT_EQ(kits().kitKey(3, 1), "KitBANaway") << "unlock keys are stored on devices and must not change";
    EXPECT_FALSE(locked(0));
    EXPECT_TRUE(locked(1));
    EXPECT_TRUE(locked(2));
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(selected(1));
    EXPECT_EQ(counter(), "0 / 3");
    EXPECT_EQ(shirt(), "kit/afg_home_shirt") << "team 1 in its home kit";
    EXPECT_EQ(object(kit(1) + "/LockInfo/Buy/Price")->GetComponent<engine::Text>()->text, "300");
}

// The balance is checked against the kit's price, and the chooser takes its own amount.
TEST_F(KitSelectionTest, BuyingChecksThePriceTakesTheChargeAndDoesNotPutTheKitOn) {
    struct Case {
        int32_t balance;
        bool bought;
        int32_t left;
    };
    // With a price of 300 and a charge of 200, a balance of 250 would cover the charge but is
    // refused, while 300 buys the kit and leaves 100.
    for (const Case& c : {Case{250, false, 250}, Case{300, true, 100}}) {
        SCOPED_TRACE(c.balance);
        openCustom({{"myCoin", c.balance}, {"SelectedTeam", 4}});
        // Set after opening, because each case has a new panel with its own amounts. The outer
        // index is the team's number and the inner one the kit, so this is the away kit of team 4.
        kits().MyTeamInfo[4].MyTeamInfo[1].PriceToUnlock = 300;
        kits().priceForKit = 200;
        ASSERT_TRUE(click(kit(1) + "/LockInfo/Buy"));
        EXPECT_EQ(pref("myCoin"), c.left);
        EXPECT_EQ(pref("KitENGaway"), c.bought ? 1 : 0);
        // The coins panel opens on top and the state stays with the kits, unlike on the home/away
        // card, where a refusal changes the state.
        EXPECT_EQ(mm->state, MS::CUSTOMKITSELECTION);
        EXPECT_EQ(mm->NotEnoughCoinPanel->activeSelf(), !c.bought);
        EXPECT_EQ(locked(1), !c.bought);
        EXPECT_EQ(pref("SelectedKitNow4"), 0) << "bought, not worn";
        EXPECT_EQ(shirt(), "kit/eng_home_shirt");
        if (!c.bought) {
            // Its close comes back to the kits.
            ASSERT_TRUE(click("NotEnoughCoinPanel/Card/BackButton"));
            EXPECT_EQ(mm->state, MS::CUSTOMKITSELECTION);
            continue;
        }
        // A second tap, now on the kit itself, is what stores the choice and changes the
        // materials.
        ASSERT_TRUE(click(kit(1)));
        EXPECT_EQ(pref("SelectedKitNow4"), 1);
        // Despite its name the key holds the index of the kit put on, so 1 means the away kit
        // here.
        EXPECT_EQ(pref("IsHomeKit"), 1);
        EXPECT_EQ(shirt(), "kit/eng_away_shirt");
        EXPECT_EQ(mm->mydress->mainTexture->name(), "kit/eng_away_dress");
        EXPECT_TRUE(selected(1));
        EXPECT_FALSE(selected(0));
    }
}

TEST_F(KitSelectionTest, EachVideoCountsAndUnlocksItsKitAtOnce) {
    openCustom({{"SelectedTeam", 2}});
    // Starting the video notes which kit it is for, and GaveRewardToUser then pays out that one.
    // The two calls have to come in this order, as the reward takes no index.
    kits().WatchRewardedAd(1);
    EXPECT_EQ(mm->REWARDSTATE, MenuManger::REWARD::KIT);
    kits().GaveRewardToUser();
    EXPECT_EQ(pref("KitAUSaway"), 1);
    EXPECT_FALSE(locked(1));
    EXPECT_EQ(counter(), "1 / 3") << "below the count, yet unlocked";
    kits().WatchRewardedAd(2);
    kits().GaveRewardToUser();
    EXPECT_EQ(pref("KitAUSthird"), 1);
    EXPECT_EQ(counter(), "2 / 3");
    // The videos were watched for team 2, so the count of team 3 has to stay at 0.
    EXPECT_EQ(pref("RewardForKit3"), 0);
}

TEST_F(KitSelectionTest, EachTeamKeepsItsOwnChoiceWhenAnotherTeamIsPicked) {
    // The third kit of team 3 is owned from the start, so the tap below puts it on instead of
    // meeting a lock.
    openCustom({{"SelectedTeam", 3}, {"KitBANthird", 1}});
    ASSERT_TRUE(click(kit(2)));
    EXPECT_EQ(shirt(), "kit/ban_third_shirt");
    ASSERT_TRUE(click("CustumKitSelectionPanel/Teams/6"));
    EXPECT_EQ(pref("SelectedTeam"), 6);
    EXPECT_EQ(pref("SelectedKitNow3"), 2);
    EXPECT_EQ(pref("SelectedKitNow6"), 0);
    EXPECT_TRUE(selected(0));
    EXPECT_TRUE(locked(2)) << "team 6's third kit is still locked";
    EXPECT_EQ(shirt(), "kit/nzl_home_shirt");
    EXPECT_FLOAT_EQ(object("CustumKitSelectionPanel/Teams/6")->transform().localScale.x, 1.3f);
    EXPECT_FLOAT_EQ(object("CustumKitSelectionPanel/Teams/3")->transform().localScale.x, 1.0f);
    // Coming back finds kit 2 through the key of team 3. A single key for all teams would have
    // been overwritten by the visit to team 6.
    ASSERT_TRUE(click("CustumKitSelectionPanel/Teams/3"));
    EXPECT_TRUE(selected(2));
    EXPECT_EQ(shirt(), "kit/ban_third_shirt");
}

TEST_F(KitSelectionTest, AnIndexOutsideTheThreeKitsChangesTheMaterialButNoMarker) {
    // The prefs hold a choice but no ownership, and the panel still marks kit 1 and dresses the
    // preview in it. Ownership counts when the sides are dressed for a match, as the last test
    // shows.
    openCustom({{"SelectedTeam", 5}, {"SelectedKitNow5", 1}});
    ASSERT_TRUE(selected(1));
    // Emptied first, so that the shirt read below can only have been put on by ChangeMaterial.
    mm->mykit->mainTexture = nullptr;
    kits().ChangeMaterial(3);
    EXPECT_EQ(shirt(), "kit/ind_away_shirt") << "the stored choice decides, not the index";
    // The index is stored as given, without being limited to 0 to 2.
    EXPECT_EQ(pref("IsHomeKit"), 3);
    // There is no marker 3 to switch to, so the one on kit 1 stays as it was.
    EXPECT_TRUE(selected(1));
}

TEST_F(KitSelectionTest, NavigationFollowsTheMode) {
    struct Case {
        const char* what;
        GM higher, mode;
        // A pointer to the handler, so that one loop can run them all. A new handler needs the
        // same form, with no arguments and no result.
        void (KitSelection::*op)();
        MS expected;
    };
    // The panels differ for the same mode. From the World Cup, onNext goes to the line-up but
    // onNextForCustomPanel to the fixtures, and in BEAT onback returns to the best-of choice while
    // onbackForCustomPanel goes to the main menu.
    const Case cases[] = {
        {"back, no mode", GM::OFF, GM::OFF, &KitSelection::onback, MS::MAINMENU},
        {"back, challenge", GM::OFF, GM::LEVELS_BALL, &KitSelection::onback, MS::CHALLANGE},
        {"back, beat", GM::BEAT, GM::BEAT, &KitSelection::onback, MS::BESTSELECTION},
        {"back, world cup", GM::WORLDCUP, GM::WORLDCUP, &KitSelection::onback, MS::WORLDCUPLEVELS},
        {"back, other", GM::OFF, GM::TOURNAMENT, &KitSelection::onback, MS::MAINMENU},
        {"next, beat", GM::BEAT, GM::BEAT, &KitSelection::onNext, MS::PLAYERLINEUP},
        {"next, world cup", GM::WORLDCUP, GM::WORLDCUP, &KitSelection::onNext, MS::PLAYERLINEUP},
        {"next, no mode", GM::OFF, GM::OFF, &KitSelection::onNext, MS::MAINMENU},
        {"custom next, no mode", GM::OFF, GM::OFF, &KitSelection::onNextForCustomPanel, MS::MAINMENU},
        {"custom next, world cup", GM::WORLDCUP, GM::WORLDCUP, &KitSelection::onNextForCustomPanel, MS::WORLDCUPLEVELS},
        {"custom next, net practice", GM::NETPRACTICE, GM::NETPRACTICE, &KitSelection::onNextForCustomPanel,
         MS::LOADING},
        {"custom back", GM::BEAT, GM::BEAT, &KitSelection::onbackForCustomPanel, MS::MAINMENU},
        {"back to the fixtures", GM::OFF, GM::OFF, &KitSelection::onbackTEmp, MS::WORLDCUPLEVELS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each handler changes the state, and net practice also writes a key, so no case may
        // inherit the menu of the one before.
        mm = &freshMenu();
        addMatchScene();
        mm->higherMode = c.higher;
        mm->mode = c.mode;
        mm->changeState(MS::KITSELECTION);
        // All rows run on the component of the ordinary kit panel, also those for the custom
        // panel: the handlers belong to the same class and go by the mode, not by the panel they
        // sit on.
        auto* k = mm->kitSelectionPanel->GetComponent<KitSelection>();
        (k->*c.op)();
        EXPECT_EQ(mm->state, c.expected);
        if (c.mode == GM::NETPRACTICE) {
            EXPECT_EQ(pref("Sequence"), 1) << "net practice marks the sequence";
        }
    }
}

// The player's side wears the chosen kit of its team in every match after, also after a restart;
// a kit chosen but not owned (a store edited by hand) is not worn.
TEST_F(KitSelectionTest, ThePlayersSideWearsItsChosenOwnedKitAndTheOpponentItsHomeKit) {
    struct Case {
        std::vector<std::pair<std::string, int>> prefs;
        const char* shirt;
    };
    // Without a stored choice the home kit is worn. Choice 1 is worn because KitINDaway is 1, and
    // choice 2 falls back to the home kit because KitINDthird is 0.
    const Case cases[] = {
        {{}, "kit/ind_home_shirt"},
        {{{"SelectedKitNow5", 1}, {"KitINDaway", 1}}, "kit/ind_away_shirt"},
        {{{"SelectedKitNow5", 2}, {"KitINDthird", 0}}, "kit/ind_home_shirt"},
    };
    for (const Case& c : cases) {
        // The table is const, so the teams are added to a copy: 5 for the player, whose kits are
        // named ind, and 2 for the opponent, whose kits are named aus.
        auto prefs = c.prefs;
        prefs.push_back({"mySelectedTeam", 5});
        prefs.push_back({"enemySelectedTeam", 2});
        mm = &freshMenu(prefs);
        mm->enemykit->mainTexture = engine::Texture::named("kit/pak_home_shirt"); // the last match's
        // Called directly, so the result depends on the stored keys and not on the kit panel
        // having been opened before.
        KitDressing::dressSides(*mm);
        EXPECT_EQ(shirt(), c.shirt);
        EXPECT_EQ(mm->enemykit->mainTexture->name(), "kit/aus_home_shirt");
        EXPECT_EQ(mm->enemydress->mainTexture->name(), "kit/aus_home_dress");
    }
}
