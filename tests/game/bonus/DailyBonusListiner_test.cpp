/*
 * Plays through the daily bonus panel by clicking its buttons in the loaded menu. The stored stage
 * decides which gift pays: a paid press adds coins, moves the stage on until it stops at 3, and
 * returns to the main menu. The second test starts from a stored stage and checks the colours and
 * the pulse of the rows.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bonus/GiftPulse.h"

using engine::PlayerPrefs;
using MS = MenuManger::MenuState;

namespace {
class DailyBonusTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    void SetUp() override {
        MenuScreenTest::SetUp();
        mm = &loadMenu();
        mm->CloseButtonClickedOnAllBatUnlockPanel();
        PlayerPrefs::SetInt("myCoin", 0);
    }
    void open() {
        ASSERT_TRUE(click("MainMenuPanel/Tabs/CustomTab"));
        ASSERT_TRUE(click("MainMenuPanel/ModeContent/customObject/DailyBonusButton"));
        ASSERT_EQ(mm->state, MS::DAILYBONUS);
    }
    // Rows count from 0 and gifts from 1, so gift 3 is dailyBounusPanel/Card/Rows/2/3.
    static std::string claim(int g) {
        return "dailyBounusPanel/Card/Rows/" + std::to_string(g - 1) + "/" + std::to_string(g);
    }
};
} // namespace

// Gifts are taken in order; the last one stays open and pays each time.
TEST_F(DailyBonusTest, GiftsPayOnceEachInTheirOrderAndTheLastPaysEveryTime) {
    struct Press {
        int gift;
        int paid;
        int stageAfter;
    };
    // Covers gifts pressed too early, pressed again after paying, and the last one twice. The
    // balance ends at 10 + 20 + 30 + 40 + 40 = 140.
    const Press presses[] = {{2, 0, 0},  {4, 0, 0}, {1, 10, 1}, {1, 0, 1}, {2, 20, 2},
                             {3, 30, 3}, {2, 0, 3}, {4, 40, 3}, {4, 40, 3}};
    int balance = 0;
    for (const Press& p : presses) {
        open();
        ASSERT_TRUE(click(claim(p.gift)));
        balance += p.paid;
        EXPECT_EQ(pref("myCoin"), balance) << "gift " << p.gift;
        EXPECT_EQ(GameConstants::getDailyBonus(), p.stageAfter) << "gift " << p.gift;
        // A paid gift goes back to the menu; one that pays nothing leaves the panel up.
        EXPECT_EQ(mm->state, p.paid ? MS::MAINMENU : MS::DAILYBONUS) << "gift " << p.gift;
        // open() starts from the main menu, so a panel left up has to be closed before the next
        // press.
        if (!p.paid) mm->btn_back();
    }
}

TEST_F(DailyBonusTest, TakenGiftsAreGreenAndOnlyTheNextGiftBreathes) {
    PlayerPrefs::SetInt("DAILYBONUS", 2);
    open();
    for (int r = 0; r < 4; ++r) {
        // The null entry stands for the claim button, whose path ends in the gift's number.
        for (const char* picture : {"Box", "Coin", static_cast<const char*>(nullptr)}) {
            const std::string path =
                picture ? "dailyBounusPanel/Card/Rows/" + std::to_string(r) + "/" + picture : claim(r + 1);
            engine::GameObject* o = object(path);
            ASSERT_NE(o, nullptr) << path;
            const engine::Color c = o->GetComponent<engine::Image>()->color;
            EXPECT_EQ(c.r == 0 && c.g == 1 && c.b == 0, r < 2) << path;
            EXPECT_EQ(o->GetComponent<GiftPulse>()->enabled(), r == 2) << path;
        }
    }
    EXPECT_EQ(object("dailyBounusPanel/Card/CoinBox/mycoins")->GetComponent<engine::Text>()->text, "0");
}
