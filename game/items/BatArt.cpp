/*
 * Paints a bat's blade surface and its shop picture from the colours in its description, and
 * registers generators that serve both by texture name. A generator takes the bat's number from
 * the end of the name, looks the bat up in the catalogue, paints it and moves the pixels into the
 * texture.
 */
#include "game/items/BatArt.h"

#include "engine/image/Texture.h"

#include <cmath>
#include <stdexcept>
#include <string>

using engine::Bitmap;
using engine::Color;

namespace {
// A faint lengthwise grain, as willow has.
void grain(Bitmap& img, int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // The two waves add up to at most 0.06, so a pixel's brightness changes by 6 percent
            // at most.
            const float streak = 0.04f * std::sin(static_cast<float>(x) * 1.7f) +
                                 0.02f * std::sin(static_cast<float>(y) * 0.09f + static_cast<float>(x));
            Color c = img.get(x, y);
            if (c.a <= 0) continue;
            img.set(x, y, {c.r * (1 + streak), c.g * (1 + streak), c.b * (1 + streak), c.a});
        }
}

// The text after the prefix must be a bat's number and nothing more: std::stoi would take "2x" as
// 2, but it reports one character used out of two, so the name is refused. Text with no number and
// numbers too large for an int end in the same error.
int indexIn(const std::string& name, const std::string& prefix) {
    const std::string rest = name.substr(prefix.size());
    size_t used = 0;
    int i = -1;
    try {
        i = std::stoi(rest, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    const auto& bats = BatCatalog::bats();
    if (used == 0 || used != rest.size() || i < 0 || i >= static_cast<int>(bats.size()))
        throw std::invalid_argument("'" + name + "' names no bat of " + BatCatalog::file);
    return i;
}

void publish(engine::Texture& t, Bitmap img, engine::Texture::WrapMode wrap) {
    t.wrapMode = wrap;
    t.setPixels(img.width, img.height, std::move(img.rgba));
}
} // namespace

Bitmap BatArt::surface(const BatDescription& bat) {
    // Rows from the top: the grip by the hand, then the blade with the maker's sticker.
    Bitmap img(64, 256, bat.blade);
    img.fillRect(0, 0, 64, 64, bat.grip);
    for (int y = 4; y < 64; y += 10) img.fillRect(0, y, 64, y + 2, Color::Lerp(bat.grip, Color::black(), 0.35f));
    img.fillRect(0, 120, 64, 168, bat.sticker);
    img.fillRect(0, 126, 64, 130, Color::white());
    // Starts below the grip and comes last, so the streaks run over the sticker too.
    grain(img, 0, 64, 64, 256);
    return img;
}

Bitmap BatArt::picture(const BatDescription& bat) {
    // An upright bat on a clear ground: handle on top, blade below with its sticker and toe.
    Bitmap img(128, 256, Color::clear());
    img.fillRect(56, 8, 72, 92, bat.grip);
    for (int y = 14; y < 92; y += 12) img.fillRect(56, y, 72, y + 3, Color::Lerp(bat.grip, Color::black(), 0.35f));
    img.fillRect(34, 92, 94, 236, bat.blade);
    img.disc(64, 236, 30, bat.blade);
    img.fillRect(34, 120, 94, 150, bat.sticker);
    img.fillRect(34, 126, 94, 129, Color::white());
    // This rectangle also takes in the clear corners beside the round toe, which grain skips.
    grain(img, 34, 94, 150, 256);
    return img;
}

void BatArt::registerGenerators() {
    using engine::Texture;
    Texture::addGenerator("bat/", [](const std::string& name, Texture& t) {
        publish(t, surface(BatCatalog::bats()[static_cast<size_t>(indexIn(name, "bat/"))]), Texture::WrapMode::Clamp);
    });
    Texture::addGenerator("batpic/", [](const std::string& name, Texture& t) {
        publish(t, picture(BatCatalog::bats()[static_cast<size_t>(indexIn(name, "batpic/"))]),
                Texture::WrapMode::Clamp);
    });
}
