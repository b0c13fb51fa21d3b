/*
 * Checks how one SoundManager shares four audio sources between menu music, match ambience and
 * effects. Loading the menu or calling ensure provides the manager, and the tests then drive it
 * with playsound, PlayBGSound and stopsounds and read the outcome off the sources. Two stored
 * settings steer it: "sound" governs the music source bg, while "music" governs the three effect
 * sources. They are stored before the menu loads, because that load already starts the music.
 */
#include "MenuScreenFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/GameSounds.h"
#include "game/presentation/SoundManager.h"

using engine::AudioSource;
using engine::GameObject;
using engine::PlayerPrefs;

namespace {
class SoundManagerTest : public MenuScreenTest {
protected:
    // The static instance outlives a single test, so it is cleared here and again in TearDown;
    // otherwise a test could start with a pointer to the manager of the one before.
    void SetUp() override {
        MenuScreenTest::SetUp();
        engine::Audio::shutdown();
        SoundManager::instance = nullptr;
    }
    void TearDown() override {
        MenuScreenTest::TearDown();
        SoundManager::instance = nullptr;
    }
    // Destroyed objects can still stand in the world's list, so they are skipped and only live
    // managers count.
    static size_t managers() {
        size_t n = 0;
        for (const auto& o : engine::World::get().objects())
            if (!o->isDestroyed() && o->GetComponent<SoundManager>()) ++n;
        return n;
    }
};
} // namespace

TEST_F(SoundManagerTest, MenuStartsTheMenuMusicAndSilencesTheEffects) {
    SoundManager& early = SoundManager::ensure();
    // An effect is already sounding when the menu loads, so the last check shows that the menu
    // stopped it and not merely that nothing had played.
    early.effect->setClip(early.hiteffect);
    early.effect->Play();
    loadMenu();
    SoundManager& s = *SoundManager::instance;
    EXPECT_EQ(&s, &early) << "the manager made before the menu goes on";
    EXPECT_TRUE(s.bg->isPlaying());
    EXPECT_EQ(s.bg->clip(), s.bgmusic);
    EXPECT_FLOAT_EQ(s.bg->volume(), 1.0f);
    EXPECT_TRUE(s.bg->loop());
    EXPECT_FALSE(s.effect->isPlaying());
}

TEST_F(SoundManagerTest, BackInTheMenuTheMatchAmbienceGivesWayToTheMenuMusic) {
    loadMenu();
    SoundManager& s = *SoundManager::instance;
    // The ambience uses another clip and volume 0.3, so finding bgmusic at 1.0 afterwards proves
    // that both were set again.
    s.playsound(s.bg, s.inGamebgmusic, 0.3f);
    s.playsound(s.effect2, s.sixSound, 1.0f);
    engine::SceneManager::LoadScene("MainMenu");
    frames(2);
    EXPECT_TRUE(s.bg->isPlaying());
    EXPECT_EQ(s.bg->clip(), s.bgmusic);
    EXPECT_FLOAT_EQ(s.bg->volume(), 1.0f);
    EXPECT_FALSE(s.effect2->isPlaying());
}

TEST_F(SoundManagerTest, OneManagerSurvivesEveryMenuLoadAndLaterCopiesGo) {
    loadMenu();
    SoundManager* first = SoundManager::instance;
    ASSERT_NE(first, nullptr);
    engine::SceneManager::LoadScene("MainMenu");
    frames(2);
    EXPECT_EQ(SoundManager::instance, first);
    EXPECT_EQ(managers(), 1u);

    // A second manager is made on purpose; two frames later the first must still be the instance
    // and the only live one.
    SoundManager::create();
    frames(2);
    EXPECT_EQ(SoundManager::instance, first);
    EXPECT_EQ(managers(), 1u);
}

