/*
 * Checks the director of the cut scenes: the opening sequence, the scenes that score a ball, and
 * the celebrations that lead to a result panel. A test enters a scene with changeState() and lets
 * it run on its timers, calls skip() or taps the skip control, then looks at the director, the
 * menu, the score and the banner together. The order within a scoring scene matters: the side's
 * total rises as the scene starts, while the striker's runs and the ball count follow as it ends.
 */
#include "CutScenesFixture.h"
#include "game/presentation/InGameSplash.h"

#include <functional>
#include <tuple>

using CS = CutManager::CutState;
using ES = EffectControll::EffectState;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
class CutManagerTest : public CutScenesTest {
protected:
    // The scenes the director passes through, one entry per change seen between frames, until it
    // is idle again (or `seconds` have gone by); `onScene` looks at each scene as it plays.
    std::vector<CS> runUntilIdle(float seconds, const std::function<void(CS)>& onScene = {}) {
        // The current state is recorded before a frame runs, so the caller must already have
        // entered the first scene.
        std::vector<CS> seen{cm->state};
        if (onScene) onScene(cm->state);
        // Time is counted at 60 frames a second, so a limit of 30 seconds allows 1800 frames.
        // Reaching the limit is not an error here: the caller sees it because the last entry is
        // not OFF.
        for (int i = 0; i < static_cast<int>(seconds * 60) && cm->state != CS::OFF; ++i) {
            frames(1);
            // States are sampled once a frame, so one entered and left within the same frame is
            // not listed.
            if (cm->state == seen.back()) continue;
            seen.push_back(cm->state);
            // OFF is listed but not handed to the callback, since no scene is playing then.
            if (onScene && cm->state != CS::OFF) onScene(cm->state);
        }
        return seen;
    }
    // Covers the four scenes of the opening. Another state gives nullptr, so it must be added here
    // before runUntilIdle's callback can check its camera.
    engine::GameObject* sceneOf(CS s) const {
        switch (s) {
        case CS::ENTRACE: return cm->enterance;
        case CS::BATENTRACE: return cm->batEntrace;
        case CS::VSSHOW: return cm->VSshow;
        case CS::WALKIN: return cm->WalkIn;
        default: return nullptr;
        }
    }
};
} // namespace

TEST_F(CutManagerTest, TheOpeningRunsSceneBySceneEachOnItsOwnCameraThenStartsPlay) {
    struct Case {
        const char* name;
        int titurial;
        int splash;
        ES banner;
    };
    // A stored "Titurial" of 1 leads to splash code -1 with the START banner, and 0 leads to -3
    // with no banner.
    for (const Case& c : {Case{"normal match", 1, -1, ES::START}, Case{"tutorial match", 0, -3, ES::OFF}}) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::SetInt("Titurial", c.titurial);
        // The banner is switched off first, so the START left by the normal match cannot leak into
        // the tutorial case, which expects OFF.
        fx->changeEffectState(ES::OFF);
        mm->mode = GM::TOURNAMENT;
        // The counters start at 3 each, so the zero sum below shows that entering the opening
        // reset them.
        mm->mscore = mm->mfour = mm->msix = 3;
        cm->changeState(CS::ENTRACE);
        EXPECT_EQ(mm->mscore + mm->mfour + mm->msix, 0);
        EXPECT_TRUE(shown(cm->CutCanvas));

        // Each scene is what the screen shows; the VS screen carries the skip caption over from
        // the warm-up that passes straight on.
        const std::vector<CS> seen = runUntilIdle(60.0f, [&](CS s) {
            SCOPED_TRACE(static_cast<int>(s));
            EXPECT_TRUE(filmedBy(sceneOf(s)));
            if (s == CS::VSSHOW) {
                EXPECT_TRUE(shown(cm->VS));
                EXPECT_TRUE(shown(&cm->cheerLeaderSkip->gameObject()));
                EXPECT_TRUE(shown(engine::GameObject::Find("SkipCaptionPlate"))) << "the caption's dark plate";
            }
        });
        EXPECT_EQ(seen, (std::vector<CS>{CS::ENTRACE, CS::BATENTRACE, CS::VSSHOW, CS::WALKIN, CS::OFF}));
        EXPECT_EQ(splashCode(gm->flow.outcome()), c.splash);
        EXPECT_EQ(mm->state, MS::SPLASH);
        EXPECT_EQ(fx->effectState, c.banner);
        EXPECT_FALSE(shown(cm->CutCanvas));
        EXPECT_FALSE(shown(&cm->cheerLeaderSkip->gameObject()));
        EXPECT_FALSE(shown(engine::GameObject::Find("SkipCaptionPlate")));
        frames(150); // the splash hands over to play
    }
}

