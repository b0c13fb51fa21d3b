/*
 * Checks two displays of stored player data: the rank popup, which opens some frames after its
 * button is clicked and also saves the rank, and the statistics panel with its prize counts.
 * Values go into PlayerPrefs and GameConstants first, then the texts on screen are compared with
 * them.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Text.h"
#include "game/bonus/NotificationController.h"

using engine::PlayerPrefs;
using MS = MenuManger::MenuState;

namespace {
class RankPopupTest : public MenuScreenTest {
protected:
    static std::string text(const std::string& path) { return object(path)->GetComponent<engine::Text>()->text; }
};
} // namespace

TEST_F(RankPopupTest, ShowsNameBestAndRankAMomentAfterTheButtonAndSavesTheRank) {
    MenuManger& mm = loadMenu();
    mm.CloseButtonClickedOnAllBatUnlockPanel();
    PlayerPrefs::SetString("PlayerName", "Sam Rowe");
    PlayerPrefs::SetInt("myBest", 87);
    // This static outlives the test, which is why the last line puts it back to 0.
    GameConstants::currentRankOfPlayer = 12;
    ASSERT_TRUE(click("MainMenuPanel/Tabs/CustomTab"));
    ASSERT_TRUE(click("MainMenuPanel/ModeContent/customObject/RankButton"));
    // The popup must still be closed right after the click and open 20 frames later.
    EXPECT_FALSE(active("NotificationController/messagePopup"));
    frames(20);
    ASSERT_TRUE(active("NotificationController/messagePopup"));
    EXPECT_EQ(text("NotificationController/messagePopup/Card/name"), "Sam Rowe");
    EXPECT_EQ(text("NotificationController/messagePopup/Card/score"), "87");
    EXPECT_EQ(text("NotificationController/messagePopup/Card/rank"), "#12");
    // The message may be any one of the list, so only membership is checked.
    const auto& praise = NotificationController::instance->messages;
    EXPECT_NE(std::find(praise.begin(), praise.end(), text("NotificationController/messagePopup/Card/Message")),
              praise.end());
    EXPECT_EQ(pref("RankOfPlayer"), 12);
    ASSERT_TRUE(click("NotificationController/messagePopup/Card/CrossButton"));
    EXPECT_FALSE(active("NotificationController/messagePopup"));
    GameConstants::currentRankOfPlayer = 0;
}

TEST_F(RankPopupTest, TheStatisticsPanelCountsTheWheelsPrizes) {
    MenuManger& mm = loadMenu();
    PlayerPrefs::SetInt("WheelKeys", 4);
    PlayerPrefs::SetInt("WheelHoverBoards", 3);
    mm.changeState(MS::STAST);
    EXPECT_EQ(text("StatsPanel/Card/Prizes/keys"), "4");
    // No plane count is set here, and the panel must show that as 0.
    EXPECT_EQ(text("StatsPanel/Card/Prizes/planes"), "0");
    EXPECT_EQ(text("StatsPanel/Card/Prizes/hoverBoards"), "3");
}
