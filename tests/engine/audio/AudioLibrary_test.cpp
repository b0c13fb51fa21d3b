/*
 * Exercises a library of named clips three ways: adding them directly, rendering recipes up front
 * on one or several threads, and deferring them until first use. The `ramps` helper gives recipes
 * whose length depends on their index, so a clip filed under the wrong name shows up as a wrong
 * frame count. Clips rendered on a single thread serve as the reference for the threaded and the
 * deferred ones.
 */
#include "engine/audio/AudioLibrary.h"

#include "../core/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using engine::AudioClip;
using engine::AudioLibrary;

TEST(AudioLibraryTest, LooksClipsUpByName) {
    AudioLibrary lib;
    lib.add(std::make_shared<AudioClip>("knock", std::vector<float>(100, 0.1f), 1, 22050));
    lib.add(std::make_shared<AudioClip>("knock", std::vector<float>(200, 0.1f), 1, 22050)); // replaces
    EXPECT_EQ(lib.size(), 1u);
    EXPECT_EQ(lib.require("knock")->frames(), 200u);
    EXPECT_EQ(lib.get("missing"), nullptr);
    EXPECT_THROW(lib.require("missing"), std::out_of_range);
}

namespace {
// Recipe i yields 50 + 10 * i samples: ramp_0 has 50, ramp_3 has 80. ramp_0 is all zeros, so its
// length is what identifies it.
std::vector<AudioLibrary::Recipe> ramps(int count) {
    std::vector<AudioLibrary::Recipe> r;
    for (int i = 0; i < count; ++i)
        r.push_back({"ramp_" + std::to_string(i), [i] {
                         // `i` is captured by value because the recipe runs after the loop
                         // variable is gone.
                         std::vector<float> s(static_cast<size_t>(50 + i * 10));
                         for (size_t k = 0; k < s.size(); ++k)
                             s[k] = static_cast<float>(k % 7) * 0.01f * static_cast<float>(i);
                         return s;
                     }});
    return r;
}
} // namespace

// Each recipe's samples land under its own name, whichever thread rendered them.
TEST(AudioLibraryTest, SynthesisedClipsKeepTheirNamesWhateverTheThreads) {
    const auto recipes = ramps(9);
    const AudioLibrary one = AudioLibrary::synthesise(recipes, 22050, 1);
    const AudioLibrary many = AudioLibrary::synthesise(recipes, 22050, 4);
    ASSERT_EQ(many.size(), recipes.size());
    for (int i = 0; i < 9; ++i) {
        const std::string name = "ramp_" + std::to_string(i);
        SCOPED_TRACE(name);
        const auto a = one.require(name), b = many.require(name);
        ASSERT_EQ(b->frames(), static_cast<size_t>(50 + i * 10));
        EXPECT_EQ(b->frequency(), 22050);
        for (size_t k = 0; k < a->frames(); ++k) ASSERT_EQ(a->sample(k, 0), b->sample(k, 0));
    }
}

TEST(AudioLibraryTest, ARecipeThatFailsStopsTheSynthesis) {
    auto recipes = ramps(5);
    // The error must reach the caller as the same exception type even with several threads at
    // work.
    recipes[3].make = []() -> std::vector<float> { throw std::runtime_error("no samples"); };
    EXPECT_THROW(AudioLibrary::synthesise(recipes, 22050, 3), std::runtime_error);
}

// Deferred clips are made on first use, each once, with the samples synthesis would give; a
// recipe that fails leaves a frame of silence and an error naming the clip.
TEST(AudioLibraryTest, DeferredClipsAreMadeOnFirstUseAsSynthesisWouldMakeThem) {
    auto recipes = ramps(4);
    int made = 0;
    // The init-capture copies the old function before the assignment replaces it; `made` is shared
    // by reference, so it counts runs across the wrapped recipes.
    for (auto& r : recipes) r.make = [make = r.make, &made] { return ++made, make(); };
    recipes[2].make = []() -> std::vector<float> { throw std::runtime_error("no samples"); };
    const AudioLibrary eager = AudioLibrary::synthesise(ramps(4), 22050, 1);
    const AudioLibrary lazy = AudioLibrary::deferred(recipes, 22050);
    EXPECT_EQ(made, 0);
    ASSERT_EQ(lazy.size(), 4u);

    const auto clip = lazy.require("ramp_3");
    EXPECT_FALSE(clip->rendered());
    // `require` alone renders nothing; asking for the length does, and gives 80 / 22050 s as in
    // the eager library.
    EXPECT_FLOAT_EQ(clip->length(), eager.require("ramp_3")->length());
    EXPECT_EQ(made, 1);
    for (size_t k = 0; k < clip->frames(); ++k) ASSERT_EQ(clip->sample(k, 0), eager.require("ramp_3")->sample(k, 0));
    EXPECT_EQ(made, 1) << "made once";

    LogCapture log("audio");
    EXPECT_EQ(lazy.require("ramp_2")->frames(), 1u);
    EXPECT_EQ(lazy.require("ramp_2")->sample(0, 0), 0.0f);
    // Two look-ups and two reads of the failed clip still log a single error, so the failure is
    // not retried.
    ASSERT_EQ(log.at("error").size(), 1u);
    EXPECT_NE(log.at("error")[0].find("'ramp_2'"), std::string::npos) << log.text();
}
