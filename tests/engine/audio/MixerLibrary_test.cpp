// SDL_mixer is mapped only when sound is wanted: a headless run never loads it (or the codec
// libraries it pulls in); the mixer backend loads it when it opens.
#include "engine/audio/Audio.h"
#include "engine/audio/MixerLibrary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {
// Each test runs in a process of its own, so what is mapped is what this test caused.
bool mixerMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libSDL2_mixer") != std::string::npos) return true;
    return false;
}
} // namespace

#if defined(__linux__)
TEST(MixerLibrary, IsLoadedOnlyWhenAskedForAndThenHasEveryFunction) {
    engine::Audio::init(true);
    EXPECT_FALSE(mixerMapped()) << "the silent backend must not bring SDL_mixer in";
    engine::Audio::shutdown();

    const engine::MixerLibrary* mix = engine::MixerLibrary::get();
    ASSERT_NE(mix, nullptr);
    EXPECT_TRUE(mixerMapped());
    EXPECT_NE(mix->OpenAudioDevice, nullptr);
    EXPECT_NE(mix->Paused, nullptr);
    EXPECT_EQ(mix, engine::MixerLibrary::get()); // loaded once
}
#endif
