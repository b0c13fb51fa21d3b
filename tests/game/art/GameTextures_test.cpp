/*
 * Checks the game's painted pictures in two ways: by looking names up through Texture::named, and
 * by calling the painters directly and sampling the bitmaps they return. The lookups rely on the
 * generators, which a global test environment registers before the first test runs. Colours are
 * compared within a tolerance or as mean brightness over an area, so fine grain doesn't matter,
 * while repeatability is checked on whole pixel buffers.
 */
#include "game/art/GameTextures.h"

#include "engine/image/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using engine::Bitmap;
using engine::Color;
using engine::Texture;

namespace {
// The weights add up to 1, so the result stays in the same range as the channels.
float luminance(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// x1 and y1 are exclusive, and the area must not be empty because its size is the divisor. The sum
// is a double so that adding tens of thousands of small values keeps its precision.
float meanLuminance(const Bitmap& b, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += luminance(b.get(x, y));
    return static_cast<float>(sum / ((x1 - x0) * (y1 - y0)));
}

// Each channel has to be within the tolerance on its own; alpha is not compared. A tolerance of
// 0.1 is about 25 steps of 255.
bool near(const Color& a, const Color& b, float tolerance) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

// The names game data uses, and the size each paints to.
struct Named {
    const char* name;
    int width, height;
};
const Named kNamed[] = {
    {"kit/ind_home_shirt", 128, 128},
    {"kit/ggl_away_dress", 128, 128},
    {"flag/IND", 96, 64},
    {"flag/XYZ", 96, 64},
    {"logo/indian/GGL", 64, 64},
    {"stadium/2", 512, 256},
    {"crowd/7", 512, 256},
    {"board/3", 512, 64},
    {"grass", 256, 256},
    {"pitch", 64, 512},
    {"sky/clouds", 256, 256},
};

// What a name nobody paints gets: a black and magenta checker of 8-pixel squares.
bool isChecker(const Texture& t) {
    // The size alone proves nothing, since logos are 64 by 64 too, but it makes the fixed offsets
    // below valid.
    if (t.width() != 64 || t.height() != 64) return false;
    const auto& px = t.pixels();
    // At four bytes a pixel, offset 8 * 4 is the ninth pixel of the top row, the first one of the
    // second square: black at pixel 0, magenta there.
    return px[0] == 0 && px[2] == 0 && px[8 * 4] == 255 && px[8 * 4 + 1] == 0 && px[8 * 4 + 2] == 255;
}

// The game registers its painters once at start; the suite does the same.
class GameTexturesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { GameTextures::registerGenerators(); }
};
// The initialiser runs before main, which gets the environment registered in time. GoogleTest
// takes ownership of the object, so nothing here deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GameTexturesEnvironment);
} // namespace

TEST(GameTextures, GameDataNamesPaintOnFirstUseAndOnlyThen) {
    for (const Named& n : kNamed) {
        SCOPED_TRACE(n.name);
        auto t = Texture::named(n.name);
        EXPECT_EQ(t, Texture::named(n.name));
        EXPECT_EQ(t->width(), n.width);
        EXPECT_EQ(t->height(), n.height);
        // Not one flat colour (a flag of three bands has three).
        std::set<uint32_t> colours;
        const auto& px = t->pixels();
        // Packs each pixel into one 32-bit key. Alpha is cast before its shift because 255 << 24
        // doesn't fit a signed int.
        for (size_t i = 0; i < px.size(); i += 4)
            colours.insert(static_cast<uint32_t>(px[i] | px[i + 1] << 8 | px[i + 2] << 16) |
                           static_cast<uint32_t>(px[i + 3]) << 24);
        EXPECT_GE(colours.size(), 3u);
        // Read after pixels() has already been called, so the painting on first use is counted and
        // a second call must leave the number alone.
        uint64_t revision = t->revision();
        t->pixels();
        EXPECT_EQ(t->revision(), revision) << "painted twice";
    }
}

TEST(GameTextures, MalformedNamesGetTheChecker) {
    // Each name fails differently: an unknown garment, missing separators, a stadium that is no
    // number, an unknown variant. The last makes kitFor throw when called directly, yet by name it
    // ends as the checker.
    for (const char* name : {"kit/ind_home_sock", "kit/noseparators", "stadium/x", "kit/ind_pyjama_shirt"}) {
        SCOPED_TRACE(name);
        auto t = Texture::named(name);
        EXPECT_TRUE(isChecker(*t));
    }
}

TEST(GameTextures, PicturesAreTheSameOnEveryRun) {
    // Both sides are painted afresh rather than looked up, so equality shows that the picture
    // depends on its number alone.
    EXPECT_EQ(GameTextures::crowd(5).rgba, GameTextures::crowd(5).rgba);
    EXPECT_NE(GameTextures::crowd(5).rgba, GameTextures::crowd(6).rgba);
    EXPECT_EQ(GameTextures::adBoard(1).rgba, GameTextures::adBoard(1).rgba);
    EXPECT_EQ(GameTextures::stadium(3).rgba, GameTextures::stadium(3).rgba);
    EXPECT_NE(GameTextures::stadium(3).rgba, GameTextures::stadium(4).rgba);
    KitDescription home = GameTextures::kitFor("ggl", "home");
    // The team code matches in either case.
    EXPECT_EQ(GameTextures::kitShirt(home).rgba, GameTextures::kitShirt(GameTextures::kitFor("GGL", "home")).rgba);
}

