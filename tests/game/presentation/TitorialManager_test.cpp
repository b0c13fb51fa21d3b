/*
 * Checks the batting tutorial: the swipe pictures shown while a delivery is frozen, the captions,
 * the handover to normal play and the help overlay. The set-up builds by hand the few menu, HUD
 * and bowler objects the tutorial touches. A test sets the tutorial's state, then holds the clock,
 * asks the bowler to throw or opens the help, steps frames and reads which objects are active.
 * Progress is also kept in preferences, which are wiped before and after each test so that one
 * cannot steer another.
 */
#include "../../engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/match/Bowler.h"
#include "game/match/GameManager.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/TitorialManager.h"
#include "game/presentation/TutorialListiner.h"

#include <string>
#include <vector>

using engine::GameObject;
using S = TitorialManager::TitiralState;

namespace {

// Children are created in index order, so child i is also the one named with i; the expected
// picture lists rely on that.
GameObject* withChildren(const std::string& name, int n) {
    GameObject* parent = GameObject::Create(name);
    for (int i = 0; i < n; ++i) GameObject::Create(name + std::to_string(i), parent);
    return parent;
}

// Looks at visibility through the whole hierarchy, so a hidden parent gives an empty list even if
// its children are active themselves.
std::vector<int> shownChildren(const GameObject* parent) {
    std::vector<int> out;
    for (int i = 0; i < parent->transform().childCount(); ++i)
        if (parent->transform().GetChild(i)->gameObject().activeInHierarchy()) out.push_back(i);
    return out;
}

// The tutorial's part of the match: the game state's buttons, the HUD's tutorial objects, the
// bowler and the tutorial manager.
class TitorialManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        mm = GameObject::Create("Canvas")->AddComponent<MenuManger>();
        mm->mode = MenuManger::GAMEMODE::TOURNAMENT;
        mm->loftButton = GameObject::Create("loftButton");
        mm->itemSelectionButton = GameObject::Create("itemSelectionButton");

        // The HUD and its pictures must be complete before the tutorial manager is added further
        // down, because the manager takes its hand, arrow and text objects from the HUD.
        hud = GameObject::Create(HudManager::objectName)->AddComponent<HudManager>();
        hud->hands = withChildren("hands", 10);
        hud->arrows = withChildren("arrows", 4);
        hud->titorialText = GameObject::Create("titorialText");
        caption = hud->titorialText->AddComponent<engine::Text>();
        hud->titorialTextBG = GameObject::Create("titorialTextBG");
        captionBG = hud->titorialTextBG->AddComponent<engine::Image>();
        hud->titorialStatus = GameObject::Create("titorialStatus");
        hud->Titorialfill = GameObject::Create("Titorialfill", hud->titorialStatus)->AddComponent<engine::Image>();
        hud->pasuebtn = GameObject::Create("pasuebtn");
        hud->justbuttonHud = GameObject::Create("justbuttonHud");
        // The HUD and the menu share one loft button, so hiding it through either shows up in
        // both.
        hud->loft = mm->loftButton;

        bowler = GameObject::Create("Bowler")->AddComponent<Bowler>();
        // The controller only as the holder of the bowler: its own set-up stays asleep.
        GameObject* controller = GameObject::Create("GameManager");
        // Switched off before the component is added, which is what keeps the set-up from running.
        // The static instance therefore has to be assigned by hand on the next line.
        controller->SetActive(false);
        GameManager::instance = controller->AddComponent<GameManager>();
        GameManager::instance->BowlerScript = bowler;

        tutorial = GameObject::Create("TitorialManager")->AddComponent<TitorialManager>();
        frames(1);
    }
    void TearDown() override {
        // The static pointer would outlive the test and leave the next one with a controller that
        // no longer belongs to it.
        GameManager::instance = nullptr;
        EngineTest::TearDown();
        engine::PlayerPrefs::DeleteAll();
    }

    MenuManger* mm = nullptr;
    HudManager* hud = nullptr;
    engine::Text* caption = nullptr;
    engine::Image* captionBG = nullptr;
    Bowler* bowler = nullptr;
    TitorialManager* tutorial = nullptr;
};

} // namespace

