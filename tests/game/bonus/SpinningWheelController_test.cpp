/*
 * Covers the prize table, the clock's text format and the spinning wheel as a player meets it.
 * WheelTest puts a clock of its own behind WallClock, so a twenty-minute wait passes by adding
 * seconds, while the turn of the wheel advances with frames. The wait counts from the time stored
 * under PlayTime, which a spin rewrites. The wheel tests open the wheel by clicks, spin it or
 * leave it, then compare the store with what is on screen.
 */
#include "../../engine/core/LogCapture.h"
#include "../menu/MenuScreenFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/bonus/RimLights.h"
#include "game/bonus/SpinWheelMenuHandler.h"
#include "game/bonus/SpinningWheelController.h"
#include "game/bonus/WheelPrizes.h"
#include "game/core/GameConstantsSpin.h"
#include "game/core/WallClock.h"

#include <climits>
#include <cmath>

using engine::PlayerPrefs;

namespace {
// Stands still until a test moves t, so the 600 frames of a spin take nothing off a wait.
class SetClock : public WallClock {
public:
    std::time_t t = 1767225600; // a fixed day
    std::time_t now() const override { return t; }
};

class WheelTest : public MenuScreenTest {
protected:
    SetClock clock;
    MenuManger* mm = nullptr;

    void SetUp() override {
        MenuScreenTest::SetUp();
        // Set before the menu loads, so that times read during loading already come from this
        // clock.
        WallClock::use(&clock);
        mm = &loadMenu();
        mm->CloseButtonClickedOnAllBatUnlockPanel();
        PlayerPrefs::SetInt("myCoin", 0);
    }
    void TearDown() override {
        // WallClock holds a pointer to a member of this fixture, which ends with the test, so the
        // pointer must be replaced here.
        WallClock::use(nullptr);
        MenuScreenTest::TearDown();
    }
    SpinningWheelController& open() {
        EXPECT_TRUE(click("MainMenuPanel/Tabs/CustomTab"));
        EXPECT_TRUE(click("MainMenuPanel/ModeContent/customObject/SpinWheelButton"));
        frames(30); // the first-run spin is granted 0.2 s after the wheel opens
        EXPECT_NE(SpinningWheelController::instance, nullptr);
        return *SpinningWheelController::instance;
    }
    void minutesPass(int m) {
        clock.t += m * 60;
        // The wheel needs a frame to notice the new time; without it ready() would see the old
        // buttons.
        frames(1);
    }
    static bool ready() { return active("SpinWheel/Card/spinBtn") && !active("SpinWheel/Card/watchAdbtn"); }
    // The counter keeps its text while the prize hides it.
    static std::string spinsShown() {
        engine::GameObject* counter =
            engine::GameObject::FindIncludingInactive("SpinWheel/Card/RemainingSpins/RemaininSpins");
        return counter ? counter->GetComponent<engine::Text>()->text : "no counter";
    }
    // The back button removes the wheel, so the press is checked by its effect.
    void pressBack() {
        // The position is worked out before the press, while the button is still there. Down and
        // up come on separate frames to make a click.
        const engine::Vector2 at =
            engine::RectTransform::frameOf(*object("SpinWheel/Card/backBtn")).worldRect().center();
        engine::Input::pointerDown(0, at);
        frames(1);
        engine::Input::pointerUp(0, at);
        frames(2);
    }
    // Spins, lets the wheel turn out and closes the prize it shows.
    void spinToTheEnd(SpinningWheelController& w) {
        EXPECT_TRUE(click("SpinWheel/Card/spinBtn"));
        EXPECT_TRUE(w.turning());
        // Ten seconds at 60 frames a second, more than the 9 s that the longest turn may take.
        frames(60 * 10);
        EXPECT_FALSE(w.turning());
        EXPECT_TRUE(click("SpinWheel/Card/dialogueBox/Card/OkButton"));
    }
};
} // namespace

TEST(WheelPrizes, DrawBoundsPickTheirRowsAndEveryStopAngleLandsOnItsSector) {
    struct Case {
        int r;
        const char* name;
    };
    // The draws sit on both sides of row boundaries: 14 still gives the keys and 15 the plane, and
    // likewise 49 and 50, 84 and 85.
    for (const Case& c : {Case{0, "3 x Keys"}, Case{14, "3 x Keys"}, Case{15, "1 x Plane"}, Case{49, "100 Coins"},
                          Case{50, "1 x Key"}, Case{84, "3 x Cars"}, Case{85, "500 x Coins"}, Case{99, "500 x Coins"}})
        EXPECT_STREQ(WheelPrizes::forDraw(c.r).RewardName, c.name) << c.r;
    for (size_t k = 0; k < WheelPrizes::table().size(); ++k) {
        const WheelPrize& p = WheelPrizes::table()[k];
        // angleTo is exclusive, so a sector's last angle is angleTo - 1. The wheel's rotation is
        // whole turns plus that angle less 25: for 10 turns and angle 90 it is 3600 + 90 - 25 =
        // 3665. The number of turns must not change the sector.
        for (int angle : {p.angleFrom, p.angleTo - 1})
            for (int turns : {10, 14})
                EXPECT_EQ(WheelPrizes::sectorAt(static_cast<float>(turns * 360 + angle - 25)), static_cast<int>(k))
                    << p.RewardName << " at " << angle;
    }
}

