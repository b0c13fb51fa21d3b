// The reward routes asked for during and at the end of a match, through the real match scene:
// the last chance, the doubled win coins, the doubled score and the loft refill. A granted video
// pays once and hands back to the screen that asked; a closed one pays nothing.
#include "../support/MatchSceneFixture.h"
#include "ScriptedAds.h"
#include "engine/core/TimeScale.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/core/GameConstants.h"
#include "game/match/Loft.h"

#include <functional>

using engine::PlayerPrefs;
using GM = MenuManger::GAMEMODE;
using R = MenuManger::REWARD;
using S = MenuManger::MenuState;

namespace {
struct MatchRoute {
    const char* name;
    R reward;
    GM mode;
    std::function<void(MenuManger&, GameManager&)> setUp; // the situation that offers the video
    std::function<void(MenuManger&)> ask; // the offering screen's watch operation
    std::function<int32_t()> paid; // the figure the reward moves
    int32_t pays;
    S backTo; // the screen play returns to once the reward is paid
};

const MatchRoute kRoutes[] = {
    {"LASTCHANCE", R::LASTCHANCE, GM::LEVELS_BAT,
     [](MenuManger& mm, GameManager& gm) {
         gm.wiketno = 3;
         gm.overno = 5;
         gm.isGameRunning = false;
         mm.haslastChance = true;
         mm.changeState(S::LASTCHANCE);
     },
     [](MenuManger& mm) { mm.LastChancePanel->SendMessage("watchAd"); },
     // one wicket and one over given back
     [] { return -(GameManager::instance->wiketno * 10 + GameManager::instance->overno); }, 11, S::HUD},
    {"DOUBLEREWARD", R::DOUBLEREWARD, GM::TOURNAMENT, [](MenuManger& mm, GameManager&) { mm.changeState(S::WIN); },
     [](MenuManger& mm) { mm.WinPanel->SendMessage("WatchAd"); }, [] { return PlayerPrefs::GetInt("myCoin"); }, 20,
     S::WIN},
    {"X2SCORE", R::X2SCORE, GM::BOWLING,
     [](MenuManger& mm, GameManager& gm) {
         gm.score = 37;
         mm.changeState(S::BEAT);
         GameConstants::saveBest(37);
     },
     [](MenuManger& mm) { mm.beatPanel->SendMessage("WatchAd"); }, [] { return GameConstants::getBest(); }, 37,
     S::BEAT},
    {"LOFT", R::LOFT, GM::OFF,
     [](MenuManger& mm, GameManager&) {
         GameConstants::SaveLoftCounter(0);
         mm.loftButton->GetComponent<Loft>()->PresedLoftButton(); // no loft left: the offer opens
     },
     [](MenuManger& mm) { mm.loftButton->GetComponent<Loft>()->WatchAd(); },
     [] { return GameConstants::GetLoftCounter(); }, 1, S::HUD},
};

class MatchRewardRoutesTest : public MatchSceneTest {
protected:
    ScriptedAds* ads = nullptr;
    void SetUp() override {
        MatchSceneTest::SetUp();
        auto a = std::make_unique<ScriptedAds>();
        ads = a.get();
        engine::Services::setAds(std::move(a));
    }
    // Sets the route's situation up and asks for its video; the video is showing on return.
    MenuManger& askFor(const MatchRoute& r) {
        loadMatch(r.mode);
        MenuManger& mm = *MenuManger::instancee;
        r.setUp(mm, *GameManager::instance);
        frames(90); // the screen's own game-over ad comes and is closed as a player would
        ads->closeAny();
        frames(2);
        r.ask(mm);
        EXPECT_EQ(mm.REWARDSTATE, r.reward);
        EXPECT_TRUE(ads->shown.has_value());
        return mm;
    }
};
} // namespace

TEST_F(MatchRewardRoutesTest, AGrantedVideoPaysOnceAndHandsBack) {
    for (const MatchRoute& r : kRoutes) {
        SCOPED_TRACE(r.name);
        SetUp();
        MenuManger& mm = askFor(r);
        const int32_t before = r.paid();
        ads->finish(true);
        frames(150); // past the umpire's signal before the last chance resumes play
        EXPECT_EQ(r.paid() - before, r.pays);
        EXPECT_EQ(mm.state, r.backTo);
        EXPECT_EQ(PluginCallBacksManager::paidByRoute[MenuManger::name(r.reward)], 1);
        EXPECT_FLOAT_EQ(engine::TimeScale::effective(), 1.0f) << "the game clock runs again";
        if (r.backTo == S::HUD) {
            EXPECT_TRUE(GameManager::instance->isGameRunning);
        }
        // A second close of the same video (no new grant) pays nothing more.
        ads->shown = engine::AdFormat::Rewarded;
        ads->finish(false);
        frames(2);
        EXPECT_EQ(r.paid() - before, r.pays);
        TearDown();
    }
}

TEST_F(MatchRewardRoutesTest, AClosedVideoPaysNothing) {
    for (const MatchRoute& r : kRoutes) {
        SCOPED_TRACE(r.name);
        SetUp();
        askFor(r);
        const int32_t before = r.paid();
        ads->finish(false);
        frames(150);
        EXPECT_EQ(r.paid(), before);
        EXPECT_TRUE(PluginCallBacksManager::paidByRoute.empty());
        TearDown();
    }
}
