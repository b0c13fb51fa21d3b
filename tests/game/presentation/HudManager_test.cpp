/*
 * Tests the HUD as a view over the match counters: texts, sliders, panels and buttons for each
 * game mode. The fixture loads the menu, puts a sleeping match controller in the static instance,
 * creates the HUD and switches the menu to its HUD state. Tests write counters straight into the
 * controller, call one HUD operation and read the widgets back. Many of them first set a widget to
 * a value the operation should change, or should leave alone, so that both outcomes can be told
 * apart. Preferences and static instances are shared state, so tests set the ones they depend on.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/core/TimeScale.h"
#include "engine/image/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/TitorialManager.h"

#include <string>

using engine::GameObject;
using engine::PlayerPrefs;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
// The real HUD on the menu canvas, over a match controller that never wakes: the HUD reads its
// counters and calls its operations, nothing else of the match runs.
class HudTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    GameManager* gm = nullptr;
    HudManager* hud = nullptr;
    std::string team; // the player's team as the HUD names it

    void SetUp() override {
        MenuScreenTest::SetUp();
        mm = &loadMenu();
        gm = asleep<GameManager>("GameManager");
        // Set by hand, since the controller's object is switched off and its own start-up does not
        // run. The HUD is created afterwards, with the controller already in place.
        GameManager::instance = gm;
        hud = &HudManager::create();
        mm->changeState(MS::HUD);
        GameConstants::saveMySelectedTeam(4);
        // The expected sentences start with this name, so it has to come from the same index that
        // was just saved as the player's team.
        team = mm->WorldCup[4].name;
    }
    void TearDown() override {
        // The static pointers are cleared before the base class tears down, so that none of them
        // is left pointing at an object from this test.
        GameManager::instance = nullptr;
        HudManager::instance = nullptr;
        CutManager::instance = nullptr;
        TitorialManager::instance = nullptr;
        MenuScreenTest::TearDown();
    }

    // A component whose object stays switched off, so none of its own lifecycle runs.
    template <class T>
    static T* asleep(const char* name) {
        GameObject* o = GameObject::Create(name);
        // Switching off has to come before AddComponent; on an active object the component could
        // start as soon as it is added.
        o->SetActive(false);
        return o->AddComponent<T>();
    }
    // The balls of the current over are not part of this. A test that depends on ballno sets it
    // separately.
    void situation(int target, int score, int maxOver, int overno, int wiketno) {
        gm->target = target, gm->score = score, gm->maxOver = maxOver, gm->overno = overno, gm->wiketno = wiketno;
    }
    // A missing label turns into a readable mismatch in the test output instead of a null
    // dereference.
    static std::string line(const engine::Text* t) { return t ? t->text : "<no text>"; }
    std::string description(int child) const {
        // Child 0 holds the main sentence and child 1 the detail below it, so the two must keep
        // their order in the layout.
        return hud->discriptionObject->transform().GetChild(child)->gameObject().GetComponent<engine::Text>()->text;
    }
    // Fills all three labels with a known text, so a label that still shows it afterwards was not
    // written.
    void setDescriptionTexts(const std::string& s) {
        for (int i = 0; i < 2; ++i)
            hud->discriptionObject->transform().GetChild(i)->gameObject().GetComponent<engine::Text>()->text = s;
        hud->tempText->text = s;
    }
    float timing() const { return hud->batingSlider->GetComponent<engine::Slider>()->value(); }
};
} // namespace

TEST_F(HudTest, FindsEveryObjectOfTheLayout) {
    // The fields have different pointer types, and the cast to const void* lets one list hold them
    // all. EXPECT rather than ASSERT keeps the loop going after a missing object.
    for (const void* field : {(const void*)hud->bowlingSlider,
                              (const void*)hud->batingSlider,
                              (const void*)hud->countryFlag,
                              (const void*)hud->score,
                              (const void*)hud->play1,
                              (const void*)hud->play2,
                              (const void*)hud->target,
                              (const void*)hud->countryname,
                              (const void*)hud->overState,
                              (const void*)hud->highscore,
                              (const void*)hud->myflag,
                              (const void*)hud->enemyflag,
                              (const void*)hud->highScoreObject,
                              (const void*)hud->targetObject,
                              (const void*)hud->discriptionObject,
                              (const void*)hud->chaseObject,
                              (const void*)hud->chaseNeed,
                              (const void*)hud->chaseRate,
                              (const void*)hud->fullHud,
                              (const void*)hud->justbuttonHud,
                              (const void*)hud->loft,
                              (const void*)hud->Manager,
                              (const void*)hud->ObjectiveOK,
                              (const void*)hud->ManagerText,
                              (const void*)hud->hands,
                              (const void*)hud->arrows,
                              (const void*)hud->bar,
                              (const void*)hud->titoral,
                              (const void*)hud->titorialText,
                              (const void*)hud->titorialTextBG,
                              (const void*)hud->titorialStatus,
                              (const void*)hud->Titorialfill,
                              (const void*)hud->pasuebtn,
                              (const void*)hud->pause_,
                              (const void*)hud->more,
                              (const void*)hud->manager_myflag,
                              (const void*)hud->manager_enemyflag,
                              (const void*)hud->manager_text,
                              (const void*)hud->manager_score,
                              (const void*)hud->manager_balls,
                              (const void*)hud->manager_wicket,
                              (const void*)hud->tempText})
        EXPECT_NE(field, nullptr);
    // Both names refer to one object, so switching the HUD's loft button also switches the menu's.
    EXPECT_EQ(hud->loft, mm->loftButton);
    EXPECT_EQ(hud->hands->transform().childCount(), 10);
    EXPECT_EQ(hud->arrows->transform().childCount(), 4);
    EXPECT_FALSE(hud->more->activeSelf());
    // A second HUD in the scene leaves the first in charge.
    EXPECT_EQ(&HudManager::create(), hud);
}

TEST_F(HudTest, MatchTextsUseTheHudFormats) {
    mm->mode = GM::BEAT;
    gm->setHudScore();
    // This mode leaves out the over limit in brackets that the chase further down shows as
    // "4.0(6)".
    EXPECT_EQ(line(hud->overState), "0.0");
    EXPECT_EQ(line(hud->score), "0/0");
    EXPECT_EQ(line(hud->play1), mm->myTeamPlayerNames[0] + " 0(0)");
    // Beat-your-best shows the controller's overs and balls whatever it is handed.
    gm->overno = 3, gm->ballno = 2;
    // The text handed in ends in "(5)", so the expected "3.2" can't be a plain copy of it. It
    // matches the counters set just above.
    hud->setOverState("3.2(5)");
    EXPECT_EQ(line(hud->overState), "3.2");

    // A chase resumed from a level: 40 for 3 after 4 of 6 overs, each batsman on 20 from 12.
    Levels level;
    // The batsmen's figures fit an even split of the innings so far: 40 / 2 = 20 runs each, and 4
    // overs of 6 balls are 24, so 12 balls each.
    level.old_score = 40, level.oldovers = 4, level.maxOver = 6, level.targetScore = 60, level.wicketno = 3;
    mm->allLevels = {level};
    // The index must point into allLevels, which has just been replaced by a list with a single
    // entry at 0.
    mm->currentLevel = 0;
    mm->mode = GM::LEVELS_BAT;
    gm->setHudScore();
    EXPECT_EQ(line(hud->overState), "4.0(6)");
    EXPECT_EQ(line(hud->score), "40/3");
    EXPECT_EQ(line(hud->target), "60");
    EXPECT_EQ(line(hud->play1), mm->myTeamPlayerNames[0] + " 20(12)");
    EXPECT_EQ(line(hud->play2), mm->myTeamPlayerNames[1] + " 20(12)");
}

TEST_F(HudTest, OverStateRetiresTheStartHelpOnTheSixthUpdate) {
    mm->mode = GM::TOURNAMENT;
    PlayerPrefs::SetInt("Tutorial", 0);
    // Five updates stay below the threshold, so the preference must still be 0 after the loop.
    for (int i = 1; i <= 5; ++i) hud->setOverState("0." + std::to_string(i) + "(2)");
    EXPECT_EQ(line(hud->overState), "0.5(2)");
    EXPECT_EQ(pref("Tutorial"), 0);
    hud->setOverState("1.0(2)");
    EXPECT_EQ(pref("Tutorial"), 1);
    // The counter follows the number of calls and not the text, which reads "1.0" at this point.
    EXPECT_EQ(hud->countTotalBalls, 6);
}

TEST_F(HudTest, DescriptionSaysWhatTheSituationNeeds) {
    // The three texts are those of child 0, child 1 and the separate tempText label.
    struct Case {
        GM mode;
        int target, score, maxOver, overno, wiketno;
        std::string line, detail, temp;
    };
    // Where a case expects this word, the HUD must leave the label alone. An empty string means
    // something else: the label was written and cleared.
    const std::string kept = "kept";
    // First case: 60 - 40 = 20 runs and 6 - 4 = 2 overs. In the second, 6 - 7 overs would be
    // negative and is shown as 0. In the third, 10 - 12 wickets is shown as 0 as well, with 6 - 2
    // = 4 overs left. The double spaces and trailing blanks belong to the texts and are compared
    // exactly.
    const Case cases[] = {
        {GM::LEVELS_BAT, 60, 40, 6, 4, 3, team + " need 20 runs in 2 overs", "",
         "Team: " + team + "\nTarget: 20 Runs\nOvers: 2    "},
        // Target passed and overs run out.
        {GM::LEVELS_BAT, 60, 61, 6, 7, 3, team + " won", "", "Team: " + team + "\nTarget: -1 Runs\nOvers: 0    "},
        // More than ten wickets recorded still reads as none required.
        {GM::LEVELS_BALL, 60, 10, 6, 2, 12, team + " need  0 wickets in 4 overs", "",
         "Team: " + team + "\nWickets Required: 0\nOver Left: 4"},
        {GM::BEAT, 0, 0, 2, 0, 0, "Score maximum runs on a single wicket", "", kept},
        {GM::BOWLING, 0, 0, 2, 0, 0, "Wipe Out The Enemy Team ", "", kept},
        {GM::TOURNAMENT, 0, 0, 2, 0, 0, kept, kept, kept},
    };
    for (const Case& c : cases) {
        mm->mode = c.mode;
        situation(c.target, c.score, c.maxOver, c.overno, c.wiketno);
        // Done again for each case, so a sentence left by the case before can't pass for a new
        // one.
        setDescriptionTexts(kept);
        hud->setDescription();
        EXPECT_EQ(description(0), c.line) << MenuManger::name(c.mode);
        EXPECT_EQ(description(1), c.detail) << MenuManger::name(c.mode);
        EXPECT_EQ(line(hud->tempText), c.temp) << MenuManger::name(c.mode);
    }
}

// Where the description line is left alone, the chase line says what the batting side needs,
// rewritten with every description update.
TEST_F(HudTest, ChaseLineFollowsTheSituationBallByBall) {
    struct Case {
        int target, score, maxOver, overno, ballno;
        std::string need, rate;
    };
    // Balls left are the innings' balls minus those bowled, and the rate is runs needed times 6
    // over balls left. Third case: 5 overs are 30 balls, 3.5 overs are 18 + 5 = 23, so 7 remain;
    // 50 - 31 = 19 runs, and 19 * 6 / 7 = 16.29. With no balls left there is nothing to divide by
    // and the rate is empty, as it is once the target is reached. A single ball drops the plural.
    const Case cases[] = {
        {14, 0, 1, 0, 0, "Need 14 off 6 balls", "Required rate 14.00"},
        {14, 8, 1, 0, 2, "Need 6 off 4 balls", "Required rate 9.00"},
        {50, 31, 5, 3, 5, "Need 19 off 7 balls", "Required rate 16.29"},
        {14, 12, 1, 0, 5, "Need 2 off 1 ball", "Required rate 12.00"},
        {14, 10, 1, 1, 0, "Need 4 off 0 balls", ""},
        {14, 14, 1, 0, 4, "Target reached", ""},
    };
    // In these two modes the chase line takes over from the description, so both run through the
    // same cases.
    for (GM m : {GM::OFF, GM::TOURNAMENT}) {
        mm->mode = m;
        for (const Case& c : cases) {
            situation(c.target, c.score, c.maxOver, c.overno, 0);
            gm->ballno = c.ballno;
            hud->setDescription();
            EXPECT_EQ(line(hud->chaseNeed), c.need) << MenuManger::name(m);
            EXPECT_EQ(line(hud->chaseRate), c.rate) << MenuManger::name(m);
        }
    }
    // A mode with its own description leaves the chase line as it was.
    mm->mode = GM::LEVELS_BAT;
    // This situation would need 20 runs. The line still shows the text of the last case above,
    // which proves it was not rewritten.
    situation(60, 40, 6, 4, 3);
    hud->setDescription();
    EXPECT_EQ(line(hud->chaseNeed), "Target reached");
}

TEST_F(HudTest, SetupShowsTargetOrBestByMode) {
    // The flags say which of the four objects must be on after setup. Target and best score
    // exclude each other, as do description and chase line, while net practice has neither of the
    // latter two.
    struct Case {
        GM mode;
        bool target, best, description, chase;
    };
    for (const Case& c :
         {Case{GM::BEAT, false, true, true, false}, Case{GM::BOWLING, true, false, true, false},
          Case{GM::LEVELS_BALL, true, false, true, false}, Case{GM::LEVELS_BAT, true, false, true, false},
          Case{GM::TOURNAMENT, true, false, false, true}, Case{GM::OFF, true, false, false, true},
          Case{GM::NETPRACTICE, true, false, false, false}}) {
        mm->mode = c.mode;
        // The summary panel, the button HUD and the meter start in states that setup must change
        // in some modes, so a setup that did nothing would fail.
        hud->Manager->SetActive(true);
        hud->justbuttonHud->SetActive(true);
        hud->batingSlider->GetComponent<engine::Slider>()->setValue(3);
        hud->setup();
        EXPECT_EQ(hud->targetObject->activeSelf(), c.target) << MenuManger::name(c.mode);
        EXPECT_EQ(hud->highScoreObject->activeSelf(), c.best) << MenuManger::name(c.mode);
        EXPECT_EQ(hud->discriptionObject->activeSelf(), c.description) << MenuManger::name(c.mode);
        EXPECT_EQ(hud->chaseObject->activeSelf(), c.chase) << MenuManger::name(c.mode);
        EXPECT_FALSE(hud->Manager->activeSelf());
        // Net practice hides the button HUD and swaps the pause picture for the close picture.
        const bool net = c.mode == GM::NETPRACTICE;
        EXPECT_EQ(hud->justbuttonHud->activeSelf(), !net) << MenuManger::name(c.mode);
        EXPECT_EQ(hud->pause_->sprite, net ? hud->close_ : hud->paused) << MenuManger::name(c.mode);
        // Setup puts the timing meter back to 0 where the player bats. In the bowling modes and
        // the nets, the 3 set above must survive.
        const bool bats = !net && c.mode != GM::BOWLING && c.mode != GM::LEVELS_BALL;
        EXPECT_EQ(timing(), bats ? 0.0f : 3.0f) << MenuManger::name(c.mode);
    }
    // If both sprites were the same, or both null, the picture check in the loop would prove
    // nothing.
    EXPECT_NE(hud->paused, hud->close_);

    // The best score follows the store within the periodic update.
    mm->mode = GM::BEAT;
    GameConstants::saveBest(57);
    // The label is not written by saveBest itself, so a few frames have to pass before it shows
    // the new value.
    frames(3);
    EXPECT_EQ(line(hud->highscore), "57");
}

TEST_F(HudTest, TimingMeterMovesOnlyWhileThePlayerBats) {
    for (GM m : {GM::TOURNAMENT, GM::BEAT, GM::LEVELS_BAT, GM::BOWLING, GM::LEVELS_BALL, GM::NETPRACTICE}) {
        mm->mode = m;
        // Starting from 1 separates the outcomes: 2 means the hit value was taken, 1 that it was
        // ignored.
        hud->batingSlider->GetComponent<engine::Slider>()->setValue(1);
        hud->sethitValue(2);
        const bool bats = m != GM::BOWLING && m != GM::LEVELS_BALL && m != GM::NETPRACTICE;
        EXPECT_EQ(timing(), bats ? 2.0f : 1.0f) << MenuManger::name(m);
    }
    mm->mode = GM::TOURNAMENT;
    // The hit value reaches the slider unscaled, from 0 up to 3.
    for (int v : {0, 1, 2, 3}) {
        hud->sethitValue(v);
        EXPECT_EQ(timing(), static_cast<float>(v));
    }
}

TEST_F(HudTest, SummaryPanelStatesTheChase) {
    // The panel counts in balls where the description line counts in overs: 60 - 40 = 20 runs, (6
    // - 4) * 6 = 12 balls and 10 - 3 = 7 wickets.
    situation(60, 40, 6, 4, 3);
    mm->mode = GM::LEVELS_BAT;
    hud->setupManager();
    EXPECT_EQ(line(hud->manager_text), team + " need 20 runs in 12 balls");
    EXPECT_EQ(line(hud->manager_score), "SCORE REQUIRED:20");
    EXPECT_EQ(line(hud->manager_balls), "BALLS REMAINING:12");
    EXPECT_EQ(line(hud->manager_wicket), "WICKET IN HAND:7");
    mm->mode = GM::LEVELS_BALL;
    hud->setupManager();
    // The bowling side reads the same counters from its own end: the 7 wickets in hand become the
    // 7 it has to take.
    EXPECT_EQ(line(hud->manager_text), team + " need  7 wickets in 12 balls");
    mm->mode = GM::TOURNAMENT;
    hud->setupManager();
    // Outside the two level modes the sentence gives way to a plain heading.
    EXPECT_EQ(line(hud->manager_text), "TARGET");
}

TEST_F(HudTest, SummaryOkRestoresTheHudAndStartsPlay) {
    for (GM m : {GM::LEVELS_BAT, GM::LEVELS_BALL}) {
        mm->mode = m;
        gm->isGameRunning = false; // startMatch then only settles the start-of-match help
        PlayerPrefs::SetInt("Tutorial", 1);
        // Half speed is held on purpose, so that a time scale of 1 after the click shows that
        // starting the match released it.
        engine::TimeScale::hold(engine::TimeHold::SlowMotion, 0.5f);
        // Set to the opposite of what the click must produce: batting has to switch the loft
        // button on and bowling has to switch it off.
        hud->loft->SetActive(m == GM::LEVELS_BALL);
        hud->pasuebtn->SetActive(false);
        hud->fullHud->SetActive(true);
        hud->Manager->SetActive(true);
        // The overlay was switched on above together with the summary. These frames let the HUD's
        // update turn it off again, which gives the click something to restore.
        frames(3);
        EXPECT_FALSE(hud->fullHud->activeSelf()) << "the score overlay stays off while the summary shows";

        // The checks below describe the result of this click, so the test stops here if the button
        // can't be pressed.
        ASSERT_TRUE(click("Canvas/HUDPanel/Manager")) << MenuManger::name(m);
        EXPECT_FALSE(hud->Manager->activeSelf());
        EXPECT_TRUE(hud->fullHud->activeSelf());
        EXPECT_TRUE(hud->pasuebtn->activeSelf());
        EXPECT_EQ(hud->loft->activeSelf(), m == GM::LEVELS_BAT) << MenuManger::name(m);
        EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the match was started";
    }
}

TEST_F(HudTest, DoTitorialOpensTheNetsHelpOrGoesToTheEntrance) {
    // Both stay asleep, so a state written by the HUD remains as written and can be read back
    // without a cut-scene or lesson running.
    auto* cuts = asleep<CutManager>("CutManager");
    auto* lesson = asleep<TitorialManager>("TitorialManager");
    CutManager::instance = cuts;
    TitorialManager::instance = lesson;
    using TS = TitorialManager::TitiralState;
    // The lesson state depends on the mode and on the stored "Titurial" value. The last flag is
    // for the loft button, which is checked only outside bowling.
    struct Case {
        GM mode;
        int titurial;
        TS state;
        bool batting, bowling, loftAndBats;
    };
    // With the value at 0 the tournament starts the lesson at SWEEP and hides the loft button. At
    // 1 the lesson is OFF and the button stays. Bowling ends with the lesson OFF although its
    // value is 0.
    for (const Case& c :
         {Case{GM::TOURNAMENT, 0, TS::SWEEP, true, false, false}, Case{GM::BEAT, 1, TS::OFF, true, false, true},
          Case{GM::BOWLING, 0, TS::OFF, false, false, false}}) {
        mm->mode = c.mode;
        // With this at 1 the call goes straight to the entrance; the nets case below sets it to 0
        // and gets the help first.
        PlayerPrefs::SetInt("OldTiturial", 1);
        PlayerPrefs::SetInt("Titurial", c.titurial);
        cuts->state = CutManager::CutState::OFF;
        // DONE is not expected in any of the three cases, so the lesson's state has to be written
        // by the call.
        lesson->state = TS::DONE;
        // The objects that may be hidden are switched on first and the bowling slider off, so the
        // checks don't depend on what the previous case left behind.
        for (GameObject* o : {hud->titorialText, hud->bar, hud->batingSlider, hud->loft, mm->itemSelectionButton})
            o->SetActive(true);
        hud->bowlingSlider->SetActive(false);
        hud->doTitorial();
        EXPECT_FALSE(hud->titorialText->activeSelf());
        EXPECT_FALSE(hud->bar->activeSelf());
        EXPECT_FALSE(hud->titoral->activeSelf());
        EXPECT_EQ(cuts->state, CutManager::CutState::ENTRACE) << MenuManger::name(c.mode);
        EXPECT_EQ(lesson->state, c.state) << MenuManger::name(c.mode);
        EXPECT_EQ(hud->batingSlider->activeSelf(), c.batting) << MenuManger::name(c.mode);
        EXPECT_EQ(hud->bowlingSlider->activeSelf(), c.bowling) << MenuManger::name(c.mode);
        // (The entrance then hides the bat button with the rest of the HUD.)
        if (c.mode != GM::BOWLING) {
            EXPECT_EQ(hud->loft->activeSelf(), c.loftAndBats) << MenuManger::name(c.mode);
        }
    }

    // The nets: the help opens on its last page, which alone stores the tutorial as done, and
    // its button goes on to the entrance (which the nets skip through at once) and the lesson.
    mm->mode = GM::NETPRACTICE;
    PlayerPrefs::SetInt("OldTiturial", 0);
    PlayerPrefs::SetInt("Titurial", 0);
    PlayerPrefs::SetInt("TutorialManager", 0);
    cuts->state = CutManager::CutState::OFF;
    lesson->state = TS::DONE;
    hud->doTitorial();
    // Opening the help is enough to store both values; its button has not been pressed yet.
    EXPECT_EQ(pref("OldTiturial"), 1);
    EXPECT_EQ(pref("TutorialManager"), 1);
    ASSERT_TRUE(active("Canvas/HUDPanel/titoral/t6"));
    EXPECT_FALSE(active("Canvas/HUDPanel/titoral/t1"));
    // While the help is up, neither the entrance nor the lesson may have moved on.
    EXPECT_EQ(cuts->state, CutManager::CutState::OFF);
    EXPECT_EQ(lesson->state, TS::DONE);
    ASSERT_TRUE(click("Canvas/HUDPanel/titoral/NextButton"));
    EXPECT_FALSE(hud->titoral->activeSelf());
    // With "Titurial" at 0, the button leads to the first lesson state, just as the tournament
    // case did directly.
    EXPECT_EQ(lesson->state, TS::SWEEP);
}

TEST_F(HudTest, TutorialProgressFillsByStep) {
    struct Case {
        int step;
        float fill;
        bool statusShown, loftShown;
    };
    // Steps 1 and 4 fit (step - 1) / 4, giving 0 and 0.75. From step 5 on, the cases expect a full
    // bar. The status text stays for step 8 but goes for 5 and 9, so it does not simply follow the
    // step number.
    for (const Case& c : {Case{1, 0.0f, true, false}, Case{4, 0.75f, true, false}, Case{8, 1.0f, true, true},
                          Case{9, 1.0f, false, true}, Case{5, 1.0f, false, true}}) {
        hud->loft->SetActive(true);
        // Half full is not a result of any case, so a fill that was left untouched shows up.
        hud->Titorialfill->fillAmount = 0.5f;
        hud->setupTitoraifill(c.step);
        EXPECT_FLOAT_EQ(hud->Titorialfill->fillAmount, c.fill) << c.step;
        EXPECT_EQ(hud->titorialStatus->activeSelf(), c.statusShown) << c.step;
        EXPECT_EQ(hud->loft->activeSelf(), c.loftShown) << c.step;
    }
    EXPECT_EQ(pref("TutorialManager"), 1);
}

TEST_F(HudTest, StartLightsBarFillsWhileItShows) {
    auto* fill = hud->bar->GetComponent<engine::Image>();
    fill->fillAmount = 0;
    hud->bar->SetActive(true);
    // At 60 frames a second these are the 2.2 seconds noted here, and half the bar by then means
    // about 4.4 seconds for a full one.
    frames(132); // 2.2 s
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.02f);
    // Five more seconds go past the end, so this also checks that the fill stops at 1.
    frames(300);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
}
