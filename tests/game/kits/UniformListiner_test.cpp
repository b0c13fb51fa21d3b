/*
 * Opens the uniform panel by clicking through the real menu and checks both what is shown and what
 * is stored. Each test calls open() with the preferences it needs, clicks a uniform or button,
 * then reads the badges, the preview sprite, the active panels and the saved values. Badges and
 * preview are read from the scene objects, while ownership, the worn uniform and coins are read
 * from the preferences, so the two sides are checked against each other.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/image/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kits/UniformListiner.h"

using MS = MenuManger::MenuState;

namespace {
// The uniform panel, reached from the main menu's kits.
class UniformTest : public MenuScreenTest {
protected:
    // Null until open() has built a menu, so a test calls open() before it uses this.
    MenuManger* mm = nullptr;
    // An ASSERT that fails in here leaves only this function: the failure is recorded, but the
    // calling test goes on.
    void open(const std::vector<std::pair<std::string, int>>& prefs = {}) {
        mm = &freshMenu(prefs);
        ASSERT_TRUE(click("MainMenuPanel/Tabs/CustomTab"));
        ASSERT_TRUE(click("MainMenuPanel/ModeContent/customObject/KitsButton"));
        ASSERT_TRUE(click("CustumKitSelectionPanel/UniformButton"));
        ASSERT_EQ(mm->state, MS::UNIFORM);
    }
    static std::string uniform(int i) { return "UniformPanel/Uniforms/" + std::to_string(i); }
    // Which of the selected, owned and locked badges a uniform shows.
    static std::string badges(int i) {
        // One letter per active badge, so "S" alone also proves that the owned and locked badges
        // are hidden.
        std::string s;
        for (const char* b : {"Selected", "Owned", "Locked"})
            if (active(uniform(i) + "/" + b)) s += b[0];
        return s;
    }
    static std::string preview() {
        auto sprite = object("UniformPanel/PreviewBack/myPlayer")->GetComponent<engine::Image>()->sprite;
        return sprite ? sprite->name() : "";
    }
};
} // namespace

TEST_F(UniformTest, ShowsTheWornOwnedAndLockedUniforms) {
    open({{"myCoin", 55}, {"KIT3", 1}});
    EXPECT_EQ(object("UniformPanel/TopBar/CoinBox/mycoins")->GetComponent<engine::Text>()->text, "55");
    EXPECT_EQ(object("UniformPanel/teamName")->GetComponent<engine::Text>()->text, "ENG") << "team 4 by default";
    EXPECT_EQ(badges(1), "S") << "uniform 1 is worn on a fresh install";
    EXPECT_EQ(badges(3), "O");
    EXPECT_EQ(badges(2), "L");
    EXPECT_EQ(preview(), "kit/afg_away_shirt");
    EXPECT_FALSE(active("UniformPanel/buy"));
}

TEST_F(UniformTest, PickingAnOwnedUniformWearsItAndALockedOneOffersItForCoins) {
    open({{"KIT3", 1}});
    ASSERT_TRUE(click(uniform(3)));
    EXPECT_EQ(pref("CKIT"), 3);
    EXPECT_EQ(badges(3), "S");
    EXPECT_EQ(badges(1), "O");
    EXPECT_EQ(preview(), "kit/ban_away_shirt");
    ASSERT_TRUE(click(uniform(7)));
    EXPECT_TRUE(active("UniformPanel/buy"));
    EXPECT_EQ(preview(), "kit/pak_away_shirt") << "a locked uniform is shown before it is bought";
    EXPECT_EQ(pref("CKIT"), 3);
}

TEST_F(UniformTest, BuyingTakesFortyCoinsOrSaysThereAreNotEnough) {
    struct Case {
        int32_t balance;
        bool bought;
    };
    // The two balances sit on either side of the price: 40 is spent down to exactly 0, while 39 is
    // refused and stays 39.
    for (const Case& c : {Case{39, false}, Case{40, true}}) {
        SCOPED_TRACE(c.balance);
        open({{"myCoin", c.balance}});
        ASSERT_TRUE(click(uniform(6)));
        // Forgets the calls made while opening and picking, so what is found below came from the
        // purchase.
        services.calls.clear();
        ASSERT_TRUE(click("UniformPanel/buy"));
        EXPECT_EQ(pref("myCoin"), c.bought ? 0 : c.balance);
        EXPECT_EQ(pref("KIT6"), c.bought ? 1 : -99);
        EXPECT_EQ(mm->alertPanel->activeSelf(), !c.bought);
        EXPECT_EQ(mm->UniformPanel->activeSelf(), c.bought);
        if (c.bought) {
            EXPECT_EQ(pref("CKIT"), 6);
            EXPECT_EQ(badges(6), "O") << "bought, and its badge says so";
            EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "custom:Unlock KIT=6"),
                      services.calls.end());
        } else {
            EXPECT_EQ(object("alertPanel/Card/myText")->GetComponent<engine::Text>()->text, "Not Enough Coins");
        }
    }
}

TEST_F(UniformTest, BackReturnsToTheKits) {
    open();
    ASSERT_TRUE(click("UniformPanel/TopBar/BackButton"));
    EXPECT_EQ(mm->state, MS::CUSTOMKITSELECTION);
}