TEST_F(CutManagerTest, InNetPracticeTheOpeningCollapsesAndPlayStartsAtOnce) {
    mm->mode = GM::NETPRACTICE;
    // The outcome is set to code 99 beforehand, so the -1 read below must have been written on the
    // way through the opening.
    gm->flow.ended(outcomeOfCode(99));
    cm->changeState(CS::ENTRACE);
    // No frame has run yet: the whole chain of scenes has to finish inside the changeState call.
    EXPECT_EQ(cm->state, CS::OFF);
    EXPECT_EQ(mm->state, MS::HUD);
    EXPECT_EQ(splashCode(gm->flow.outcome()), -1) << "startMatch prepared the first delivery";
    EXPECT_EQ(fx->effectState, ES::OFF);
    for (engine::GameObject* o : {cm->CutCanvas, cm->enterance, cm->batEntrace, cm->VSshow, cm->WalkIn, cm->VS})
        EXPECT_FALSE(shown(o)) << o->name;
    EXPECT_FALSE(shown(&cm->cheerLeaderSkip->gameObject()));
}

TEST_F(CutManagerTest, ScoringScenesAddTheRunsWhenTheyStartAndReportTheBallWhenTheyEnd) {
    struct Case {
        CS scene;
        int runs; // to the side's total as the scene starts
        int striker; // to the striker as it ends
        ES banner; // while it plays
    };
    // Runs and striker agree in each row. The last two scenes score nothing but still use up a
    // ball, and only the two worth 2 runs carry a banner.
    const std::vector<Case> cases = {
        {CS::BOWLERDISSIX, 6, 6, ES::OFF}, {CS::BOWLERDISFOUR, 4, 4, ES::OFF}, {CS::CHERR4, 4, 4, ES::OFF},
        {CS::CHERR6, 6, 6, ES::OFF},       {CS::FIELDERONE, 2, 2, ES::TWO},    {CS::RUNNER, 2, 2, ES::TWO},
        {CS::HANDSHAKE, 0, 0, ES::OFF},    {CS::PLAYERSWEAT, 0, 0, ES::OFF},
    };
    mm->mode = GM::TOURNAMENT;
    gm->target = 1000; // no scene here wins the match
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        // The previous case ended on the splash, so the menu goes back to the HUD before the next
        // one.
        mm->changeState(MS::HUD);
        // Over and ball are folded into one count, so the end of an over still reads as one more
        // ball: 1.5 is 5 + 6 = 11 and 2.0 is 12.
        const int score = gm->score, striker = strikerRuns(), balls = gm->ballno + 6 * gm->overno;
        cm->changeState(c.scene);
        EXPECT_EQ(cm->state, c.scene);
        // The total is checked here and again after the skip. For a six it rises by 6 now and must
        // not move later, when the striker gets his 6.
        EXPECT_EQ(gm->score, score + c.runs);
        EXPECT_EQ(fx->effectState, c.banner);
        cm->skip();
        EXPECT_EQ(cm->state, CS::OFF);
        EXPECT_EQ(strikerRuns(), striker + c.striker);
        EXPECT_EQ(gm->score, score + c.runs) << "the ball's report adds no runs of its own";
        EXPECT_EQ(gm->ballno + 6 * gm->overno, balls + 1) << "the splash counted the ball";
        EXPECT_EQ(fx->effectState, ES::OFF);
        frames(1);
    }
}

