#include "../support/MatchSceneFixture.h"
#include "engine/core/TimeScale.h"
#include "game/autoplay/LessonReader.h"
#include "game/match/SwipeManager.h"
#include "game/presentation/TitorialManager.h"

#include <algorithm>

using TS = TitorialManager::TitiralState;
using S = PlayerAnimState;

namespace {
class LessonReaderTest : public MatchSceneTest {};
} // namespace

// On the shipped HUD, the swipe read off each lesson's hand and arrow is one the lesson accepts;
// while play runs no guidance is on show, so there is nothing to read.
TEST_F(LessonReaderTest, TheHandAndArrowOfEachLessonShowASwipeItAccepts) {
    loadMatch(MenuManger::GAMEMODE::OFF);
    TitorialManager* tutorial = TitorialManager::instance;
    ASSERT_NE(tutorial, nullptr);
    struct Case {
        TS lesson;
        S stroke;
    };
    const Case cases[] = {{TS::SWEEP, S::sweep}, {TS::COVER, S::uper}, {TS::CUT, S::cut}, {TS::DRIVE, S::drive}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lesson));
        tutorial->state = c.lesson;
        engine::TimeScale::hold(engine::TimeHold::TutorialFreeze, 0.0f);
        frames(1);
        const auto swipe = LessonReader::look(*tutorial);
        ASSERT_TRUE(swipe.has_value());
        const auto strokes =
            SwipeManager::lessonStrokesFor({swipe->from.x, swipe->from.y, 0.0f}, {swipe->to.x, swipe->to.y, 0.0f});
        EXPECT_NE(std::find(strokes.begin(), strokes.end(), c.stroke), strokes.end());
        EXPECT_EQ(strokes.size(), 1u) << "the swipe means no other lesson's stroke";

        engine::TimeScale::release(engine::TimeHold::TutorialFreeze);
        frames(1);
        EXPECT_FALSE(LessonReader::look(*tutorial).has_value());
    }
    tutorial->state = TS::OFF;
}