TEST(WheelPrizes, PrizesOtherThanCoinsAreCountedUnderTheirOwnKeysAndStopAtTheTop) {
    engine::PlayerPrefs::DeleteAll();
    WheelPrizes::credit("Keys", 3);
    WheelPrizes::credit("Keys", 1);
    WheelPrizes::credit("HoverBoard", 3);
    EXPECT_EQ(WheelPrizes::count("Keys"), 4);
    EXPECT_EQ(WheelPrizes::count("HoverBoard"), 3);
    EXPECT_EQ(WheelPrizes::count("Plane"), 0);
    // One below the top: the first credit reaches INT_MAX and the second must leave it there
    // instead of overflowing.
    engine::PlayerPrefs::SetInt("WheelPlanes", INT_MAX - 1);
    WheelPrizes::credit("Plane", 1);
    WheelPrizes::credit("Plane", 1);
    EXPECT_EQ(WheelPrizes::count("Plane"), INT_MAX);
    // Coins go to the player's balance. Adding 100 here would pass the top by 50, so the balance
    // stops at INT_MAX.
    engine::PlayerPrefs::SetInt("myCoin", INT_MAX - 50);
    WheelPrizes::credit("Coins", 100);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("myCoin", 0), INT_MAX);
    engine::PlayerPrefs::DeleteAll();
}

TEST(WallClockText, StoredTimesReadBackAndTextsThatNameNoTimeAreRefused) {
    // Hours, minutes and seconds all differ (3, 25, 7), so a swapped or dropped field would show
    // in the round trip.
    const std::time_t t = 1767225600 + 3 * 3600 + 25 * 60 + 7;
    EXPECT_EQ(WallClock::parse(WallClock::format(t)), t);
    EXPECT_TRUE(WallClock::parse("01/01/2000 00:00:00").has_value());
    // The month comes first, so 13 is refused, as are 30 February and hour 24. The last two have
    // text after the time and the fields in another order.
    for (const char* bad : {"", "garbage", "13/01/2020 10:00:00", "02/30/2020 10:00:00", "01/01/2020 24:00:00",
                            "01/01/2020 10:00:00 pm", "2020/01/01 10:00:00"})
        EXPECT_FALSE(WallClock::parse(bad).has_value()) << bad;
}

// A fresh install gets one spin at once; after it the wheel waits 20 minutes of the clock.
TEST_F(WheelTest, TheFirstSpinIsFreeAndTheNextWaitsTwentyMinutes) {
    SpinningWheelController& w = open();
    EXPECT_EQ(pref("FirstSpin"), 1);
    EXPECT_EQ(GameConstantsSpin::GetSpinners(), 1);
    EXPECT_TRUE(ready());
    spinToTheEnd(w);
    EXPECT_EQ(GameConstantsSpin::GetSpinners(), 0);
    EXPECT_EQ(spinsShown(), "0");
    EXPECT_FALSE(ready());
    // 19 of the 20 minutes are gone, which leaves the 01:00 shown below.
    minutesPass(19);
    EXPECT_FALSE(ready());
    EXPECT_EQ(object("SpinWheel/Card/timerText")->GetComponent<engine::Text>()->text, "Next free spin in 01:00");
    minutesPass(1);
    EXPECT_TRUE(ready());

    // The wait lives in the store: a wheel opened later, after a restart, knows it.
    spinToTheEnd(w);
    pressBack();
    EXPECT_EQ(SpinningWheelController::instance, nullptr);
    // Only 5 minutes have passed since the second spin, so the newly opened wheel must still be
    // locked.
    minutesPass(5);
    open();
    EXPECT_FALSE(ready());
}

