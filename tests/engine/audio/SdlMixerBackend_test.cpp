#include "AudioFixture.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/GameObject.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

using namespace engine;

namespace {
// Opens the real mixer on SDL's dummy driver (no sound card needed), or on a named driver.
class SdlMixerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        if (const char* d = std::getenv("SDL_AUDIODRIVER")) saved_ = d;
    }
    void TearDown() override {
        AudioTest::TearDown(); // closes the device
        if (saved_)
            setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    static void open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::init(false);
    }
    static AudioSource* speaker(const std::string& name, float seconds) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->setClip(clipOf(seconds));
        return s;
    }
    // Runs frames in real time until `done` or a few seconds have passed.
    template <class Done>
    static bool waitFor(Done done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            frames(1, 0.005f);
        }
        return true;
    }

private:
    std::optional<std::string> saved_;
};
} // namespace

TEST_F(SdlMixerTest, PlaysPausesAndStopsOnTheMixer) {
    open("dummy");
    ASSERT_STREQ(Audio::backend().name(), "sdl_mixer");
    AudioSource* s = speaker("speaker", 0.3f);
    s->Play();
    const int channel = s->voice();
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(MixerLibrary::get()->Playing(channel), 1);
    s->setVolume(0.5f);
    EXPECT_EQ(MixerLibrary::get()->Volume(channel, -1), MIX_MAX_VOLUME / 2);
    // SDL_mixer marks a pause with the tick count, and a tick count of 0 (the first millisecond
    // after SDL starts) reads as "not paused".
    SDL_Delay(2);
    s->Pause();
    EXPECT_EQ(MixerLibrary::get()->Paused(channel), 1);
    EXPECT_FALSE(s->isPlaying());
    s->UnPause();
    EXPECT_EQ(MixerLibrary::get()->Paused(channel), 0);
    s->Stop();
    EXPECT_EQ(MixerLibrary::get()->Playing(channel), 0);
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(SdlMixerTest, OneShotEndsWhenTheMixerHasPlayedItOut) {
    open("dummy");
    AudioSource* s = speaker("speaker", 0.1f);
    s->Play();
    const int channel = s->voice();
    // The mixer's finished report arrives on its own thread; the source sees it on a later frame.
    EXPECT_TRUE(waitFor([&] { return !s->isPlaying(); }));
    EXPECT_EQ(MixerLibrary::get()->Playing(channel), 0);
    // A replay right after an end is not cut short by that end's report.
    s->Play();
    frames(1, 0.005f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(MixerLibrary::get()->Playing(channel), 1);
}

TEST_F(SdlMixerTest, LoopKeepsPlayingOnTheMixer) {
    open("dummy");
    AudioSource* s = speaker("speaker", 0.05f);
    s->setLoop(true);
    s->Play();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    waitFor([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(MixerLibrary::get()->Playing(s->voice()), 1);
}

TEST_F(SdlMixerTest, EachSourceHoldsAReservedChannelOfItsOwn) {
    open("dummy");
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 12; ++i) sources.push_back(speaker("s" + std::to_string(i), 1.0f)); // past the 8 first channels
    for (size_t i = 0; i < sources.size(); ++i) {
        sources[i]->Play();
        EXPECT_EQ(sources[i]->voice(), static_cast<int>(i));
        EXPECT_EQ(MixerLibrary::get()->Playing(static_cast<int>(i)), 1);
    }
    const int channels = MixerLibrary::get()->AllocateChannels(-1);
    EXPECT_GE(channels, 12);
    // Anything asking the mixer for "any free channel" cannot take a source's channel.
    sources[3]->Stop();
    static Uint8 blip[256] = {};
    Mix_Chunk* chunk = MixerLibrary::get()->QuickLoad_RAW(blip, sizeof blip);
    EXPECT_EQ(MixerLibrary::get()->PlayChannel(-1, chunk, 0), -1);
    MixerLibrary::get()->FreeChunk(chunk);
    // A destroyed source's channel goes to the next source.
    GameObject::Destroy(&sources[5]->gameObject());
    frames(1);
    AudioSource* next = speaker("next", 1.0f);
    EXPECT_EQ(next->voice(), 5);
    EXPECT_EQ(MixerLibrary::get()->AllocateChannels(-1), channels);
}

TEST_F(SdlMixerTest, FallsBackToSilenceWithoutADevice) {
    open("no-such-driver");
    EXPECT_STREQ(Audio::backend().name(), "silent");
    AudioSource* s = speaker("speaker", 0.5f);
    s->Play();
    frames(29);
    EXPECT_TRUE(s->isPlaying());
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}