TEST_F(CutManagerTest, ASkipTapEndsTheSceneOnceAndItsTimerNeverFiresLater) {
    mm->mode = GM::TOURNAMENT;
    cm->changeState(CS::HANDSHAKE);
    const int balls = gm->ballno;
    ASSERT_TRUE(click("CutScenes/CutCanvas/Skip"));
    EXPECT_EQ(gm->ballno, balls + 1);
    // A scene that only ends by a tap: a leftover timer of the hand-shake would end it.
    cm->changeState(CS::CHERR4);
    const int striker = strikerRuns();
    // Six hundred frames are ten seconds of play, time for a leftover timer to run out.
    frames(600);
    EXPECT_EQ(cm->state, CS::CHERR4);
    EXPECT_EQ(strikerRuns(), striker);
    // The count still holds only the hand-shake's ball, because the CHERR4 scene has not ended.
    EXPECT_EQ(gm->ballno, balls + 1);
}

TEST_F(CutManagerTest, TheClosingCelebrationOpensTheResultOfTheMode) {
    struct Case {
        CS scene;
        GM mode;
        GM higherMode;
        int progress; // "TournamentProgress"
        MS result;
        // A pointer to a member of MenuManger, so the table can name the panel to check and the
        // loop can read it with mm->*c.panel.
        engine::GameObject* MenuManger::*panel;
    };
    // Who is celebrating decides the result: the batsmen's scene is a win when the player bats and
    // a last chance when he bowls, and the bowlers' scene is the reverse. The trophy needs the
    // batsmen's scene, IPL as the higher mode and a progress of 2. Progress 1 gives the plain win,
    // and so does the bowlers' scene at progress 2.
    const std::vector<Case> cases = {
        {CS::BATMANCELB, GM::TOURNAMENT, GM::OFF, 0, MS::WIN, &MenuManger::WinPanel},
        {CS::BATMANCELB, GM::BOWLING, GM::OFF, 0, MS::LASTCHANCE, &MenuManger::LastChancePanel},
        {CS::BATMANCELB, GM::LEVELS_BALL, GM::WORLDCUP, 0, MS::LASTCHANCE, &MenuManger::LastChancePanel},
        {CS::BATMANCELB, GM::LEVELS_BAT, GM::IPL, 1, MS::WIN, &MenuManger::WinPanel},
        {CS::BATMANCELB, GM::LEVELS_BAT, GM::IPL, 2, MS::IPLTROPHY, &MenuManger::IPLTrophy},
        {CS::BOWLERCELBWIN, GM::TOURNAMENT, GM::OFF, 0, MS::LASTCHANCE, &MenuManger::LastChancePanel},
        {CS::BOWLERCELBWIN, GM::LEVELS_BALL, GM::OFF, 0, MS::WIN, &MenuManger::WinPanel},
        {CS::BOWLERCELBWIN, GM::BOWLING, GM::IPL, 2, MS::WIN, &MenuManger::WinPanel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.scene)) + " in " + MenuManger::name(c.mode));
        mm->mode = c.mode;
        mm->higherMode = c.higherMode;
        // Stored anew for each case, because the trophy case moves ModeCounter from 3 to 4 and
        // Mode4 from 0 to 1, which would upset the cases after it.
        setPrefs({{"TournamentProgress", c.progress}, {"ModeCounter", 3}, {"Mode4", 0}});
        mm->changeState(MS::HUD);
        gm->isGameRunning = false;
        cm->changeState(c.scene);
        EXPECT_TRUE(shown(c.scene == CS::BATMANCELB ? cm->batmancel : cm->bowlerCelb));
        cm->skip();
        EXPECT_TRUE(shown(mm->*c.panel));
        if (c.result != MS::IPLTROPHY) { // the trophy panel leaves the state as it was
            EXPECT_EQ(mm->state, c.result);
        }
        const bool trophy = c.result == MS::IPLTROPHY;
        EXPECT_EQ(pref("ModeCounter"), trophy ? 4 : 3);
        EXPECT_EQ(pref("Mode4"), trophy ? 1 : 0);
    }
}

