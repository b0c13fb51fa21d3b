// Every reward route through the real menu scene: the screen asks, the network plays the video,
// the router pays. A granted video pays once and hands back; a closed one pays nothing; with no
// video to serve the no-video dialog shows and nothing is paid.
#include "../menu/MenuScreenFixture.h"
#include "ScriptedAds.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/customisation/RewardedAdCounter.h"
#include "game/customisation/RewardedAdCounterForAvatars.h"
#include "game/kits/KitSelection.h"

#include <functional>
#include <optional>

using engine::AdFormat;
using engine::PlayerPrefs;
using R = MenuManger::REWARD;
using S = MenuManger::MenuState;

namespace {
std::function<void()> pressFreeCoins;

void askVideo(MenuManger& mm, R reward) {
    mm.REWARDSTATE = reward;
    AdConstants::currentState = AdConstants::States::OnRewarded;
    AdController::instance->ChangeState();
}

RewardedAdCounter& counter(bool stadiums) {
    auto* c = engine::GameObject::Create(stadiums ? "StadiumCounter" : "KitCounter")->AddComponent<RewardedAdCounter>();
    c->isStadiumsUnlock = stadiums;
    c->isKitsUnlock = !stadiums;
    c->prefName = stadiums ? "StadiumVideos" : "KitVideos";
    c->rewardsIndex = {1};
    return *c;
}

struct Route {
    const char* name;
    R reward;
    std::function<void(MenuManger&)> ask; // the asking screen's watch operation
    std::function<int32_t()> paid; // the stored figure the reward moves
    int32_t pays;
    std::optional<S> backTo; // the screen the reward hands back to, where it moves one
};

const Route kRoutes[] = {
    {"COIN50", R::COIN50,
     [](MenuManger& mm) {
         mm.coinbackstate = S::SETTING;
         askVideo(mm, R::COIN50);
     },
     [] { return PlayerPrefs::GetInt("myCoin"); }, 50, S::SETTING},
    {"FREECOINS", R::FREECOINS,
     [](MenuManger& mm) {
         // the panel's own free-coins button, pressed as a player presses it
         mm.changeState(S::EnoughCoins);
         pressFreeCoins();
     },
     [] { return PlayerPrefs::GetInt("myCoin"); }, 50, std::nullopt},
    {"UNLOCK_ALLBATS", R::UNLOCK_ALLBATS, [](MenuManger& mm) { mm.WatchAdToUnlockAllBats(); },
     [] { return PlayerPrefs::GetInt("TotalUnlockedBats") * 10 + PlayerPrefs::GetInt("Item7"); }, 81, std::nullopt},
    {"ALLSTADIUMS", R::ALLSTADIUMS,
     [](MenuManger& mm) {
         RewardedAdCounter& c = counter(true);
         mm.rewardedAdCounter = &c.gameObject();
         c.WatchRewardedAd();
     },
     [] { return PlayerPrefs::GetInt("STADIUM3") + PlayerPrefs::GetInt("Environment3"); }, 2, std::nullopt},
    {"KITSUNLOCK", R::KITSUNLOCK, [](MenuManger&) { counter(false).WatchRewardedAd(); },
     [] { return PlayerPrefs::GetInt("KIT10"); }, 1, S::KITSELECTION},
    {"KIT", R::KIT,
     [](MenuManger& mm) {
         mm.changeState(S::KITSELECTION);
         mm.kitSelectionPanel->GetComponent<KitSelection>()->WatchRewardedAd(1);
     },
     [] { return PlayerPrefs::GetInt("KitAFGaway") * 10 + PlayerPrefs::GetInt("RewardForKit1"); }, 11, S::KITSELECTION},
    {"UNLOCKLEVEL", R::UNLOCKLEVEL,
     [](MenuManger& mm) {
         // the skip on the card after the current challenge
         mm.changeState(S::CHALLANGE);
         askVideo(mm, R::UNLOCKLEVEL);
     },
     [] { return PlayerPrefs::GetInt("LEVEL2") * 10 + PlayerPrefs::GetInt("CLEVEL", 1); }, 11, S::CHALLANGE},
    {"AVATAR", R::AVATAR,
     [](MenuManger&) {
         auto* a = engine::GameObject::Create("AvatarCounter")->AddComponent<RewardedAdCounterForAvatars>();
         a->rewardsIndex = {3, 1};
         a->avatarOnShow = 1;
         a->WatchRewardedAd();
     },
     [] { return PlayerPrefs::GetInt("Avatar1") * 10 + PlayerPrefs::GetInt("RewardForAvatars1"); }, 11, std::nullopt},
};

class RewardRoutesTest : public MenuScreenTest {
protected:
    ScriptedAds* ads = nullptr;
    void SetUp() override {
        MenuScreenTest::SetUp();
        pressFreeCoins = [this] { ASSERT_TRUE(click("NotEnoughCoinPanel/Card/FreeCoinsButton")); };
        auto a = std::make_unique<ScriptedAds>();
        ads = a.get();
        engine::Services::setAds(std::move(a));
    }
    MenuManger& menuFor(const Route& r) {
        MenuManger& mm = loadMenu();
        r.ask(mm);
        EXPECT_EQ(mm.REWARDSTATE, r.reward) << r.name;
        return mm;
    }
};
} // namespace

