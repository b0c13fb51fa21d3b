/*
 * Checks how a texture is made from its name. The painter with the longest matching prefix fills
 * it, later requests for that name return the same texture, and a checker pattern stands in when
 * no painter matches or the painter throws. Painters are registered globally, so the tests use
 * prefixes of their own.
 */
#include "engine/image/Texture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::Texture;

namespace {
// Samples two pixels of the first row. Pixel 8 starts at index 32, with four bytes to a pixel, and
// must be magenta, while pixel 0 has no red or blue.
bool isChecker(const Texture& t) {
    if (t.width() != 64 || t.height() != 64) return false;
    const auto& px = t.pixels();
    return px[0] == 0 && px[2] == 0 && px[8 * 4] == 255 && px[8 * 4 + 1] == 0 && px[8 * 4 + 2] == 255;
}

void paintOne(Texture& t, uint8_t value) { t.setPixels(1, 1, {value, value, value, 255}); }
} // namespace

TEST(TextureRegistry, TheLongestRegisteredPrefixPaintsAName) {
    Texture::addGenerator("tt/", [](const std::string&, Texture& t) { paintOne(t, 1); });
    Texture::addGenerator("tt/special", [](const std::string&, Texture& t) { paintOne(t, 2); });
    EXPECT_EQ(Texture::named("tt/plain")->pixels()[0], 1);
    // This name begins with both prefixes, so the longer one wins and paints 2.
    EXPECT_EQ(Texture::named("tt/special_one")->pixels()[0], 2);
    EXPECT_EQ(Texture::named("tt/plain"), Texture::named("tt/plain")) << "one texture per name";
}

TEST(TextureRegistry, NamesNobodyPaintsAndFailedPaintersGetTheChecker) {
    Texture::addGenerator("broken/", [](const std::string&, Texture&) { throw std::runtime_error("no paint"); });
    EXPECT_TRUE(isChecker(*Texture::named("nothing/known")));
    EXPECT_TRUE(isChecker(*Texture::named("broken/one")));
    // A picture the game paints itself is left alone.
    auto own = Texture::named("ui/own_picture");
    own->setPixels(1, 1, {1, 2, 3, 4});
    EXPECT_EQ(own->pixels(), (std::vector<uint8_t>{1, 2, 3, 4}));
}
