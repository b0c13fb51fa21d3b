#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/match/Loft.h"

#include <algorithm>
#include <string>

using engine::GameObject;
using engine::PlayerPrefs;
using MS = MenuManger::MenuState;

namespace {
// The loft button of the real HUD over a match controller that never wakes (the armed state
// is kept there).
class LoftTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    GameManager* gm = nullptr;
    Loft* loft = nullptr;
    static constexpr const char* kButton = "Canvas/HUDPanel/loftButton";

    void SetUp() override {
        MenuScreenTest::SetUp();
        mm = &loadMenu();
        GameObject* controller = GameObject::Create("GameManager");
        controller->SetActive(false);
        gm = controller->AddComponent<GameManager>();
        GameManager::instance = gm;
        loft = mm->loftButton->GetComponent<Loft>();
    }
    void TearDown() override {
        GameManager::instance = nullptr;
        MenuScreenTest::TearDown();
    }
    // The HUD over the match, with `stock` lofts in store.
    void showHud(int stock) {
        PlayerPrefs::SetInt("LoftCounter", stock);
        mm->changeState(MS::HUD);
        frames(1);
    }
    bool shown(const char* child) const {
        engine::Transform* t = mm->HUDPanel->transform().Find(child);
        return t && t->gameObject().activeSelf();
    }
    std::string counter() const { return loft->loftCounter->text; }
    bool pressable() const { return loft->loftButton->interactable; }
};
} // namespace

TEST_F(LoftTest, BadgeShowsTheStockOrTheVideoOffer) {
    ASSERT_NE(loft, nullptr);
    // A fresh store holds three.
    mm->changeState(MS::HUD);
    frames(1);
    EXPECT_EQ(counter(), "3");
    EXPECT_TRUE(pressable());

    for (int stock : {3, 1, 0, -2}) {
        PlayerPrefs::SetInt("LoftCounter", stock);
        loft->CheckLoftAvailable();
        EXPECT_EQ(shown("loftButton/notificationBG"), stock > 0) << stock;
        EXPECT_EQ(shown("loftButton/watchAdBG"), stock <= 0) << stock;
        EXPECT_EQ(counter(), std::to_string(stock));
    }
}

TEST_F(LoftTest, PressArmsTheNextBallAndSpendsOneWhetherUsedOrNot) {
    showHud(2);
    ASSERT_TRUE(click(kButton));
    EXPECT_TRUE(gm->isLoftReady);
    EXPECT_FALSE(pressable()) << "one loft per ball";
    EXPECT_EQ(pref("LoftCounter"), 1);
    EXPECT_EQ(counter(), "1");

    // The next delivery draw takes it back, struck or not; the loft stays spent.
    loft->ResetLoftValuees();
    EXPECT_FALSE(gm->isLoftReady);
    EXPECT_TRUE(pressable());
    EXPECT_EQ(pref("LoftCounter"), 1);

    // Match set-up starts disarmed.
    gm->isLoftReady = true;
    loft->StartTimer();
    EXPECT_FALSE(gm->isLoftReady);
}

TEST_F(LoftTest, LastLoftLeavesTheVideoOfferWhichEarnsAnother) {
    showHud(1);
    ASSERT_TRUE(click(kButton));
    EXPECT_EQ(pref("LoftCounter"), 0);
    EXPECT_TRUE(shown("loftButton/watchAdBG"));
    EXPECT_FALSE(shown("loftButton/notificationBG"));

    // At the next ball the button answers again, now with the offer; the match waits on it.
    loft->ResetLoftValuees();
    gm->isLoftReady = false;
    ASSERT_TRUE(click(kButton));
    EXPECT_FALSE(gm->isLoftReady);
    EXPECT_EQ(pref("LoftCounter"), 0);
    ASSERT_TRUE(shown("watchAdPanel"));
    EXPECT_EQ(engine::Time::timeScale, 0.0f);

    services.calls.clear();
    ASSERT_TRUE(click("Canvas/HUDPanel/watchAdPanel/Card/WatchButton"));
    EXPECT_EQ(mm->REWARDSTATE, MenuManger::REWARD::LOFT);
    EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "show:rewarded"), services.calls.end());

    loft->GaveRewardToUser();
    EXPECT_EQ(pref("LoftCounter"), 1);
    EXPECT_EQ(counter(), "1");
    EXPECT_TRUE(shown("loftButton/notificationBG"));
    EXPECT_FALSE(shown("watchAdPanel"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);

    // Declining closes the offer and lets the match go on.
    PlayerPrefs::SetInt("LoftCounter", 0);
    ASSERT_TRUE(click(kButton));
    ASSERT_TRUE(click("Canvas/HUDPanel/watchAdPanel/Card/NoThanks"));
    EXPECT_FALSE(shown("watchAdPanel"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}
