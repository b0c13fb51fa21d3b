/*
 * Takes one VideoPlayer through prepare, play, pause, resume, the end of the clip, looping and
 * stop, stepping engine frames and checking its clock, its playing state and its end callbacks.
 * The steps build on each other, so the count of ends carries over into the looping part.
 */
#include "../core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/VideoPlayer.h"

using namespace engine;

namespace {
// Five seconds of a plain grey picture.
std::shared_ptr<const VideoClip> greyClip() {
    auto c = std::make_shared<VideoClip>();
    c->length = 5.0f;
    c->width = 16;
    c->height = 9;
    c->paintFrame = [](double, Bitmap& out) { out.fill(Color::rgb8(128, 128, 128)); };
    return c;
}
} // namespace

using VideoPlayerTest = EngineTest;

TEST_F(VideoPlayerTest, PlaysForItsLengthOnTheRealTimeClock) {
    VideoPlayer* v = GameObject::Create("video")->AddComponent<VideoPlayer>();
    v->clip = greyClip();
    int ends = 0;
    v->loopPointReached.push_back([&](VideoPlayer&) { ++ends; });
    EXPECT_FALSE(v->isPrepared());
    v->Prepare();
    EXPECT_TRUE(v->isPrepared());
    EXPECT_FALSE(v->isPlaying());
    Time::timeScale = 0; // a paused game does not hold the film
    v->Play();
    EXPECT_TRUE(v->isPlaying());
    frames(60);
    EXPECT_NEAR(v->time(), 1.0, 0.02);
    v->Pause();
    frames(30);
    EXPECT_NEAR(v->time(), 1.0, 0.02);
    v->Play(); // resumes where it was
    // Sixty frames make a second: four seconds remain after the pause, and ten more frames carry
    // it past the end.
    frames(4 * 60 + 10);
    EXPECT_FALSE(v->isPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(v->time(), 5.0);

    v->isLooping = true;
    v->Play();
    // Six seconds of a five second clip wrap round once, which raises the count from 1 to 2.
    frames(6 * 60);
    EXPECT_TRUE(v->isPlaying());
    EXPECT_EQ(ends, 2);
    v->Stop();
    EXPECT_FALSE(v->isPlaying());
    EXPECT_EQ(v->time(), 0);
}
