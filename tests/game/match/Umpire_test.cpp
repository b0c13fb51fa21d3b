/*
 * Checks what the umpire sets off with a signal and what happens when the signal ends.
 * playAnimation() drives his animator, the banner, the HUD and the boundary count; reset() returns
 * him to idle and, while the umpire camera is up, passes the ball's result on to the score or to a
 * cut scene. The fixture wires a banner controller, a HUD and a cut manager into the match so that
 * these effects can be read back. The rows of a table share those objects, so each row first puts
 * back the values it depends on.
 */
#include "../scenes/MatchFiguresFixture.h"
#include "game/presentation/EffectControll.h"
#include "game/presentation/ScoreBoardMenu.h"

#include <string>

using Signal = Umpire::AnimState;
using Banner = EffectControll::EffectState;
using Cut = CutManager::CutState;

namespace {

class UmpireTest : public MatchFiguresTest {
protected:
    void SetUp() override {
        MatchFiguresTest::SetUp();
        umpire = gm->UmpireScript;
        animator = figures.umpire->GetComponent<engine::Animator>();
        banners = quiet<EffectControll>("EffectControll");
        gm->effectControll = banners;
        hud = quiet<HudManager>("HudManager");
        // The tests read and switch this object directly, so it has to exist before the first
        // signal.
        hud->fullHud = engine::GameObject::Create("fullHud");
        cuts = quiet<CutManager>("CutManager");
    }
    Umpire* umpire = nullptr;
    engine::Animator* animator = nullptr;
    EffectControll* banners = nullptr;
    HudManager* hud = nullptr;
    CutManager* cuts = nullptr;
};

} // namespace

// The blend values do not follow the order of the runs: a six is 2 and a four is 3. The no-ball is
// the odd one out, since it shows no banner, keeps the HUD, raises the umpire camera and leaves
// the state idle although the action flag is set.
TEST_F(UmpireTest, EachSignalHasItsBlendAndBannerAndOnlyBoundariesAreCounted) {
    struct Case {
        Signal signal;
        float blend;
        Banner banner;
        int boundaries;
        bool hudStays;
        Signal stateAfter;
    };
    const Case cases[] = {
        {Signal::outt, 0, Banner::OUT, 0, false, Signal::outt},
        {Signal::wide, 1, Banner::WIDE, 0, false, Signal::wide},
        {Signal::four, 3, Banner::FOUR, 1, true, Signal::four},
        {Signal::six, 2, Banner::SIX, 1, true, Signal::six},
        {Signal::noball, 4, Banner::OFF, 0, true, Signal::idle},
    };
    gm->flow.ended(outcomeOfCode(-1)); // nothing for the end of a signal to hand on
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.signal));
        // Starting from 2 and not 0 tells an added boundary from a count that was overwritten: a
        // four must give 3, a wide must leave 2.
        GameConstants::boundaryCount = 2;
        hud->fullHud->SetActive(true);
        gm->UmpireCam->SetActive(false);
        banners->changeEffectState(Banner::OFF);

        umpire->playAnimation(static_cast<int>(c.signal));
        EXPECT_FLOAT_EQ(animator->GetFloat("Blend"), c.blend);
        EXPECT_TRUE(animator->GetBool("action"));
        EXPECT_EQ(banners->effectState, c.banner);
        EXPECT_EQ(GameConstants::boundaryCount, 2 + c.boundaries);
        EXPECT_EQ(hud->fullHud->activeSelf(), c.hudStays);
        EXPECT_EQ(umpire->state, c.stateAfter);
        if (c.signal == Signal::noball) {
            EXPECT_TRUE(gm->UmpireCam->activeSelf());
        }

        umpire->reset(); // the umpire camera is down unless the no-ball raised it: no hand-off
        gm->UmpireCam->SetActive(false);
        umpire->reset();
        EXPECT_EQ(umpire->state, Signal::idle);
        EXPECT_FALSE(animator->GetBool("action"));
        EXPECT_EQ(banners->effectState, Banner::OFF);
    }
}

TEST_F(UmpireTest, AnOutWithTheStrikerOnNoughtIsADuck) {
    MenuManger* mm = quiet<MenuManger>("MenuManger");
    mm->ScoreBoardPanel = engine::GameObject::Create("ScoreBoardPanel");
    auto* card = mm->ScoreBoardPanel->AddComponent<ScoreBoardMenu>();
    // The umpire looks up the striker's scorecard entry by this index, so it must match the entry
    // filled in below. With 0 runs there the banner is the duck, with 12 the plain out.
    gm->currenti = 3;
    for (int runs : {0, 12}) {
        SCOPED_TRACE(runs);
        card->entries[3].score = runs;
        umpire->playAnimation(static_cast<int>(Signal::outt));
        EXPECT_EQ(banners->effectState, runs == 0 ? Banner::OUTWITHDUCK : Banner::OUT);
        umpire->reset();
    }
}

// The end of the signal hands the ball's result on by its splash code, once the umpire camera
// shows him.
TEST_F(UmpireTest, TheEndOfTheSignalHandsTheResultToTheScore) {
    // The striker starts each row on 7. Without the cheerleaders a four gives 11 and a six 13 at
    // once; with them the cut scene starts and the score is still 7 when reset() returns. The wide
    // shows 8, the out shows 0, and with the umpire camera down nothing is handed on, so 7 stays.
    struct Case {
        std::string name;
        int showScore;
        bool cheerleadersUnlocked, cameraUp;
        Cut cutAfter;
        int strikerRuns; // from 7
    };
    const Case cases[] = {
        {"wide", 3, true, true, Cut::OFF, 8},
        {"four with the cheerleaders", 4, true, true, Cut::CHERR4, 7},
        {"four before the tutorial is done", 4, false, true, Cut::OFF, 11},
        {"six with the cheerleaders", 6, true, true, Cut::CHERR6, 7},
        {"six before the tutorial is done", 6, false, true, Cut::OFF, 13},
        {"out", 0, true, true, Cut::BOWLERCELB, 0},
        {"no umpire camera", 4, false, false, Cut::OFF, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameConstants::setTutorialManager(c.cheerleadersUnlocked ? 1 : 0);
        // Clears the cut and the pending calls of the previous row, so that the state checked
        // below comes from this row alone.
        cuts->closeAllCUt();
        cuts->CancelInvoke();
        gm->current = 0; // a single swaps the strike
        gm->player1score = 7;
        gm->flow.ended(outcomeOfCode(c.showScore));
        gm->UmpireCam->SetActive(c.cameraUp);
        hud->fullHud->SetActive(false);

        umpire->reset();
        EXPECT_FALSE(gm->UmpireCam->activeSelf());
        EXPECT_EQ(cuts->state, c.cutAfter);
        EXPECT_EQ(gm->player1score, c.strikerRuns);
        if (c.showScore == 3) {
            // The HUD was switched off before reset(), so finding it on shows that the wide itself
            // brought it back.
            EXPECT_TRUE(hud->fullHud->activeSelf());
        }
    }
}
