// The avatar panel, opened from the avatar at the end of the main menu's tab row: owned and locked avatars,
// buying apart from choosing, and the choice and name shown in the bar.
#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/career/avatars/AvatarSelection.h"
#include "game/customisation/RewardedAdCounterForAvatars.h"

namespace {
// Drives the panel by clicks on object paths and reads the outcome from labels, active flags and
// stored prefs. Ownership and choice are kept apart: Avatar2 is 1 once avatar 2 is owned, while
// AvatarIndex holds the number of the one in use.
class AvatarPanelTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    // Each call asks for a fresh menu and replaces mm, so a test can run several cases in a row
    // with different prefs.
    void open(const std::vector<std::pair<std::string, int>>& prefs = {}) {
        mm = &freshMenu(prefs);
        // A failed ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(click("MainMenuPanel/Tabs/UpperBar/avatarPic"));
        ASSERT_TRUE(mm->avatarSelectionPanel->activeSelf());
    }
    static std::string avatar(int i) { return "avatarSelectionPanel/Avatars/" + std::to_string(i); }
    static std::string text(const std::string& path) { return object(path)->GetComponent<engine::Text>()->text; }
    // Gives an empty text when the picture has no sprite.
    static std::string barPicture() {
        auto sprite = object("MainMenuPanel/Tabs/UpperBar/avatarPic/Picture")->GetComponent<engine::Image>()->sprite;
        return sprite ? sprite->name() : "";
    }
};
} // namespace

TEST_F(AvatarPanelTest, AFreshInstallOwnsTheFirstAvatarAndIsCalledPlayer) {
    open();
    EXPECT_EQ(pref("Avatar0"), 1);
    EXPECT_EQ(pref("Avatar5"), 0);
    EXPECT_EQ(pref("AvatarIndex"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerName"), "PLAYER");
    EXPECT_EQ(text("MainMenuPanel/Tabs/UpperBar/userName"), "PLAYER");
    EXPECT_EQ(text(avatar(3) + "/Caption/Label"), "LOCKED");
    EXPECT_TRUE(active("avatarSelectionPanel/selectButton"));
    EXPECT_FALSE(active("avatarSelectionPanel/buyButton"));
    // A click on a locked avatar only puts it on show: the price replaces the select button and
    // the highlight moves from 0 to 3, while the choice stays as it was.
    ASSERT_TRUE(click(avatar(3)));
    EXPECT_EQ(text("avatarSelectionPanel/buyButton/buyButtonText"), "BUY 200");
    EXPECT_FALSE(active("avatarSelectionPanel/selectButton"));
    EXPECT_TRUE(active("avatarSelectionPanel/showAvatarPic/lockImage"));
    EXPECT_TRUE(active(avatar(3) + "/Selected"));
    EXPECT_FALSE(active(avatar(0) + "/Selected"));
}

TEST_F(AvatarPanelTest, BuyingTakesThePriceOnceAndOnlySelectPutsTheAvatarInUse) {
    struct Case {
        int32_t coins;
        bool bought;
    };
    // Avatar 2 costs 150. With 149 coins the balance and ownership stay as they are and the panel
    // about missing coins opens; with 150 the purchase goes through and leaves 0.
    for (const Case& c : {Case{149, false}, Case{150, true}}) {
        SCOPED_TRACE(c.coins);
        open({{"myCoin", c.coins}});
        ASSERT_TRUE(click(avatar(2)));
        ASSERT_TRUE(click("avatarSelectionPanel/buyButton"));
        EXPECT_EQ(pref("myCoin"), c.bought ? 0 : c.coins);
        EXPECT_EQ(pref("Avatar2"), c.bought ? 1 : 0);
        EXPECT_EQ(active("avatarSelectionPanel/NotEnoughCoinsPanel"), !c.bought);
        EXPECT_EQ(pref("AvatarIndex"), 0) << "bought is not chosen";
        // The rest needs an owned avatar, so the refused purchase ends here.
        if (!c.bought) continue;
        EXPECT_EQ(text(avatar(2) + "/Caption/Label"), "UNLOCKED");
        EXPECT_FALSE(active("avatarSelectionPanel/buyButton")) << "nothing more to pay";
        ASSERT_TRUE(click("avatarSelectionPanel/selectButton"));
        EXPECT_EQ(pref("AvatarIndex"), 2);
        EXPECT_EQ(barPicture(), "avatar/2");
    }
}

TEST_F(AvatarPanelTest, ANameTypedOnThePanelIsStoredAndShownInTheBar) {
    open();
    auto* field = object("avatarSelectionPanel/NameBox/NameField")->GetComponent<engine::InputField>();
    field->setText("Rhiannon");
    // Runs the end-of-edit handlers by hand with the field's text, as finishing the typing would;
    // storing the name depends on them.
    for (auto& done : field->onEndEdit) done(field->text());
    EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerName"), "Rhiannon");
    EXPECT_EQ(text("MainMenuPanel/Tabs/UpperBar/userName"), "Rhiannon");
}

// The video offer counts for the avatar on show, also when it is the first locked one the
// player opens (the offer was hidden until then): the count, and the video watched, are its own.
TEST_F(AvatarPanelTest, TheVideoOfferCountsForTheAvatarOnShow) {
    open();
    ASSERT_TRUE(click(avatar(3)));
    EXPECT_EQ(text("avatarSelectionPanel/watchAdButton/counterTxt"), "0/3");
    // Moving from avatar 3 to 5 changes the number of videos needed from 3 to 4, so a counter
    // still tied to the earlier avatar would show.
    ASSERT_TRUE(click(avatar(5)));
    EXPECT_EQ(text("avatarSelectionPanel/watchAdButton/counterTxt"), "0/4");
    ASSERT_TRUE(click("avatarSelectionPanel/watchAdButton"));
    // The label alone could be right while the counter behind it still points at avatar 3, so its
    // index is checked as well.
    auto* counter = object("avatarSelectionPanel/watchAdButton")->GetComponent<RewardedAdCounterForAvatars>();
    EXPECT_EQ(counter->index_, 5) << "the video is for the avatar on show";
}
