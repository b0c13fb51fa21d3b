/*
 * Checks pictures that are painted by code. Some tests go through Texture::named, which picks a
 * painter from the name and falls back to a checker; the others call the painters directly and
 * sample pixels at places where the colour is known. Colours are compared with a tolerance or as
 * averages where shading and grain may vary them, and byte for byte where two pictures must be the
 * same.
 */
#include "engine/render/ProceduralTextures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace engine;

namespace {
// These are the Rec. 601 weights. They add up to 1, so white gives 1 and black 0, and green counts
// most.
float luminance(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// x1 and y1 are exclusive, and the rectangle must not be empty, as its area is the divisor. The
// sum is a double because one stripe sample adds up 96 * 256 = 24576 pixels.
float meanLuminance(const Bitmap& b, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += luminance(b.get(x, y));
    return static_cast<float>(sum / ((x1 - x0) * (y1 - y0)));
}

// Each of red, green and blue must be within the tolerance by itself; alpha is not compared.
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
} // namespace

TEST(ProceduralTextures, GameDataNamesPaintOnFirstUseAndOnlyThen) {
    for (const Named& n : kNamed) {
        SCOPED_TRACE(n.name);
        auto t = Texture::named(n.name);
        EXPECT_EQ(t, Texture::named(n.name));
        EXPECT_EQ(t->width(), n.width);
        EXPECT_EQ(t->height(), n.height);
        // Not one flat colour (a flag of three bands has three).
        std::set<uint32_t> colours;
        const auto& px = t->pixels();
        // Packs the four bytes of a pixel into one number. Alpha is cast before its shift because
        // a byte is widened to a signed int, and 128 or more shifted by 24 would not fit.
        for (size_t i = 0; i < px.size(); i += 4)
            colours.insert(static_cast<uint32_t>(px[i] | px[i + 1] << 8 | px[i + 2] << 16) |
                           static_cast<uint32_t>(px[i + 3]) << 24);
        EXPECT_GE(colours.size(), 3u);
        uint64_t revision = t->revision();
        t->pixels();
        EXPECT_EQ(t->revision(), revision) << "painted twice";
    }
}

TEST(ProceduralTextures, UnknownAndMalformedNamesGetTheChecker) {
    for (const char* name :
         {"nothing/known", "kit/ind_home_sock", "kit/noseparators", "stadium/x", "kit/ind_pyjama_shirt"}) {
        SCOPED_TRACE(name);
        auto t = Texture::named(name);
        ASSERT_EQ(t->width(), ProceduralTextures::checkerSize);
        // kitFor throws on an unknown variant such as "pyjama", but the same mistake inside a
        // texture name must end in the checker and not in an exception.
        EXPECT_EQ(t->pixels(), ProceduralTextures::checker());
    }
    // A picture the game paints itself is left alone.
    auto own = Texture::named("ui/own_picture");
    // The pixels are set before they are first read, and that later read must not paint the
    // checker over them.
    own->setPixels(1, 1, {1, 2, 3, 4});
    EXPECT_EQ(own->pixels(), (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(ProceduralTextures, PicturesAreTheSameOnEveryRun) {
    EXPECT_EQ(ProceduralTextures::crowd(5).rgba, ProceduralTextures::crowd(5).rgba);
    EXPECT_NE(ProceduralTextures::crowd(5).rgba, ProceduralTextures::crowd(6).rgba);
    EXPECT_EQ(ProceduralTextures::adBoard(1).rgba, ProceduralTextures::adBoard(1).rgba);
    EXPECT_EQ(ProceduralTextures::stadium(3).rgba, ProceduralTextures::stadium(3).rgba);
    EXPECT_NE(ProceduralTextures::stadium(3).rgba, ProceduralTextures::stadium(4).rgba);
    // Team codes are matched without regard to case, so "ggl" and "GGL" must give the same kit.
    KitDescription home = ProceduralTextures::kitFor("ggl", "home");
    EXPECT_EQ(ProceduralTextures::kitShirt(home).rgba,
              ProceduralTextures::kitShirt(ProceduralTextures::kitFor("GGL", "home")).rgba);
}

TEST(ProceduralTextures, GrassTileHoldsALightAndADarkMowingStripe) {
    Bitmap g = ProceduralTextures::grass(Color::rgb8(84, 150, 56), Color::rgb8(64, 124, 42));
    // The tile is 256 pixels wide with the light stripe on the left half and the dark one on the
    // right. Each sample keeps 16 pixels away from the edges of its stripe.
    float light = meanLuminance(g, 16, 0, 112, 256), dark = meanLuminance(g, 144, 0, 240, 256);
    EXPECT_GT(light - dark, 0.05f);
    // Blades and patches, but each stripe reads as one band.
    EXPECT_NEAR(meanLuminance(g, 16, 0, 112, 128), meanLuminance(g, 16, 128, 112, 256), 0.03f);
    Color c = g.get(60, 60);
    EXPECT_GT(c.g, c.r);
    EXPECT_GT(c.g, c.b);
}

TEST(ProceduralTextures, KitPatternsShowTheSecondColour) {
    const Color red = Color::rgb8(200, 0, 0), white = Color::white();
    // Four stripes mean four pairs of bands: 128 pixels / 8 bands gives 16 pixels each.
    KitDescription stripes{red, white, KitDescription::Pattern::VerticalStripes, 4};
    Bitmap shirt = ProceduralTextures::kitShirt(stripes);
    // Along a row below the collar, between the side panels: red and white bands alternate.
    int changes = 0;
    bool wasWhite = near(shirt.get(12, 64), white, 0.1f);
    for (int x = 12; x < 116; ++x) {
        bool isWhite = near(shirt.get(x, 64), white, 0.1f);
        // Each pixel has to be clearly one of the two colours, so a wide blur between bands would
        // fail here.
        EXPECT_TRUE(isWhite || near(shirt.get(x, 64), red, 0.1f)) << "x " << x;
        changes += isWhite != wasWhite;
        wasWhite = isWhite;
    }
    EXPECT_EQ(changes, 7); // bands 16 pixels wide from x 0: seven edges between x 12 and 116

    Bitmap hoops = ProceduralTextures::kitShirt({red, white, KitDescription::Pattern::Hoops, 3});
    // Three pairs of hoops over 128 rows are about 21 rows each: row 18 falls in the first band
    // and row 40 in the second.
    EXPECT_TRUE(near(hoops.get(64, 18), red, 0.1f));
    EXPECT_TRUE(near(hoops.get(64, 40), white, 0.1f));

    // The stripe count is 0 here, so the painter must not divide by it for a plain shirt.
    Bitmap plain = ProceduralTextures::kitShirt({red, white, KitDescription::Pattern::Plain, 0});
    EXPECT_TRUE(near(plain.get(64, 64), red, 0.1f));
    EXPECT_TRUE(near(plain.get(64, 4), white, 0.1f)) << "collar in the second colour";

    // The three kits of a team differ; an unknown variant is an error.
    auto home = ProceduralTextures::kitShirt(ProceduralTextures::kitFor("aus", "home")).rgba;
    EXPECT_NE(home, ProceduralTextures::kitShirt(ProceduralTextures::kitFor("aus", "away")).rgba);
    EXPECT_NE(home, ProceduralTextures::kitShirt(ProceduralTextures::kitFor("aus", "third")).rgba);
    EXPECT_THROW(ProceduralTextures::kitFor("aus", "pyjama"), std::invalid_argument);
}

TEST(ProceduralTextures, FlagsShowTheirBands) {
    Bitmap india = ProceduralTextures::flag(ProceduralTextures::flagFor("IND"));
    // The flag is 64 rows high, so its three bands are about 21 rows each, and rows 5, 32 and 60
    // fall in one each. The next flag has upright bands, 32 of its 96 columns wide, and is sampled
    // along a row instead.
    EXPECT_TRUE(near(india.get(10, 5), Color::rgb8(255, 150, 50), 0.05f));
    EXPECT_TRUE(near(india.get(10, 32), Color::white(), 0.05f));
    EXPECT_TRUE(near(india.get(10, 60), Color::rgb8(20, 135, 55), 0.05f));
    Bitmap ireland = ProceduralTextures::flag(ProceduralTextures::flagFor("IRE"));
    EXPECT_TRUE(near(ireland.get(5, 32), Color::rgb8(20, 150, 80), 0.05f));
    EXPECT_TRUE(near(ireland.get(90, 32), Color::rgb8(255, 135, 40), 0.05f));
}

TEST(ProceduralTextures, PitchHasCreasesWhereTheStumpsStand) {
    Bitmap p = ProceduralTextures::pitch();
    // The picture's 512 rows cover 24 metres, about 21.3 rows per metre, so the crease at 1.94 m
    // is looked for in row 41.
    const float pxPerMetre = 512 / 24.0f;
    auto chalky = [&](float metres) {
        Color c = p.get(32, static_cast<int>(std::lround(metres * pxPerMetre)));
        return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
    };
    for (float crease : {1.94f, 1.94f + 1.22f, 24 - 1.94f, 24 - 1.94f - 1.22f}) EXPECT_TRUE(chalky(crease)) << crease;
    EXPECT_FALSE(chalky(12.0f));
    EXPECT_FALSE(chalky(7.0f));
}