TEST_F(TitorialManagerTest, TakesItsPicturesFromTheHud) {
    EXPECT_EQ(TitorialManager::instance, tutorial);
    EXPECT_EQ(tutorial->hand, hud->hands);
    EXPECT_EQ(tutorial->arrow, hud->arrows);
    EXPECT_EQ(tutorial->titorialText, hud->titorialText);
}

// Goes through the lessons and the finished state with the same frozen ball. The bar moves a
// quarter per lesson, from 0 for SWEEP to 0.75 for DRIVE.
TEST_F(TitorialManagerTest, FrozenDeliveryShowsTheSwipeOfTheLessonOnly) {
    struct Case {
        S state;
        std::vector<int> hand, arrow;
        float progress;
    };
    const Case cases[] = {
        {S::SWEEP, {1}, {0}, 0.0f},  {S::COVER, {3}, {1}, 0.25f}, {S::CUT, {4}, {2}, 0.5f},
        {S::DRIVE, {5}, {3}, 0.75f}, {S::DONE, {}, {}, 1.0f}, // no lesson, no bar step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        tutorial->state = c.state;
        // Starts full, a value no lesson expects, so a lesson must write its own step. In DONE
        // nothing writes it and the 1.0 stays.
        hud->Titorialfill->fillAmount = 1.0f;
        // Both buttons start visible so that a lesson has to hide them; DONE must leave them
        // alone.
        mm->loftButton->SetActive(true);
        hud->justbuttonHud->SetActive(true); // as every release shows it
        engine::TimeScale::hold(engine::TimeHold::TutorialFreeze, 0.0f); // frozen after the bounce
        frames(1);
        EXPECT_TRUE(hud->hands->activeSelf());
        EXPECT_EQ(shownChildren(hud->hands), c.hand);
        EXPECT_EQ(shownChildren(hud->arrows), c.arrow);
        EXPECT_FLOAT_EQ(hud->Titorialfill->fillAmount, c.progress);
        EXPECT_EQ(mm->loftButton->activeSelf(), c.state == S::DONE) << "no loft during a lesson";
        EXPECT_EQ(hud->justbuttonHud->activeSelf(), c.state == S::DONE) << "no way out of a frozen ball";

        engine::TimeScale::release(engine::TimeHold::TutorialFreeze); // the stroke releases the ball
        frames(1);
        // Only the clock hold has changed, not the state, so the pictures must depend on the
        // freeze as well as on the lesson.
        EXPECT_TRUE(shownChildren(hud->hands).empty());
        EXPECT_TRUE(shownChildren(hud->arrows).empty());
    }
}

TEST_F(TitorialManagerTest, NothingShowsWhileTheTutorialIsOff) {
    ASSERT_EQ(tutorial->state, S::OFF);
    engine::TimeScale::hold(engine::TimeHold::TutorialFreeze, 0.0f);
    frames(1);
    // Looks at several frames in a row, so that a picture flashing up for a single frame is caught
    // too.
    for (int frame = 0; frame < 4; ++frame) {
        frames(1);
        EXPECT_TRUE(shownChildren(hud->hands).empty()) << frame;
        EXPECT_TRUE(shownChildren(hud->arrows).empty()) << frame;
    }
}

TEST_F(TitorialManagerTest, ALessonCaptionIsClearedAndNothingMoreHappens) {
    GameConstants::saveTiturial(0);
    tutorial->state = S::COVER;
    caption->text = "SWIPE";
    captionBG->setEnabled(true);
    tutorial->setText();
    EXPECT_EQ(caption->text, "");
    EXPECT_FALSE(captionBG->enabled());
    // Three seconds, longer than the two after which a finished tutorial moves on, so a wrongly
    // started timer would show in the state or the saved flag.
    frames(180);
    EXPECT_EQ(tutorial->state, S::COVER);
    EXPECT_EQ(GameConstants::getTiturial(), 0);
}