TEST_F(WheelTest, TheWheelTurnsOnAnEasingOutCurveToTheDrawnPrizeAndPaysIt) {
    SpinningWheelController& w = open();
    ASSERT_TRUE(click("SpinWheel/Card/spinBtn"));
    EXPECT_TRUE(w.Bulbanimation->playing());
    EXPECT_FALSE(object("SpinWheel/Card/backBtn")->GetComponent<engine::Button>()->IsInteractable());
    // Halfway through the time the wheel has covered sqrt(3)/2 of its way.
    const float to = w.turnTarget(), seconds = w.turnDuration();
    EXPECT_GE(seconds, 5.0f);
    EXPECT_LE(seconds, 9.0f);
    // Half the duration in frames at 60 a second: a turn of 6 s runs 180 frames here.
    frames(static_cast<int>(std::lround(seconds * 30.0f)));
    const float covered = w.turnAngle() / to;
    // sqrt(0.75) is about 0.866, the value of sqrt(1 - (1 - x)^2) at x = 0.5. A wheel turning at
    // constant speed would be at 0.5.
    EXPECT_NEAR(covered, std::sqrt(0.75f), 0.01f);
    // The half still to go is at most 4.5 s, so five seconds finish it.
    frames(60 * 5);
    EXPECT_FALSE(w.turning());
    EXPECT_FLOAT_EQ(w.turnAngle(), to);
    EXPECT_FALSE(w.Bulbanimation->playing());
    // Looks the prize up by where the wheel came to rest, so the sector on show and the reward
    // given cannot drift apart.
    EXPECT_EQ(WheelPrizes::table()[static_cast<size_t>(WheelPrizes::sectorAt(to))].RewardName, w.RewardName);
    EXPECT_EQ(object("SpinWheel/Card/dialogueBox/Card/rewardText")->GetComponent<engine::Text>()->text, w.RewardName);
    // The test does not fix the draw, so the check follows the prize: coins land in the balance
    // that SetUp put to 0, the rest in a count of their own.
    if (w.rewardType == "Coins")
        EXPECT_EQ(pref("myCoin"), w.reward);
    else
        EXPECT_EQ(WheelPrizes::count(w.rewardType), w.reward);
}

// Moving the clock back never brings the next spin nearer; an unreadable time restarts the wait.
TEST_F(WheelTest, AClockSetBackOrAnUnreadableTimeRestartsTheWaitFromNow) {
    // Marks the free first spin as already given, so that opening the wheel does not grant one.
    PlayerPrefs::SetInt("FirstSpin", 1);
    struct Case {
        std::string stored;
        const char* level;
    };
    // A stored time three hours ahead is what a clock set back leaves behind, and logs one
    // warning; text that is no time logs one error.
    for (const Case& c : {Case{WallClock::format(clock.t + 3 * 3600), "warning"}, Case{"31/31/31 nonsense", "error"}}) {
        PlayerPrefs::SetString("PlayTime", c.stored);
        // Must exist before open(), because the message is logged while the wheel opens.
        LogCapture log("bonus");
        open();
        EXPECT_EQ(log.at(c.level).size(), 1u) << c.stored;
        EXPECT_EQ(PlayerPrefs::GetString("PlayTime"), WallClock::format(clock.t)) << c.stored;
        EXPECT_FALSE(ready()) << c.stored;
        minutesPass(19);
        EXPECT_FALSE(ready()) << c.stored;
        minutesPass(1);
        EXPECT_TRUE(ready()) << c.stored;
        pressBack();
        EXPECT_EQ(SpinningWheelController::instance, nullptr);
    }
}

TEST_F(WheelTest, AStoredSpinAlsoRestartsTheWaitAndAVideoEarnsAnother) {
    PlayerPrefs::SetInt("FirstSpin", 1);
    PlayerPrefs::SetInt("U_FreeSpins", 2);
    SpinningWheelController& w = open();
    EXPECT_EQ(spinsShown(), "2");
    spinToTheEnd(w);
    // Spending one of two stored spins restarts the wait even though another spin is left.
    EXPECT_EQ(PlayerPrefs::GetString("PlayTime"), WallClock::format(clock.t));
    EXPECT_EQ(GameConstantsSpin::GetSpinners(), 1);
    spinToTheEnd(w);
    EXPECT_FALSE(ready());

    ASSERT_TRUE(click("SpinWheel/Card/watchAdbtn"));
    EXPECT_EQ(mm->REWARDSTATE, MenuManger::REWARD::FREESPIN);
    // Delivers the reward directly, as if the video had been watched to its end.
    PluginCallBacksManager::instance->GaveReward();
    frames(1);
    EXPECT_EQ(GameConstantsSpin::GetSpinners(), 1);
    EXPECT_TRUE(ready());
}

TEST_F(WheelTest, SpinningWhileLockedOnlyLightsTheRim) {
    PlayerPrefs::SetInt("FirstSpin", 1);
    PlayerPrefs::SetString("PlayTime", WallClock::format(clock.t - 60));
    SpinningWheelController& w = open();
    EXPECT_FALSE(ready());
    // Called directly, because the spin button is not on offer while the wheel is locked.
    w.Spin();
    EXPECT_TRUE(w.Bulbanimation->playing());
    EXPECT_FALSE(w.turning());
    // A refused spin must not touch the stored time, or each try would lengthen the wait.
    EXPECT_EQ(PlayerPrefs::GetString("PlayTime"), WallClock::format(clock.t - 60));
}
