/*
 * Pins down how a swipe becomes a stroke and when a swipe or a press of the bowl button is
 * accepted. The first two tests call the static stroke functions with tables of start and end
 * points. The others build a swipe object on a loaded menu, send it pointer events and read what
 * it handed to the recording callbacks. The canSwipe flag links them: a test sets it to arm a
 * ball, and a stroke in play or a bowled ball clears it again.
 */
#include "../support/MenuSceneFixture.h"

#include "engine/ui/SwipeArea.h"
#include "game/match/SwipeManager.h"

#include <sstream>
#include <vector>

using engine::Vector2;
using engine::Vector3;
using S = PlayerAnimState;
using Phase = SwipeManager::TutorialPhase;
using Mode = MenuManger::GAMEMODE;

namespace {

// Start and end of a swipe in pixels, with y growing upwards, so y1 above y0 is a swipe up.
struct Swipe {
    float x0, y0, x1, y1;
};

std::string describe(const Swipe& s) {
    std::ostringstream out;
    out << "(" << s.x0 << "," << s.y0 << ") -> (" << s.x1 << "," << s.y1 << ")";
    return out.str();
}

} // namespace

// The rows sit on both sides of each limit, so moving a limit by one pixel or turning an inclusive
// comparison into an exclusive one shows up here. The tap limit is on the straight-line length: 60
// px across and 80 px up is exactly 100 px and still a straight.
TEST(SwipeStroke, DirectionAndLengthPickTheStroke) {
    struct Case {
        Swipe swipe;
        S stroke;
    };
    // The long flat swipe has to win over the diagonals. Moving 150 px right and 100 px up is a
    // sweep, yet 800 px right and 100 px up is a hock, and one more pixel up makes it a sweep
    // again.
    const Case cases[] = {
        // Taps and swipes of at most 100 px, whatever the direction.
        {{900, 500, 900, 500}, S::straight},
        {{900, 500, 1000, 500}, S::straight},
        {{900, 500, 800, 500}, S::straight},
        {{900, 500, 900, 600}, S::straight},
        {{900, 500, 900, 400}, S::straight},
        {{900, 500, 960, 580}, S::straight},
        {{900, 500, 840, 420}, S::straight},
        // Just past 100 px.
        {{900, 500, 900, 601}, S::reverse},
        {{900, 500, 900, 399}, S::flick},
        {{900, 500, 1001, 500}, S::pull},
        {{900, 500, 799, 500}, S::cover},
        // Long flat swipes: only to the right, from 800 px, and up to 100 px off level.
        {{100, 500, 900, 500}, S::hock},
        {{100, 500, 899, 500}, S::pull},
        {{100, 500, 900, 600}, S::hock},
        {{100, 500, 900, 400}, S::hock},
        {{100, 500, 900, 601}, S::sweep},
        {{1000, 500, 200, 500}, S::cover},
        // Sideways with a small vertical movement.
        {{900, 500, 1200, 599}, S::pull},
        {{900, 500, 1200, 401}, S::pull},
        {{900, 500, 600, 599}, S::cover},
        {{900, 500, 600, 401}, S::cover},
        // Exactly 100 px up or down no longer counts as sideways: the diagonals take it.
        {{900, 500, 1050, 600}, S::sweep},
        {{900, 500, 1050, 400}, S::drive},
        {{900, 500, 750, 600}, S::uper},
        {{900, 500, 750, 400}, S::cut},
        // Up and down with a small sideways movement.
        {{900, 300, 999, 700}, S::reverse},
        {{900, 300, 801, 700}, S::reverse},
        {{900, 700, 999, 300}, S::flick},
        {{900, 700, 801, 300}, S::flick},
        // Exactly 100 px sideways: a diagonal.
        {{900, 300, 1000, 700}, S::sweep},
        {{900, 300, 800, 700}, S::uper},
        {{900, 700, 1000, 300}, S::drive},
        {{900, 700, 800, 300}, S::cut},
        // Clear diagonals.
        {{600, 300, 1000, 700}, S::sweep},
        {{600, 700, 1000, 300}, S::drive},
        {{1000, 300, 600, 700}, S::uper},
        {{1000, 700, 600, 300}, S::cut},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SwipeManager::strokeFor(Vector3(c.swipe.x0, c.swipe.y0, 0), Vector3(c.swipe.x1, c.swipe.y1, 0)),
                  c.stroke)
            << describe(c.swipe);
}