TEST_F(RewardRoutesTest, AGrantedVideoPaysOnceAndHandsBack) {
    for (const Route& r : kRoutes) {
        SCOPED_TRACE(r.name);
        SetUp();
        MenuManger& mm = menuFor(r);
        const int32_t before = r.paid();
        ads->finish(true);
        frames(2);
        EXPECT_EQ(r.paid() - before, r.pays);
        if (r.backTo) {
            EXPECT_EQ(mm.state, *r.backTo);
        }
        EXPECT_EQ(PluginCallBacksManager::paidByRoute[MenuManger::name(r.reward)], 1);
        // A second close of the same video (no new grant) pays nothing more.
        ads->shown = AdFormat::Rewarded;
        ads->finish(false);
        EXPECT_EQ(r.paid() - before, r.pays);
        TearDown();
    }
}

TEST_F(RewardRoutesTest, AClosedVideoPaysNothing) {
    for (const Route& r : kRoutes) {
        SCOPED_TRACE(r.name);
        SetUp();
        menuFor(r);
        const int32_t before = r.paid();
        ads->finish(false);
        frames(2);
        EXPECT_EQ(r.paid(), before);
        EXPECT_TRUE(PluginCallBacksManager::paidByRoute.empty());
        TearDown();
    }
}

TEST_F(RewardRoutesTest, NoVideoShowsTheDialogAndPaysNothing) {
    for (const Route& r : kRoutes) {
        SCOPED_TRACE(r.name);
        SetUp();
        ads->fill = false;
        const int32_t before = r.paid();
        menuFor(r);
        frames(2);
        EXPECT_EQ(ads->shows, 0);
        EXPECT_NE(engine::GameObject::Find("NoVideoDialog"), nullptr);
        EXPECT_EQ(r.paid(), before);
        TearDown();
    }
}

// A full-screen ad is not shown again until adDelay seconds of the game clock after its close.
TEST_F(RewardRoutesTest, AdDelayHoldsBetweenFullScreenAdsOnTheGameClock) {
    AdConstants::adDelay = 3;
    MenuManger& mm = loadMenu();
    frames(200); // past the delay that follows the start
    askVideo(mm, R::COIN50);
    ASSERT_EQ(ads->shows, 1);
    ads->finish(true);
    frames(60); // 1 s
    askVideo(mm, R::COIN50);
    EXPECT_EQ(ads->shows, 1) << "shown 1 s after the last close";
    EXPECT_NE(engine::GameObject::Find("NoVideoDialog"), nullptr);
    frames(150); // 3.5 s after the close
    askVideo(mm, R::COIN50);
    EXPECT_EQ(ads->shows, 2);
}
