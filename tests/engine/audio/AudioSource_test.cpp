/*
 * Follows one source through play, pause, stop, loop, clip changes, deactivation and destruction
 * on the silent backend, where a sound advances only as the test runs frames. The fixture builds a
 * speaker with a half-second clip, and the tests count frames to one short of the expected end and
 * then one more, which pins the end to an exact frame. A last test checks the sample layouts that
 * a clip accepts, without the engine.
 */
#include "AudioFixture.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <stdexcept>

using namespace engine;

namespace {
class AudioSourceTest : public AudioTest {
protected:
    GameObject* obj = nullptr;
    AudioSource* source = nullptr;
    // The base set-up must come first: it empties the world and shuts the audio down, so an object
    // made before it would not last.
    void SetUp() override {
        AudioTest::SetUp();
        obj = GameObject::Create("speaker");
        source = obj->AddComponent<AudioSource>();
        source->setClip(clipOf(0.5f)); // 30 frames of 1/60 s
    }
};
} // namespace

TEST_F(AudioSourceTest, OneShotPlaysForItsLengthOnTheRealTimeClock) {
    // Sound is not slowed or held by the time scale (the pause panel sets 0, a bowled ball 0.2).
    for (float scale : {1.0f, 0.2f, 0.0f}) {
        SCOPED_TRACE(scale);
        Time::timeScale = scale;
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        frames(29);
        EXPECT_TRUE(source->isPlaying());
        // The 29th frame leaves the clip at 29/60 s, about 0.483 of 0.5; the 30th ends it and
        // rewinds the time to 0. The figures are the same at a time scale of 0.
        EXPECT_NEAR(source->time(), 29.0f / 60.0f, 1e-4f);
        frames(1);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndUnPauseGoesOn) {
    source->Play();
    frames(10);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // A hundred frames would outlast the clip more than three times over, so an unchanged time
    // shows that the pause really holds it. After it, 10 + 19 = 29 frames are played and the next
    // one ends the sound.
    frames(100);
    EXPECT_NEAR(source->time(), 10.0f / 60.0f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
    frames(19);
    EXPECT_TRUE(source->isPlaying());
    frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopRewindsAndPlayRestarts) {
    source->Play();
    frames(20);
    source->Play(); // from the top again
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // 20 + 29 frames is more than the clip's 30, so it can still be playing only if the second
    // Play began again from zero.
    frames(29);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    source->UnPause(); // nothing to resume
    EXPECT_FALSE(source->isPlaying());
    source->Pause();
    EXPECT_FALSE(source->isPaused());
}

TEST_F(AudioSourceTest, LoopNeverEnds) {
    source->setLoop(true);
    source->Play();
    // 600 frames are 10 s, or 20 passes of the clip; the reported time wraps within one pass and
    // does not add up.
    frames(600);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GE(source->time(), 0.0f);
    EXPECT_LT(source->time(), 0.5f);
}

TEST_F(AudioSourceTest, NewClipOnAPlayingSourceWaitsForTheNextPlay) {
    source->Play();
    frames(10);
    // The sound under way keeps its old clip and ends at frame 10 + 20 = 30. The 2 s clip needs
    // 120 frames, so it is still playing after 119 of them.
    source->setClip(clipOf(2.0f, "long"));
    source->setVolume(0.3f);
    EXPECT_TRUE(source->isPlaying());
    frames(20); // the first clip's end
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    frames(119);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, GoingInactiveStopsTheSound) {
    struct Case {
        const char* what;
        void (*off)(GameObject*, AudioSource*);
        void (*on)(GameObject*, AudioSource*);
    };
    const Case cases[] = {
        {"object deactivated", [](GameObject* o, AudioSource*) { o->SetActive(false); },
         [](GameObject* o, AudioSource*) { o->SetActive(true); }},
        {"parent deactivated",
         [](GameObject* o, AudioSource*) { o->transform().parent()->gameObject().SetActive(false); },
         [](GameObject* o, AudioSource*) { o->transform().parent()->gameObject().SetActive(true); }},
        {"source disabled", [](GameObject*, AudioSource* s) { s->setEnabled(false); },
         [](GameObject*, AudioSource* s) { s->setEnabled(true); }},
    };
    // The speaker starts without a parent; the "parent deactivated" case needs one to switch.
    obj->transform().SetParent(&GameObject::Create("stand")->transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Off for the first half, so that coming back active is silent and does not hide a refused
        // Play.
        source->setPlayOnAwake(false);
        source->Play();
        frames(5);
        c.off(obj, source);
        EXPECT_FALSE(source->isPlaying());
        source->Play(); // refused while inactive
        EXPECT_FALSE(source->isPlaying());
        c.on(obj, source);
        EXPECT_FALSE(source->isPlaying());
        // Play on awake plays again each time the source comes back.
        c.off(obj, source);
        // Set while the source is inactive, so the switch back on is what starts the sound.
        source->setPlayOnAwake(true);
        c.on(obj, source);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
        source->Stop();
    }
}

TEST_F(AudioSourceTest, DestroyingTheObjectFreesItsVoice) {
    source->Play();
    // Read before the destruction, since `source` must not be used once the object is gone. The
    // frame that follows lets the destruction take effect and frees the voice, which the next
    // source then receives without having played.
    const int voice = source->voice();
    ASSERT_GE(voice, 0);
    GameObject::Destroy(obj);
    frames(1);
    EXPECT_FALSE(Audio::backend().isPlaying(voice));
    auto* next = GameObject::Create("next")->AddComponent<AudioSource>();
    EXPECT_EQ(next->voice(), voice);
}

TEST_F(AudioSourceTest, PlayNeedsAClip) {
    source->setClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SourcesOutliveABackendChange) {
    source->setLoop(true);
    source->Play();
    Audio::init(true); // the app starting its output after the scene was built
    EXPECT_STREQ(Audio::backend().name(), "silent");
    // The sound under way is lost with the old backend, but the source stays usable and plays
    // again on request.
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    frames(3);
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioClipTest, RejectsMalformedSamples) {
    struct Case {
        const char* what;
        size_t samples;
        int channels, rate;
    };
    const Case bad[] = {
        {"no samples", 0, 1, 22050},
        {"three channels", 6, 3, 22050},
        {"zero rate", 4, 1, 0},
        {"half a stereo frame", 5, 2, 44100},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(AudioClip("bad", std::vector<float>(c.samples), c.channels, c.rate), std::invalid_argument);
    }
    // 88200 values in two channels are 44100 frames, or 1 s at this rate. Integer samples are
    // scaled to floats: 16384 / 32768 = 0.5.
    const AudioClip stereo("ok", std::vector<int16_t>(44100 * 2, 16384), 2, 44100);
    EXPECT_EQ(stereo.frames(), 44100u);
    EXPECT_FLOAT_EQ(stereo.length(), 1.0f);
    EXPECT_FLOAT_EQ(stereo.sample(10, 1), 0.5f);
}
