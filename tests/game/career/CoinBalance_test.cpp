// The career screens' top bars show the coin balance as stored, and follow it while shown.
#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Text.h"

namespace {
class CareerCoinBarTest : public MenuScreenTest {
protected:
    static std::string coins(const std::string& panel) {
        return object(panel + "/TopBar/CoinBox/coins")->GetComponent<engine::Text>()->text;
    }
};
} // namespace

TEST_F(CareerCoinBarTest, EachScreenShowsTheStoredBalanceAndFollowsIt) {
    struct Case {
        std::vector<const char*> clicks;
        const char* panel;
    };
    const Case cases[] = {
        {{"MainMenuPanel/Tabs/UpperBar/avatarPic"}, "avatarSelectionPanel"},
        {{"MainMenuPanel/ModeContent/ModeRow/LevelModeButton"}, "LevelMapPanel"},
        {{"MainMenuPanel/ModeContent/ModeRow/ChallengeButton"}, "challangePanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        freshMenu({{"TutorialManager", 1}, {"myCoin", 345}});
        for (const char* path : c.clicks) ASSERT_TRUE(click(path));
        frames(1);
        EXPECT_EQ(coins(c.panel), "345");
        GameConstants::saveCoin(-225); // spent elsewhere while the screen is up
        frames(1);
        EXPECT_EQ(coins(c.panel), "120");
    }
}