TEST(GameTextures, GrassTileHoldsALightAndADarkMowingStripe) {
    Bitmap g = GameTextures::grass(Color::rgb8(84, 150, 56), Color::rgb8(64, 124, 42));
    // Each sample is 96 columns wide and keeps 16 clear of the stripe edges at 0, 128 and 256. The
    // two base colours differ in luminance by about 0.47 - 0.38 = 0.09, which leaves room above
    // the 0.05 asked for.
    float light = meanLuminance(g, 16, 0, 112, 256), dark = meanLuminance(g, 144, 0, 240, 256);
    EXPECT_GT(light - dark, 0.05f);
    // Blades and patches, but each stripe reads as one band.
    EXPECT_NEAR(meanLuminance(g, 16, 0, 112, 128), meanLuminance(g, 16, 128, 112, 256), 0.03f);
    Color c = g.get(60, 60);
    EXPECT_GT(c.g, c.r);
    EXPECT_GT(c.g, c.b);
}

TEST(GameTextures, KitPatternsShowTheSecondColour) {
    const Color red = Color::rgb8(200, 0, 0), white = Color::white();
    KitDescription stripes{red, white, KitDescription::Pattern::VerticalStripes, 4};
    Bitmap shirt = GameTextures::kitShirt(stripes);
    // Along a row below the collar, between the side panels: red and white bands alternate.
    int changes = 0;
    // Starts from the first pixel's own colour, so x 12 doesn't count as a change.
    bool wasWhite = near(shirt.get(12, 64), white, 0.1f);
    for (int x = 12; x < 116; ++x) {
        bool isWhite = near(shirt.get(x, 64), white, 0.1f);
        // Every pixel has to be one colour or the other, so a blended edge would fail as well.
        EXPECT_TRUE(isWhite || near(shirt.get(x, 64), red, 0.1f)) << "x " << x;
        changes += isWhite != wasWhite;
        wasWhite = isWhite;
    }
    EXPECT_EQ(changes, 7); // bands 16 pixels wide from x 0: seven edges between x 12 and 116

    // Three hoops make six bands of 128 / 6, about 21 rows each: row 18 is in the first and row 40
    // in the second.
    Bitmap hoops = GameTextures::kitShirt({red, white, KitDescription::Pattern::Hoops, 3});
    EXPECT_TRUE(near(hoops.get(64, 18), red, 0.1f));
    EXPECT_TRUE(near(hoops.get(64, 40), white, 0.1f));

    Bitmap plain = GameTextures::kitShirt({red, white, KitDescription::Pattern::Plain, 0});
    EXPECT_TRUE(near(plain.get(64, 64), red, 0.1f));
    EXPECT_TRUE(near(plain.get(64, 4), white, 0.1f)) << "collar in the second colour";

    // The three kits of a team differ; an unknown variant is an error.
    auto home = GameTextures::kitShirt(GameTextures::kitFor("aus", "home")).rgba;
    EXPECT_NE(home, GameTextures::kitShirt(GameTextures::kitFor("aus", "away")).rgba);
    EXPECT_NE(home, GameTextures::kitShirt(GameTextures::kitFor("aus", "third")).rgba);
    EXPECT_THROW(GameTextures::kitFor("aus", "pyjama"), std::invalid_argument);
}

TEST(GameTextures, FlagsShowTheirBands) {
    Bitmap india = GameTextures::flag(GameTextures::flagFor("IND"));
    // Rows 5, 32 and 60 fall in the three thirds of a height of 64, and column 10 stays away from
    // the centre. Ireland's bands stand upright, so there the column varies instead.
    EXPECT_TRUE(near(india.get(10, 5), Color::rgb8(255, 150, 50), 0.05f));
    EXPECT_TRUE(near(india.get(10, 32), Color::white(), 0.05f));
    EXPECT_TRUE(near(india.get(10, 60), Color::rgb8(20, 135, 55), 0.05f));
    Bitmap ireland = GameTextures::flag(GameTextures::flagFor("IRE"));
    EXPECT_TRUE(near(ireland.get(5, 32), Color::rgb8(20, 150, 80), 0.05f));
    EXPECT_TRUE(near(ireland.get(90, 32), Color::rgb8(255, 135, 40), 0.05f));
}

TEST(GameTextures, PitchHasCreasesWhereTheStumpsStand) {
    Bitmap p = GameTextures::pitch();
    // The 512 rows cover 24 m, about 21.3 rows a metre, so the crease at 1.94 m is looked for at
    // row 41.
    const float pxPerMetre = 512 / 24.0f;
    auto chalky = [&](float metres) {
        Color c = p.get(32, static_cast<int>(std::lround(metres * pxPerMetre)));
        return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
    };
    // At each end, one line is 1.94 m in and another 1.22 m further towards the middle.
    for (float crease : {1.94f, 1.94f + 1.22f, 24 - 1.94f, 24 - 1.94f - 1.22f}) EXPECT_TRUE(chalky(crease)) << crease;
    // Bare spots at rows 256 and 149 show that the chalk is confined to lines.
    EXPECT_FALSE(chalky(12.0f));
    EXPECT_FALSE(chalky(7.0f));
}
