/*
 * Checks pausing a match and the three ways out of the pause panel: resume, restart and home. The
 * menu state change to PAUSED stops the clock and the playing effect; a click on the panel then
 * undoes both and, for resume, starts an on-screen countdown. The tests step frames and sample
 * that countdown, and they take or release named clock holds to see how the pause combines with
 * other freezes.
 */
#include "MatchPanelFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TimeScale.h"
#include "game/presentation/SoundManager.h"

using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
class PauseMenuListinerTest : public MatchPanelTest {
protected:
    engine::AudioSource* effect() const { return SoundManager::instance->effect; }
    // The effect must be playing before the pause, or the paused and stopped checks would have
    // nothing to act on. Passing through HUD first makes PAUSED a real change of state.
    void pauseWithEffectPlaying() {
        effect()->setClip(SoundManager::instance->hiteffect);
        effect()->Play();
        mm->changeState(MS::HUD);
        mm->changeState(MS::PAUSED);
    }
    // The distinct texts the countdown shows over `seconds` of frames, and whether it is still up.
    std::vector<std::string> countdown(float seconds) {
        std::vector<std::string> seen;
        // At 60 frames a second, 6 seconds allow up to 360 samples. The loop ends early once the
        // counter is hidden, and each text is read before its frame is stepped, so the first one
        // is not missed.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (!active("ResumeCounter")) break;
            const std::string t = text("ResumeCounter");
            if (seen.empty() || seen.back() != t) seen.push_back(t);
            frames(1);
        }
        return seen;
    }
};
} // namespace

TEST_F(PauseMenuListinerTest, PauseHoldsTheMatchAndResumeCountsBackIn) {
    pauseWithEffectPlaying();
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(effect()->isPaused());
    EXPECT_TRUE(active("PausePanel/Card/Header/Title"));

    ASSERT_TRUE(click("PausePanel/Card/ResumeButton"));
    EXPECT_EQ(mm->state, MS::HUD);
    EXPECT_FALSE(effect()->isPaused());
    // The clock already runs while the countdown is up; the countdown does not hold the match.
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(countdown(6), (std::vector<std::string>{"3", "2", "1", "Start"}));
    EXPECT_FALSE(active("ResumeCounter"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(PauseMenuListinerTest, CountdownRunsOnGameTime) {
    mm->changeState(MS::PAUSED);
    ASSERT_TRUE(click("PausePanel/Card/ResumeButton"));
    // The click has let go of the pause, so it is held again here by hand to stop the clock with
    // the counter on screen. In 3 seconds of frames the text stays at 3, and after the release it
    // runs through to the end.
    engine::TimeScale::hold(engine::TimeHold::Pause, 0.0f);
    EXPECT_EQ(countdown(3), std::vector<std::string>{"3"});
    EXPECT_TRUE(active("ResumeCounter"));
    engine::TimeScale::release(engine::TimeHold::Pause);
    EXPECT_EQ(countdown(6), (std::vector<std::string>{"3", "2", "1", "Start"}));
}

TEST_F(PauseMenuListinerTest, RestartAndHomeLeaveWithTheClockRunning) {
    pauseWithEffectPlaying();
    ASSERT_TRUE(click("PausePanel/Card/RestartButton"));
    EXPECT_FALSE(effect()->isPlaying());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, MatchSceneLoader::sceneName);

    mm->mode = GM::TOURNAMENT;
    mm->higherMode = GM::TOURNAMENT;
    // Set to 0 so that the 1 expected after the Home click proves that leaving wrote it.
    engine::PlayerPrefs::SetInt("Titurial", 0);
    pauseWithEffectPlaying();
    ASSERT_TRUE(click("PausePanel/Card/HomeButton"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(mm->mode, GM::OFF);
    EXPECT_EQ(mm->higherMode, GM::OFF);
    EXPECT_EQ(pref("Titurial"), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
}

TEST_F(PauseMenuListinerTest, ResumeReturnsToFullSpeedWhateverFrozePlayBeforeThePause) {
    // A pause in the bowled ball's slow motion or in a lesson's freeze resumes at full speed.
    for (engine::TimeHold before : {engine::TimeHold::SlowMotion, engine::TimeHold::TutorialFreeze}) {
        // Slow motion runs at 0.2 and the lesson freeze at 0. The pause must bring either to 0,
        // and resuming must drop the earlier hold as well, or the clock would fall back to its
        // value instead of 1.
        engine::TimeScale::hold(before, before == engine::TimeHold::SlowMotion ? 0.2f : 0.0f);
        pauseWithEffectPlaying();
        EXPECT_EQ(engine::Time::timeScale, 0.0f);
        ASSERT_TRUE(click("PausePanel/Card/ResumeButton"));
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        EXPECT_FALSE(engine::TimeScale::holds(before));
        // Runs the counter out so that the next round starts without one on screen.
        countdown(6);
    }
}
