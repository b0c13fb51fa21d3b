// The loading overlay a screen shows while its rewarded video loads: a loaded video plays, a
// failed load or ten seconds of silence become the no-video dialog, and the overlay goes away
// after its first answer, ignoring any later one.
#include "../menu/MenuScreenFixture.h"
#include "ScriptedAds.h"
#include "game/ads/AdController.h"
#include "game/customisation/NoAvailableAd.h"
#include "game/customisation/RewardLoadingMenuListiner.h"

using engine::AdFormat;
using engine::GameObject;

namespace {
class RewardLoadingTest : public MenuScreenTest {
protected:
    ScriptedAds* ads = nullptr;
    void SetUp() override {
        MenuScreenTest::SetUp();
        auto a = std::make_unique<ScriptedAds>();
        ads = a.get();
        engine::Services::setAds(std::move(a));
        loadMenu();
        GameObject::Create("RewardLoading")->AddComponent<RewardLoadingMenuListiner>();
        frames(1);
    }
    static bool overlayUp() { return GameObject::Find("RewardLoading") != nullptr; }
    static bool noVideoDialogUp() { return GameObject::Find("NoVideoDialog") != nullptr; }
};
} // namespace

TEST_F(RewardLoadingTest, ALoadedVideoPlaysAndALaterFailureIsIgnored) {
    AdController::instance->onAdLoaded(AdFormat::Rewarded);
    EXPECT_EQ(ads->shown, AdFormat::Rewarded);
    EXPECT_TRUE(overlayUp()); // it lingers half a second
    AdController::instance->onAdLoadFailed(AdFormat::Rewarded, 204);
    frames(40);
    EXPECT_FALSE(overlayUp());
    EXPECT_FALSE(noVideoDialogUp());
    EXPECT_EQ(ads->shows, 1);
}

TEST_F(RewardLoadingTest, AFailedLoadOrTenSilentSecondsShowTheNoVideoDialog) {
    AdController::instance->onAdLoadFailed(AdFormat::Rewarded, 204);
    EXPECT_TRUE(noVideoDialogUp());
    frames(40);
    EXPECT_FALSE(overlayUp());

    GameObject::Destroy(GameObject::Find("NoVideoDialog"));
    GameObject::Create("RewardLoading")->AddComponent<RewardLoadingMenuListiner>();
    frames(9 * 60);
    EXPECT_TRUE(overlayUp());
    EXPECT_FALSE(noVideoDialogUp());
    frames(70);
    EXPECT_FALSE(overlayUp());
    EXPECT_TRUE(noVideoDialogUp());
    EXPECT_FALSE(ads->shown.has_value());
}

// The bot finds the dialog through this every frame instead of searching the objects by name.
TEST_F(RewardLoadingTest, TheDialogOnTheScreenIsKnownUntilItClosesAndALaterOneIsKnownAgain) {
    EXPECT_EQ(NoAvailableAd::shown, nullptr);
    for (int round = 0; round < 2; ++round) {
        if (round > 0) GameObject::Create("RewardLoading")->AddComponent<RewardLoadingMenuListiner>();
        frames(1);
        AdController::instance->onAdLoadFailed(AdFormat::Rewarded, 204);
        ASSERT_NE(NoAvailableAd::shown, nullptr) << "round " << round;
        EXPECT_EQ(&NoAvailableAd::shown->gameObject(), GameObject::Find("NoVideoDialog"));
        NoAvailableAd::shown->close();
        EXPECT_EQ(NoAvailableAd::shown, nullptr);
        frames(40);
        EXPECT_FALSE(noVideoDialogUp());
    }
}
