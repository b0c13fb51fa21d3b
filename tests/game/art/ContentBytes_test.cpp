#include "engine/audio/AudioClip.h"
#include "engine/image/Texture.h"
#include "game/art/GameTextures.h"
#include "game/audio/GameSounds.h"
#include "game/scenes/TitleClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// The game's sounds and pictures are made in code; these are the exact bytes they came out as when
// they were tuned by ear and eye. A change of any sample or pixel fails here, so a refactor of the
// synthesis or painting code shows whether it kept them.
namespace {
uint64_t fnv1a(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    uint64_t h = 1469598103934665603ULL;
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ULL;
    return h;
}

uint64_t samplesHash(const engine::AudioClip& clip) {
    std::vector<float> s(clip.frames());
    for (size_t i = 0; i < s.size(); ++i) s[i] = clip.sample(i, 0);
    return fnv1a(s.data(), s.size() * sizeof(float));
}
} // namespace

TEST(ContentBytes, ClipsKeepTheirSamples) {
#if defined(__clang__)
    // The samples were recorded from the g++ build; clang rounds a few of the synthesis' float
    // sums differently, so its bytes differ in the last bits without a change of ours.
    GTEST_SKIP() << "clip samples are recorded for the g++ build";
#endif
    struct Clip {
        const char* name;
        size_t frames;
        uint64_t hash;
    };
    const Clip expected[] = {
        {"anthem_0", 146784, 0xf6ab35887e720e78ULL},       {"anthem_7", 145806, 0x0d14c4f91f698f2bULL},
        {"crowd_cheer_2", 66150, 0x509b1abdedb2d937ULL},   {"menu_music", 330750, 0x02a88e8245d0ab2eULL},
        {"match_ambience", 220500, 0x9bbfa46ec2574be9ULL}, {"four_sting", 28665, 0xa0aa1f6952e02b4fULL},
        {"six_sting", 48510, 0x1c30e38ea7454569ULL},       {"bat_hit", 6615, 0xe2c2f4ce709bd738ULL},
        {"ui_click", 1323, 0x9bc2c6124d20869fULL},
    };
    const engine::AudioLibrary lib = GameSounds::synthesise(2);
    for (const Clip& c : expected) {
        SCOPED_TRACE(c.name);
        const auto clip = lib.require(c.name);
        EXPECT_EQ(clip->frames(), c.frames);
        EXPECT_EQ(samplesHash(*clip), c.hash);
    }
    const auto title = TitleClip::soundtrack();
    EXPECT_EQ(title->frames(), 110250u);
    EXPECT_EQ(samplesHash(*title), 0x38120260b58d86c1ULL);
}

TEST(ContentBytes, TexturesKeepTheirPixels) {
    struct Picture {
        const char* name;
        int width, height;
        uint64_t hash;
    };
    const Picture expected[] = {
        {"kit/ind_home_shirt", 128, 128, 0xc210ece0e7b4c981ULL},
        {"kit/mumbai_away_dress", 128, 128, 0x161bd205b0f8b89aULL},
        {"kit/xyz_third_shirt", 128, 128, 0x130435e21bbb8df8ULL},
        {"flag/PAK", 96, 64, 0x8d9e21f772fd2388ULL},
        {"flag/QQQ", 96, 64, 0xc37718b2a8872343ULL},
        {"logo/ipl/MUM", 64, 64, 0x6dfe7d2e61e28273ULL},
        {"stadium/3", 512, 256, 0x37000bdd94b9b4a2ULL},
        {"crowd/2", 512, 256, 0x4c6433734bbb0f21ULL},
        {"board/5", 512, 64, 0xceddfe468a016d2bULL},
        {"grass", 256, 256, 0x8ff413e5f485d706ULL},
        {"pitch", 64, 512, 0x705b0fc9e5898aa2ULL},
        {"sky/clouds", 256, 256, 0x4f2a3ab50d7d6649ULL},
    };
    GameTextures::registerGenerators();
    for (const Picture& p : expected) {
        SCOPED_TRACE(p.name);
        const auto t = engine::Texture::named(p.name);
        ASSERT_EQ(t->width(), p.width);
        ASSERT_EQ(t->height(), p.height);
        EXPECT_EQ(fnv1a(t->pixels().data(), t->pixels().size()), p.hash);
    }
}

TEST(ContentBytes, TitleFramesKeepTheirPixels) {
    struct Frame {
        double seconds;
        uint64_t hash;
    };
    const Frame expected[] = {
        {0.0, 0x6b12f6623a52137fULL}, {0.7, 0x126c1a0be455fafdULL}, {1.6, 0x61845e959d35274aULL},
        {3.3, 0x6bd8ca1d2ba74eafULL}, {4.8, 0xe482940e377fe0bbULL},
    };
    // A stand-in for the lettering, which depends on the installed font.
    const engine::Bitmap title(40, 20, engine::Color::rgb8(200, 100, 50));
    for (const Frame& f : expected) {
        SCOPED_TRACE(f.seconds);
        engine::Bitmap frame;
        TitleClip::paintFrame(f.seconds, frame, &title);
        EXPECT_EQ(fnv1a(frame.rgba.data(), frame.rgba.size()), f.hash);
    }
}