TEST_F(CutManagerTest, AWicketShowsTheOutCardUnlessTheMatchIsAlreadyDecided) {
    mm->mode = GM::TOURNAMENT;
    // currenti selects the batting entry the out card describes, so the sample name and figures go
    // into that same entry 2.
    gm->currenti = 2;
    entry(2).name = "R. Sample";
    entry(2).score = 23;
    entry(2).nOfballs = 17;
    cm->changeState(CS::BOWLERCELB);
    cm->skip();
    EXPECT_EQ(cm->state, CS::BATOUT);
    EXPECT_TRUE(shown(cm->oldDetail));
    EXPECT_EQ(cm->oldDetail->transform().GetChild(1)->gameObject().GetComponent<engine::Text>()->text, "R. Sample");
    // The card writes runs with balls faced in brackets, so 23 off 17 reads 23(17).
    EXPECT_EQ(cm->oldDetail->transform().GetChild(2)->gameObject().GetComponent<engine::Text>()->text, "23(17)");

    // With the match no longer running, ending the same scene goes straight to OFF and skips the
    // out card.
    gm->isGameRunning = false;
    cm->changeState(CS::BOWLERCELB);
    cm->skip();
    EXPECT_EQ(cm->state, CS::OFF);
    EXPECT_FALSE(shown(cm->batout));
}

// After a wicket the splash names the batsman walking in, also when the over changed ends with
// the wicket and the strike now lies with the batsman already in.
TEST_F(CutManagerTest, TheNextBatsmanSplashNamesTheNewcomer) {
    mm->mode = GM::TOURNAMENT;
    entry(1).name = "Already In";
    entry(2).name = "Walking In";
    auto* splash = mm->SplashPanel->GetComponent<InGameSplash>();
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->name, nullptr);
    // Entry 2 is the newcomer throughout. The four rows put him in either player slot with current
    // at 0 and at 1, so a splash that simply followed the strike would name the wrong man in some
    // of them.
    for (const auto& [first, second, current] : {std::tuple{2, 1, 0}, {2, 1, 1}, {1, 2, 0}, {1, 2, 1}}) {
        gm->player1index = first;
        gm->player2index = second;
        gm->current = current;
        // The text is emptied each time, or the right name from the row before would hide a splash
        // that wrote nothing.
        splash->name->text.clear();
        cm->changeState(CS::BATIN);
        cm->skip();
        EXPECT_EQ(splash->name->text, "Walking In") << first << "/" << second << " strike " << current;
    }
}

TEST_F(CutManagerTest, SkipFunctionScoresABoundaryWithoutShowingTheCheerleaders) {
    mm->mode = GM::TOURNAMENT;
    // Argument 11 stands for a four and 12 for a six.
    for (const auto& [temp, runs] : {std::pair{11, 4}, std::pair{12, 6}}) {
        SCOPED_TRACE(temp);
        mm->changeState(MS::HUD);
        const int score = gm->score, striker = strikerRuns();
        cm->SkipFunction(temp);
        EXPECT_EQ(gm->score, score + runs);
        // Side and striker are both credited within this one call, where a played scene splits the
        // two between its start and its end.
        EXPECT_EQ(strikerRuns(), striker + runs);
        EXPECT_EQ(cm->state, CS::OFF);
        EXPECT_FALSE(shown(cm->cheerleader));
        EXPECT_EQ(mm->state, MS::SPLASH);
        frames(1);
    }
}

TEST_F(CutManagerTest, TheRunnersEndTheirSceneAfterTheirSecondEnd) {
    mm->mode = GM::TOURNAMENT;
    for (int scene = 0; scene < 2; ++scene) { // a second showing starts them from where they stand
        SCOPED_TRACE(scene);
        mm->changeState(MS::HUD);
        const int striker = strikerRuns();
        cm->changeState(CS::RUNNER);
        EXPECT_TRUE(filmedBy(cm->Runners));
        // Nothing is skipped here: the runners themselves must bring the scene to its end within
        // 30 seconds.
        EXPECT_EQ(runUntilIdle(30.0f).back(), CS::OFF);
        EXPECT_EQ(strikerRuns(), striker + 2);
        frames(1);
    }
}
