#include "../support/MatchSceneFixture.h"
#include "engine/core/Scheduler.h"
#include "game/match/Bowler.h"
#include "game/menu/ExitPanelListiner.h"

using MS = MenuManger::MenuState;

namespace {
class ExitPanelInMatchTest : public MatchSceneTest {
protected:
    static bool countdownRunning(const GameManager& gm) {
        return engine::World::get().scheduler().isRunning(gm.machineSystem);
    }
};
} // namespace

// The leave-match question reaches the match's own bowler: opening it stops the start lights,
// "no" starts them again, and only a countdown the question interrupted.
TEST_F(ExitPanelInMatchTest, TheQuestionHoldsAndResumesTheBowlersStartLights) {
    GameManager& gm = loadMatch(MenuManger::GAMEMODE::OFF);
    MenuManger& mm = *MenuManger::instancee;
    auto* exit = mm.ExitPanel->GetComponent<ExitPanelListiner>();
    ASSERT_NE(exit, nullptr);

    for (bool lightsOn : {true, false}) {
        SCOPED_TRACE(lightsOn ? "during the lights" : "without lights");
        if (lightsOn) gm.BowlerScript->startco();
        frames(30);
        ASSERT_EQ(countdownRunning(gm), lightsOn);
        mm.changeState(MS::EXIT);
        EXPECT_FALSE(countdownRunning(gm));
        EXPECT_EQ(engine::Time::timeScale, 0.0f);
        exit->no();
        EXPECT_EQ(countdownRunning(gm), lightsOn);
        EXPECT_EQ(mm.state, MS::HUD);
        gm.BowlerScript->stopco();
    }
}