TEST_F(SoundManagerTest, EveryClipIsFilled) {
    SoundManager& s = SoundManager::ensure();
    for (const auto& clip : {s.bgmusic,          s.inGamebgmusic, s.inGamebgmusic2, s.throwingeffect, s.throwEffect2,
                             s.hiteffect,        s.sixeffect,     s.sixeffect2,     s.sixeffect3,     s.catcheffect,
                             s.bowledeffect,     s.bowledeffect2, s.bowledeffect3,  s.foureffect,     s.foureffect2,
                             s.cheerleadersound, s.fourSound,     s.sixSound,       s.outSound,       s.catchSound})
        EXPECT_NE(clip, nullptr);
    // Anthems are indexed by team number, so every team of a list needs one.
    EXPECT_EQ(s.anthums.size(), static_cast<size_t>(GameSounds::kAnthemCount));
    EXPECT_EQ(s.cheerSound.size(), 3u);
}

TEST_F(SoundManagerTest, SoundOffKeepsTheMusicSilentExceptThroughPlayBGSound) {
    PlayerPrefs::SetInt("sound", 0);
    loadMenu();
    SoundManager& s = *SoundManager::instance;
    EXPECT_FALSE(s.bg->isPlaying());
    // With "sound" at 0, playsound refuses the bg source, whereas PlayBGSound below starts it
    // without regard to the setting.
    s.playsound(s.bg, s.inGamebgmusic, 0.3f);
    EXPECT_FALSE(s.bg->isPlaying());
    s.playsound(s.effect, s.hiteffect, 1.0f);
    EXPECT_TRUE(s.effect->isPlaying()) << "effects follow \"music\", not \"sound\"";
    s.PlayBGSound();
    EXPECT_TRUE(s.bg->isPlaying());
    EXPECT_EQ(s.bg->clip(), s.bgmusic);
}

TEST_F(SoundManagerTest, MusicOffSilencesEveryEffectSourceButNotTheMusic) {
    PlayerPrefs::SetInt("music", 0);
    loadMenu();
    SoundManager& s = *SoundManager::instance;
    for (AudioSource* src : {s.effect, s.effect2, s.effect3}) {
        s.playsound(src, s.anthums[3], 1.0f);
        EXPECT_FALSE(src->isPlaying());
        EXPECT_EQ(src->clip(), s.anthums[3]) << "the clip is set even when it may not play";
    }
    EXPECT_TRUE(s.bg->isPlaying());
}

TEST_F(SoundManagerTest, PlaysoundOnAPlayingSourceDoesNotRestartIt) {
    loadMenu();
    SoundManager& s = *SoundManager::instance;
    s.playsound(s.effect, s.anthums[0], 1.0f);
    frames(30);
    const float into = s.effect->time();
    // The position must be well past the start, or the later comparisons with it could not tell a
    // restart from playing on.
    ASSERT_GT(into, 0.3f);
    // The same clip at half volume: the position may not fall back, yet the new volume applies at
    // once.
    s.playsound(s.effect, s.anthums[0], 0.5f);
    EXPECT_TRUE(s.effect->isPlaying());
    EXPECT_GE(s.effect->time(), into);
    EXPECT_FLOAT_EQ(s.effect->volume(), 0.5f);

    // Another clip does not cut it off either: it is set on the source, and the sound goes on.
    s.playsound(s.effect, s.hiteffect, 1.0f);
    EXPECT_TRUE(s.effect->isPlaying());
    EXPECT_EQ(s.effect->clip(), s.hiteffect);
    EXPECT_GE(s.effect->time(), into);
    // Once it has stopped, the next playsound starts the clip it names from its beginning.
    s.effect->Stop();
    s.playsound(s.effect, s.hiteffect, 1.0f);
    EXPECT_TRUE(s.effect->isPlaying());
    // A position below the earlier one, which was over 0.3 seconds, is only possible after a fresh
    // start.
    EXPECT_LT(s.effect->time(), into);

    s.stopsounds();
    for (AudioSource* src : {s.bg, s.effect, s.effect2, s.effect3}) EXPECT_FALSE(src->isPlaying());
}