// Unlike strokeFor, this returns a list, which may hold two strokes where the direction is unclear
// or none where nothing fits. The order matters as well, because the vectors are compared element
// by element.
TEST(SwipeStroke, ALessonSwipeOffersEveryStrokeItCouldMean) {
    struct Case {
        Swipe swipe;
        std::vector<S> strokes;
    };
    // The tolerances differ from stroke to stroke. Going right, 5 px down still allows both sweep
    // and drive, while 10 px down leaves the drive alone. Going left, 5 px is too little for an
    // uper, but a single pixel is enough for a cut.
    const Case cases[] = {
        {{600, 500, 1000, 800}, {S::sweep}},
        {{600, 500, 1000, 495}, {S::sweep, S::drive}}, // right and barely down: both
        {{600, 500, 1000, 490}, {S::drive}},
        {{1000, 500, 600, 800}, {S::uper}},
        {{1000, 500, 995, 800}, {}}, // not far enough left for an uper
        {{1000, 500, 600, 200}, {S::cut}},
        {{1000, 500, 999, 200}, {S::cut}},
        {{600, 500, 600, 500}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            SwipeManager::lessonStrokesFor(Vector3(c.swipe.x0, c.swipe.y0, 0), Vector3(c.swipe.x1, c.swipe.y1, 0)),
            c.strokes)
            << describe(c.swipe);
}

// The swipe object of the match on a real game state, fed through its swipe area.
class SwipeManagerTest : public MenuSceneTest {
protected:
    engine::SwipeArea* area = nullptr;
    SwipeManager* manager = nullptr;
    // Strokes handed to the batsman, in order of arrival. The list keeps growing until a test
    // clears it.
    std::vector<int> played;
    std::vector<float> bowled;
    Phase phase = Phase::OFF;

    // Starts from a quiet input queue: a back press left over from an earlier test would make
    // the menu quit the game.
    void SetUp() override {
        MenuSceneTest::SetUp();
        engine::Input::beginFrame();
        engine::Input::beginFrame();
        engine::Input::takeFrameEvents();
    }
    // Must run before swipe(), which uses the area created here. The links record their calls
    // instead of moving a batsman or bowler, and the slider gives a fixed 4.2 so that a bowled
    // ball can be recognised by its value.
    void build(Mode mode) {
        loadMenu().mode = mode;
        engine::GameObject* go = engine::GameObject::Create("Swipe");
        area = go->AddComponent<engine::SwipeArea>();
        manager = go->AddComponent<SwipeManager>();
        manager->links.playBatsMan = [this](int s) { played.push_back(s); };
        manager->links.doBowling = [this](float v) { bowled.push_back(v); };
        manager->links.bowlingSliderValue = [] { return 4.2f; };
        // Reads the fixture's phase at the time of the call, so a test can change the phase after
        // build() without building again.
        manager->links.tutorialPhase = [this] { return phase; };
    }
    void swipe(Swipe s) {
        engine::PointerEvent down;
        down.position = down.pressPosition = Vector2(s.x0, s.y0);
        area->pointerPressed(down);
        // The release starts as a copy of the press, so it still carries the point where the
        // finger went down and differs just in its position.
        engine::PointerEvent up = down;
        up.position = Vector2(s.x1, s.y1);
        area->pointerReleased(up);
    }
};

TEST_F(SwipeManagerTest, OneSwipePerBallInPlay) {
    build(Mode::TOURNAMENT);
    swipe({600, 300, 1000, 700});
    EXPECT_TRUE(played.empty()) << "no swipe before the release";

    // Setting the flag by hand plays the part of the bowler releasing the ball.
    manager->canSwipe = true;
    swipe({600, 300, 1000, 700});
    EXPECT_EQ(played, std::vector<int>{static_cast<int>(S::sweep)});
    EXPECT_FALSE(manager->canSwipe);
    // Both points go back to zero once the stroke is played, so nothing of this swipe can leak
    // into the next one.
    EXPECT_EQ(manager->initial, Vector3());
    EXPECT_EQ(manager->end, Vector3());

    swipe({900, 700, 900, 100});
    EXPECT_EQ(played.size(), 1u) << "a second swipe on the same ball";

    manager->canSwipe = true; // next release
    swipe({900, 700, 900, 100});
    EXPECT_EQ(played, (std::vector<int>{static_cast<int>(S::sweep), static_cast<int>(S::flick)}));
}

// The start point has to be remembered even while swiping is not yet allowed. From (900, 700) to
// (900, 100) is straight down and a flick. If the early press were dropped and the start left at
// (0, 0), the same release would be 900 px right and 100 px up, which reads as a hock.
TEST_F(SwipeManagerTest, APressHeldAcrossTheReleaseSwingsFromWhereItStarted) {
    build(Mode::TOURNAMENT);
    engine::PointerEvent down;
    down.position = down.pressPosition = Vector2(900, 700);
    area->pointerPressed(down); // during the run-up
    manager->canSwipe = true; // the ball is released
    engine::PointerEvent up = down;
    up.position = Vector2(900, 100);
    area->pointerReleased(up);
    EXPECT_EQ(played, std::vector<int>{static_cast<int>(S::flick)}) << "not a stroke read from (0, 0)";

    manager->canSwipe = true;
    // The flag is armed again just before, so it is the missing press that blocks this stroke and
    // not a used-up ball.
    area->pointerReleased(up); // a release without its press plays nothing
    EXPECT_EQ(played.size(), 1u);
}

// In a lesson one swipe calls playBatsMan once for each stroke it could mean, and the flag stays
// set so that the player can try again. The flag also stays set in the DONE phase, though the
// stroke is then read as in normal play.
TEST_F(SwipeManagerTest, TutorialLessonsKeepSwipingUntilTheStrokeIsAccepted) {
    struct Case {
        Phase phase;
        std::vector<int> played;
        bool canSwipeAfter;
    };
    // Right and barely down: a lesson offers sweep and drive, play reads a pull.
    const Case cases[] = {
        {Phase::LESSON, {static_cast<int>(S::sweep), static_cast<int>(S::drive)}, true},
        {Phase::DONE, {static_cast<int>(S::pull)}, true},
        {Phase::OFF, {static_cast<int>(S::pull)}, false},
    };
    build(Mode::OFF);
    for (const Case& c : cases) {
        played.clear();
        phase = c.phase;
        manager->canSwipe = true;
        swipe({600, 500, 1000, 495});
        EXPECT_EQ(played, c.played) << static_cast<int>(c.phase);
        EXPECT_EQ(manager->canSwipe, c.canSwipeAfter) << static_cast<int>(c.phase);
    }
}

TEST_F(SwipeManagerTest, BowlingModesIgnoreSwipesAndBowlOncePerArming) {
    build(Mode::LEVELS_BALL);
    for (Mode mode : {Mode::LEVELS_BALL, Mode::BOWLING}) {
        // Switches the mode on the live menu, so the same swipe object is tried in both bowling
        // modes.
        MenuManger::instancee->mode = mode;
        bowled.clear();
        manager->canSwipe = true;
        swipe({600, 300, 1000, 700});
        EXPECT_TRUE(played.empty());
        EXPECT_TRUE(manager->canSwipe) << "a swipe does not use up the ball";
        EXPECT_EQ(manager->initial, Vector3());

        // The first click bowls with the slider's value and clears the flag, so the second finds
        // the ball already used and adds nothing.
        manager->onBowllerClick();
        manager->onBowllerClick();
        EXPECT_EQ(bowled, std::vector<float>{4.2f});
        EXPECT_FALSE(manager->canSwipe);
    }
}

// In a batting mode the button must also leave the flag set, or a stray press would cost the
// player the swipe for this ball.
TEST_F(SwipeManagerTest, TheBowlButtonDoesNothingWhenBatting) {
    build(Mode::LEVELS_BAT);
    manager->canSwipe = true;
    manager->onBowllerClick();
    EXPECT_TRUE(bowled.empty());
    EXPECT_TRUE(manager->canSwipe);
}
