/*
 * Opens the home/away card from the two panels that carry it and checks what its tabs, buttons and
 * team row change. The card on the kit panel only shows the kits and leads on by the game mode,
 * whereas the one on the custom panel also sells the away kit and picks the team. Owning an away
 * kit is stored under KIT and the team's number. A chosen kit is followed to the line-up screen
 * and to the preview material, which do not always change together.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/image/Texture.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
// The home/away cards, opened from their kit panels by the HOME / AWAY button.
class HomeAwayKitsTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    // A missing object, image or sprite gives an empty name, so the comparison fails with a
    // readable message instead of a crash.
    static std::string sprite(const std::string& path) {
        const auto* img = object(path) ? object(path)->GetComponent<engine::Image>() : nullptr;
        return img && img->sprite ? img->sprite->name() : "";
    }
    // The shirt beside the first name on the line-up screen (the panel itself is hidden).
    std::string lineupShirt() const {
        engine::Transform* t = mm->PlayerLineUpPanel->transform().Find("MyNames/Rowa/Shirt");
        const auto* img = t ? t->gameObject().GetComponent<engine::Image>() : nullptr;
        return img && img->sprite ? img->sprite->name() : "";
    }
    void openKitCard(GM mode, const std::vector<std::pair<std::string, int>>& prefs) {
        mm = &freshMenu(prefs);
        // The mode is set before the panel opens, and both fields get the same value, so no test
        // here depends on which of the two a button reads.
        mm->mode = mm->higherMode = mode;
        mm->changeState(MS::KITSELECTION);
        ASSERT_TRUE(click("kitSelectionPanel/HomeAwayButton"));
        ASSERT_TRUE(active("kitSelectionPanel/HomeAway/Card"));
    }
    void openCustomCard(const std::vector<std::pair<std::string, int>>& prefs) {
        mm = &freshMenu(prefs);
        ASSERT_TRUE(click("MainMenuPanel/Tabs/CustomTab"));
        ASSERT_TRUE(click("MainMenuPanel/ModeContent/customObject/KitsButton"));
        ASSERT_TRUE(click("CustumKitSelectionPanel/HomeAwayButton"));
        ASSERT_TRUE(active(kCustom + "Card"));
    }
    inline static const std::string kKit = "kitSelectionPanel/HomeAway/Card/Box/";
    inline static const std::string kCustom = "CustumKitSelectionPanel/HomeAway/";
    // Built from kCustom and so has to stay below it: these statics are initialised in the order
    // in which they are defined.
    inline static const std::string kCustomBox = kCustom + "Card/Box/";
};
} // namespace

TEST_F(HomeAwayKitsTest, KitPanelCardShowsThePlayersKitsAndTheAwayKitOnlyOnceOwned) {
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        // Team 3 is the one whose kits are named ban, and KIT3 tells whether its away kit is
        // owned.
        openKitCard(GM::BEAT, {{"mySelectedTeam", 3}, {"KIT3", owned ? 1 : 0}});
        EXPECT_EQ(sprite(kKit + "HomeTab/home"), "kit/ban_home_shirt");
        EXPECT_EQ(sprite(kKit + "AwayTab/Away"), "kit/ban_away_shirt");
        EXPECT_EQ(active(kKit + "lockdescription"), !owned);
        EXPECT_FALSE(active(kKit + "unlock")) << "this card sells nothing";
        EXPECT_EQ(lineupShirt(), "kit/ind_home_shirt") << "the home tab always shows entry 5";
        ASSERT_TRUE(click(kKit + "AwayTab"));
        // While the away kit is locked the tap leaves the line-up as the home tab dressed it. Once
        // owned, the tap puts the away shirt of the player's own team there.
        EXPECT_EQ(lineupShirt(), owned ? "kit/ban_away_shirt" : "kit/ind_home_shirt");
        EXPECT_FALSE(active(kKit + "unlock"));
    }
}

TEST_F(HomeAwayKitsTest, KitPanelCardLeavesByTheModeAndPutsItselfAway) {
    struct Case {
        GM mode;
        const char* button;
        MS to;
    };
    // The same button leads to different screens: Next goes on to the opponent in BEAT but to the
    // main menu in OFF, and Back returns to the screen that belongs to the mode.
    for (const Case& c :
         {Case{GM::BEAT, "NextButton", MS::ENRSELECTION}, Case{GM::OFF, "NextButton", MS::MAINMENU},
          Case{GM::BEAT, "BackButton", MS::BESTSELECTION}, Case{GM::LEVELS_BAT, "BackButton", MS::CHALLANGE}}) {
        SCOPED_TRACE(std::string(c.button) + " " + MenuManger::name(c.to));
        openKitCard(c.mode, {});
        ASSERT_TRUE(click(kKit + c.button));
        EXPECT_EQ(mm->state, c.to);
        // The card sits under the kit panel, so the panel is opened again to show that the card
        // was closed and not merely hidden with its parent.
        mm->changeState(MS::KITSELECTION);
        EXPECT_FALSE(active("kitSelectionPanel/HomeAway/Card")) << "the kit panel opens on its kits";
    }
}

// The away kit is bought for 250 coins; with fewer the coins panel opens and nothing is taken.
TEST_F(HomeAwayKitsTest, CustomCardUnlocksTheAwayKitForItsPrice) {
    struct Case {
        int32_t coins;
        bool bought;
    };
    for (const Case& c : {Case{249, false}, Case{250, true}}) {
        SCOPED_TRACE(c.coins);
        openCustomCard({{"mySelectedTeam", 6}, {"myCoin", c.coins}});
        EXPECT_TRUE(active(kCustomBox + "lockdescription"));
        // The card opens on the home tab. The lock text shows there already, but the button to buy
        // appears only on the away tab.
        EXPECT_FALSE(active(kCustomBox + "unlock"));
        ASSERT_TRUE(click(kCustomBox + "AwayTab"));
        EXPECT_TRUE(active(kCustomBox + "AwayTab/awaySelected"));
        EXPECT_FALSE(active(kCustomBox + "HomeTab/homeSelected"));
        // The preview changes before anything is paid, so it says nothing about ownership. The
        // line-up shirt is checked only after the purchase.
        EXPECT_EQ(mm->mykit->mainTexture->name(), "kit/nzl_away_shirt") << "the preview wears the away kit";
        ASSERT_TRUE(click(kCustomBox + "unlock"));
        EXPECT_EQ(pref("myCoin"), c.bought ? 0 : c.coins);
        // A refused purchase does not write the key at all, and pref gives -99 for a key that is
        // not stored.
        EXPECT_EQ(pref("KIT6"), c.bought ? 1 : -99);
        if (!c.bought) {
            EXPECT_EQ(mm->state, MS::EnoughCoins);
            // The refusal has moved the menu to the coins panel, and the checks below hold only
            // for a kit that was bought.
            continue;
        }
        EXPECT_FALSE(active(kCustomBox + "unlock"));
        EXPECT_FALSE(active(kCustomBox + "lockdescription"));
        // Going home and back makes the card work out its state from the store again, instead of
        // showing what the purchase left on screen.
        EXPECT_EQ(lineupShirt(), "kit/nzl_away_shirt");
        // Owned now: the home tab and back to away give no unlock.
        ASSERT_TRUE(click(kCustomBox + "HomeTab"));
        EXPECT_EQ(lineupShirt(), "kit/nzl_home_shirt");
        ASSERT_TRUE(click(kCustomBox + "AwayTab"));
        EXPECT_FALSE(active(kCustomBox + "unlock"));
    }
}

TEST_F(HomeAwayKitsTest, CustomCardTeamRowPicksThePlayersTeam) {
    openCustomCard({{"mySelectedTeam", 2}});
    // The picked team is drawn at 1.3 times its size, and the others stay at 1.
    EXPECT_EQ(object(kCustomBox + "Teams/2")->transform().localScale.x, 1.3f);
    ASSERT_TRUE(click(kCustomBox + "Teams/7"));
    EXPECT_EQ(pref("mySelectedTeam"), 7);
    // The pick is stored under two keys, and both have to move to the new team.
    EXPECT_EQ(pref("Kit"), 7);
    // Teams are numbered from 1 to 10. Checking them all proves that the mark and the size left
    // team 2 when team 7 took them.
    for (int t = 1; t <= 10; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(active(kCustomBox + "Teams/" + std::to_string(t) + "/Selected"), t == 7);
        EXPECT_EQ(object(kCustomBox + "Teams/" + std::to_string(t))->transform().localScale.x, t == 7 ? 1.3f : 1.0f);
    }
    EXPECT_EQ(sprite(kCustomBox + "HomeTab/home"), "kit/pak_home_shirt");
    EXPECT_EQ(object(kCustomBox + "myteamname")->GetComponent<engine::Text>()->text, "Pakistan");
    EXPECT_EQ(mm->mykit->mainTexture->name(), "kit/pak_home_shirt");
    // The game is not in World Cup mode here, so the key stays unwritten and reads as -99.
    EXPECT_EQ(pref("myWorldCupSelectedTeam"), -99) << "kept only for the World Cup";
    ASSERT_TRUE(click(kCustomBox + "BackButton"));
    EXPECT_EQ(mm->state, MS::MAINMENU);
}