TEST_F(TitorialManagerTest, TheNextBallAfterTheLastLessonEndsTheTutorialAndTwoSecondsLaterPlayGoesOn) {
    GameConstants::saveTiturial(0);
    tutorial->state = S::DONE;
    // Hidden beforehand so that the checks below prove that the end of the tutorial brings them
    // back.
    mm->loftButton->SetActive(false);
    mm->itemSelectionButton->SetActive(false);
    hud->pasuebtn->SetActive(false);

    // One throw request covers the whole ending: it puts up the caption and saves the tutorial
    // manager flag at once, while the Titurial flag stays 0 until the wait is over.
    bowler->DoThrow(); // the bowler starts the next delivery in DONE
    EXPECT_FALSE(bowler->isThrowing) << "the completion caption holds the ball";
    EXPECT_EQ(caption->text, "TUTORIAL IS COMPLETD");
    EXPECT_TRUE(captionBG->enabled());
    EXPECT_TRUE(mm->loftButton->activeSelf());
    EXPECT_TRUE(mm->itemSelectionButton->activeSelf());
    EXPECT_EQ(GameConstants::getTutorialManager(), 1);
    EXPECT_EQ(GameConstants::getTiturial(), 0);

    // At 60 frames a second this is about 1.83 s; the 12 frames below bring it to 122, about 2.03
    // s, just past the two-second wait.
    frames(110);
    EXPECT_EQ(tutorial->state, S::DONE) << "not before 2 s";
    frames(12);
    EXPECT_EQ(tutorial->state, S::OFF);
    EXPECT_EQ(GameConstants::getTiturial(), 1);
    EXPECT_EQ(caption->text, "");
    EXPECT_FALSE(captionBG->enabled());
    EXPECT_TRUE(hud->pasuebtn->activeSelf());
    EXPECT_FALSE(hud->titorialStatus->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // The test does not ask for a second throw, so the held delivery must have been started when
    // the wait ended.
    EXPECT_TRUE(bowler->isThrowing) << "the match goes on with a normal delivery";
}

TEST_F(TitorialManagerTest, TheHelpOverlayOpensOnItsLastPageAndItsNextButtonClosesIt) {
    GameObject* overlay = GameObject::Create("titoral");
    overlay->SetActive(false);
    auto* help = overlay->AddComponent<TutorialListiner>();
    // Addresses of the page fields, so that the loop can fill them in order. The array holds six,
    // which pageCount must not exceed.
    GameObject** pages[] = {&help->t1, &help->t2, &help->t3, &help->t4, &help->t5, &help->t6};
    for (int i = 0; i < TutorialListiner::pageCount; ++i)
        *pages[i] = GameObject::Create("t" + std::to_string(i + 1), overlay);
    hud->titoral = overlay;
    GameConstants::saveOldTiturial(0); // net practice
    GameConstants::saveTiturial(1);

    hud->doTitorial();
    EXPECT_TRUE(overlay->activeSelf());
    // Children count from 0 and currentvalue from 1, so page 6 is child 5.
    EXPECT_EQ(shownChildren(overlay), std::vector<int>{5});
    EXPECT_EQ(help->currentvalue, 6);
    EXPECT_FALSE(hud->pasuebtn->activeSelf()) << "no pausing over the help";
    EXPECT_EQ(GameConstants::getTutorialManager(), 1) << "opening the help completes the tutorial";

    // The button handler is called by name, so renaming onNext would break this call without a
    // compile error. On the last page it closes the overlay instead of turning a page.
    overlay->SendMessage("onNext");
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(tutorial->state, S::OFF);
}
