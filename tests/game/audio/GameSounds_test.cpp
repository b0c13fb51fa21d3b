/*
 * Checks the clips that GameSounds::synthesise builds in code: the set is complete, lengths and
 * levels are plausible, loops join without a jump, anthems differ from one another, and a second
 * build gives the same samples. One library is synthesised before the first test and read by them
 * all through lib(), as a constant. expectedClips is the list the first test measures against; the
 * other two walk the anthem count and the library's own names.
 */
#include "game/audio/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

using engine::AudioClip;
using engine::AudioLibrary;

namespace {
// The game's clips, synthesised once for the suite (and timed, for the log only).
class GameClipsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto begin = std::chrono::steady_clock::now();
        // Held by a raw static pointer that lib() dereferences without a check, so it has to be
        // set before the first test and freed after the last.
        library_ = new AudioLibrary(GameSounds::synthesise());
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        std::cout << "[ audio    ] synthesised " << library_->size() << " clips in " << ms << " ms\n";
    }
    static void TearDownTestSuite() {
        delete library_;
        library_ = nullptr;
    }
    static const AudioLibrary& lib() { return *library_; }
    // Reads channel 0 alone, which is the whole clip as long as clips are mono, as the first test
    // demands.
    static std::vector<float> samples(const AudioClip& c) {
        std::vector<float> s(c.frames());
        for (size_t i = 0; i < s.size(); ++i) s[i] = c.sample(i, 0);
        return s;
    }

private:
    static inline AudioLibrary* library_ = nullptr;
};

struct Expected {
    std::string name;
    float minSeconds, maxSeconds;
    bool loops;
};

// Lists 11 named clips, then the crowd cheers and one anthem per team. A new clip needs a row here
// too, or the count check in the first test fails.
std::vector<Expected> expectedClips() {
    std::vector<Expected> e = {
        {GameSounds::kBallRelease, 0.2f, 0.8f, false}, {GameSounds::kBatHit, 0.1f, 0.5f, false},
        {GameSounds::kBallBounce, 0.1f, 0.6f, false},  {GameSounds::kCrowdRoar, 3.0f, 6.0f, false},
        {GameSounds::kFourSting, 0.6f, 2.0f, false},   {GameSounds::kSixSting, 1.0f, 3.0f, false},
        {GameSounds::kOutHorn, 0.8f, 2.5f, false},     {GameSounds::kCheerleaderTune, 3.0f, 5.0f, false},
        {GameSounds::kMenuMusic, 8.0f, 16.0f, true},   {GameSounds::kMatchAmbience, 4.0f, 20.0f, true},
        {GameSounds::kUiClick, 0.02f, 0.2f, false},
    };
    for (const char* cheer : GameSounds::kCrowdCheers) e.push_back({cheer, 2.0f, 4.0f, false});
    for (int team = 0; team < GameSounds::kAnthemCount; ++team)
        e.push_back({GameSounds::anthemName(team), 5.0f, 7.5f, false});
    return e;
}
} // namespace

TEST_F(GameClipsTest, EveryClipIsThereWithASaneShape) {
    const auto expected = expectedClips();
    // The loop looks up expected names only, so a surplus clip would go unnoticed without this
    // count.
    EXPECT_EQ(lib().size(), expected.size());
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const auto clip = lib().get(e.name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_GE(clip->length(), e.minSeconds);
        EXPECT_LE(clip->length(), e.maxSeconds);

        const std::vector<float> s = samples(*clip);
        double energy = 0;
        float peak = 0;
        for (float v : s) {
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::fabs(v));
            energy += static_cast<double>(v) * v;
        }
        EXPECT_LT(peak, 0.96f) << "clips stay below full scale";
        // Root mean square over the whole clip. A steady sine with a peak of 0.03 gives about
        // 0.021 and passes; one of 0.028 gives about 0.0198 and fails.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.02) << "not silent";

        if (e.loops) {
            // Across the seam the wave moves no more than it does between neighbouring samples
            // on either side (a cut would jump far more).
            float largestStep = 0;
            // Takes 63 steps at each end; at i = 1 the second line compares the last two samples.
            for (size_t i = 1; i < 64; ++i) {
                largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
                largestStep = std::max(largestStep, std::fabs(s[s.size() - i] - s[s.size() - i - 1]));
            }
            // When the clip repeats, s.front() follows s.back(), so this is the step heard at the
            // seam. With a largest neighbouring step of 0.02 it may reach 0.03.
            EXPECT_LE(std::fabs(s.front() - s.back()), 1.5f * largestStep);
        } else {
            // One-shots start and end in silence: no click at either end.
            EXPECT_LT(std::fabs(s.front()), 1e-3f);
            EXPECT_LT(std::fabs(s.back()), 1e-3f);
        }
    }
}

TEST_F(GameClipsTest, EveryTeamHasAnAnthemOfItsOwn) {
    // Compared over their first two seconds: similar tunes would correlate strongly.
    constexpr size_t kSpan = 2 * 22050;
    std::vector<std::vector<float>> anthems;
    for (int team = 0; team < GameSounds::kAnthemCount; ++team) {
        std::vector<float> s = samples(*lib().require(GameSounds::anthemName(team)));
        // An anthem of 5 s has 110250 samples, so this cuts it to 44100; one shorter than two
        // seconds would be padded with silence.
        s.resize(kSpan);
        anthems.push_back(std::move(s));
    }
    for (size_t a = 0; a < anthems.size(); ++a)
        for (size_t b = a + 1; b < anthems.size(); ++b) {
            // Normalised correlation with both anthems aligned at their first sample: 1 for the
            // same wave even if it is louder or inverted, near 0 for unrelated ones.
            double ab = 0, aa = 0, bb = 0;
            for (size_t i = 0; i < kSpan; ++i) {
                ab += anthems[a][i] * anthems[b][i];
                aa += anthems[a][i] * anthems[a][i];
                bb += anthems[b][i] * anthems[b][i];
            }
            EXPECT_LT(std::fabs(ab) / std::sqrt(aa * bb), 0.5) << "teams " << a << " and " << b;
        }
}

TEST_F(GameClipsTest, SynthesisIsDeterministicWhateverTheThreads) {
    const AudioLibrary again = GameSounds::synthesise(1);
    ASSERT_EQ(again.names(), lib().names());
    for (const std::string& name : lib().names()) {
        SCOPED_TRACE(name);
        const auto a = lib().require(name), b = again.require(name);
        // Equal lengths must be certain first, because std::equal reads as many values from b as a
        // holds.
        ASSERT_EQ(a->frames(), b->frames());
        EXPECT_TRUE(std::equal(a->floats().begin(), a->floats().end(), b->floats().begin()));
    }
}
