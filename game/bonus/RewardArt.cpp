/*
 * Paints the reward pictures from rings, discs, rectangles and triangles. registerGenerators hooks
 * the "reward/" prefix into the texture system; a request then goes through paint, which finds the
 * painter by short name, and the finished pixels are moved into the texture. Within a painter the
 * order of calls is the layering: later shapes cover earlier ones. Coordinates are pixels, with y
 * growing downwards.
 */
#include "game/bonus/RewardArt.h"

#include "engine/core/Mathf.h"
#include "engine/image/Texture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

using engine::Bitmap;
using engine::Color;

namespace {
const Color kGold = Color::rgb8(255, 213, 74);
const Color kDarkGold = Color::rgb8(196, 140, 20);
const Color kWhite = Color::white();

void ring(Bitmap& img, float cx, float cy, float outer, float inner, const Color& c) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Distance is measured from the pixel's centre, hence the half.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // Coverage falls from 1 to 0 over one pixel at both edges. For radii 34 and 22, a
            // distance of 28 gives 1, 34 gives 0.5 and 34.5 gives 0.
            const float cover = std::clamp(std::min(outer - d, d - inner) + 0.5f, 0.0f, 1.0f);
            img.blend(x, y, c, cover);
        }
}

Bitmap lock() {
    Bitmap img(128, 128);
    ring(img, 64, 52, 34, 22, Color::rgb8(200, 205, 215));
    // The body starts at the ring's centre line, y 52, and hides its lower half, which leaves the
    // shackle.
    img.fillRect(24, 52, 104, 120, kGold);
    img.disc(64, 80, 10, Color::rgb8(60, 45, 10));
    img.fillRect(60, 80, 68, 104, Color::rgb8(60, 45, 10));
    return img;
}

Bitmap gift() {
    Bitmap img(128, 128);
    img.fillRect(14, 50, 114, 120, Color::rgb8(214, 40, 40));
    img.fillRect(8, 36, 120, 56, Color::rgb8(236, 70, 70));
    // The upright ribbon comes after box and lid so that it crosses both.
    img.fillRect(56, 36, 72, 120, kGold);
    img.disc(48, 28, 14, kGold);
    img.disc(80, 28, 14, kGold);
    return img;
}

Bitmap star() {
    Bitmap img(128, 128);
    // Ten corners, stored as x, y pairs.
    float p[20];
    for (int i = 0; i < 10; ++i) {
        // Corners are 36 degrees apart, starting straight up: corner 0 is at (64, 6).
        const float a = -engine::Mathf::PI * 0.5f + engine::Mathf::PI * static_cast<float>(i) / 5.0f;
        // Even corners are the tips, odd ones the notches between them.
        const float r = i % 2 == 0 ? 60.0f : 25.0f;
        p[i * 2] = 64 + r * std::cos(a);
        p[i * 2 + 1] = 66 + r * std::sin(a);
    }
    for (int i = 0; i < 10; ++i) {
        // The wrap joins corner 9 back to corner 0 and closes the star.
        const int j = (i + 1) % 10;
        // Fanning out from the centre fills the notched outline correctly, because every corner
        // can be seen from there.
        img.triangle(64, 66, p[i * 2], p[i * 2 + 1], p[j * 2], p[j * 2 + 1], kGold);
    }
    return img;
}

Bitmap rim() {
    Bitmap img(256, 256);
    ring(img, 128, 128, 127, 104, kDarkGold);
    // Lies inside the dark ring and leaves 6 pixels of it showing on either side.
    ring(img, 128, 128, 121, 110, kGold);
    return img;
}

Bitmap bulb() {
    Bitmap img(64, 64);
    // The faint halo goes down first, with the solid core over it.
    img.disc(32, 32, 30, Color::rgb8(255, 255, 255, 90));
    img.disc(32, 32, 20, kWhite);
    return img;
}

// The wheel's centre, on which the spin button sits: a white disc the button's colour tints.
Bitmap hub() {
    Bitmap img(128, 128);
    img.disc(64, 64, 62, Color::rgb8(120, 80, 10));
    img.disc(64, 64, 56, kWhite);
    return img;
}

Bitmap pointer() {
    Bitmap img(96, 108);
    img.triangle(4, 4, 92, 4, 48, 104, Color::rgb8(120, 20, 20));
    // Inset from the dark triangle, which remains visible as a border.
    img.triangle(14, 10, 82, 10, 48, 90, Color::rgb8(236, 60, 60));
    return img;
}

Bitmap key() {
    Bitmap img(128, 128);
    ring(img, 36, 64, 28, 14, kGold);
    // The shaft starts at x 60, inside the ring's outer edge at 64, so no gap shows. Both teeth
    // hang from its lower edge, y 70.
    img.fillRect(60, 58, 120, 70, kGold);
    img.fillRect(96, 70, 106, 88, kGold);
    img.fillRect(110, 70, 120, 84, kGold);
    return img;
}

Bitmap plane() {
    Bitmap img(128, 128);
    const Color body = Color::rgb8(230, 236, 245);
    img.fillRect(58, 10, 70, 118, body);
    img.disc(64, 14, 7, body);
    img.triangle(64, 46, 8, 78, 120, 78, body);
    img.triangle(64, 100, 40, 118, 88, 118, body);
    // The window comes last, or the body would cover it.
    img.fillRect(60, 20, 68, 30, Color::rgb8(47, 128, 237));
    return img;
}

Bitmap hoverBoard() {
    Bitmap img(128, 128);
    img.fillRect(14, 52, 114, 70, Color::rgb8(142, 68, 173));
    // Discs of radius 9 centred on the ends of the 18-pixel-high bar round it off.
    img.disc(14, 61, 9, Color::rgb8(142, 68, 173));
    img.disc(114, 61, 9, Color::rgb8(142, 68, 173));
    img.disc(36, 84, 12, Color::rgb8(80, 220, 255, 200));
    img.disc(92, 84, 12, Color::rgb8(80, 220, 255, 200));
    return img;
}

Bitmap tile(const Color& c) {
    Bitmap img(64, 64, c);
    // A 4-pixel strip along the top, a quarter of the way to white, reads as a lit edge.
    img.fillRect(0, 0, 64, 4, Color::Lerp(c, kWhite, 0.25f));
    return img;
}
} // namespace

Bitmap RewardArt::paint(const std::string& name) {
    // Built on the first call and kept; the pictures themselves are painted anew at each call.
    static const std::map<std::string, std::function<Bitmap()>> painters{
        {"lock", lock},
        {"gift", gift},
        {"star", star},
        {"rim", rim},
        {"bulb", bulb},
        {"pointer", pointer},
        {"hub", hub},
        {"key", key},
        {"plane", plane},
        {"hoverboard", hoverBoard},
        {"tile_locked", [] { return tile(Color::rgb8(52, 62, 78)); }},
        {"tile_open", [] { return tile(Color::rgb8(30, 96, 160)); }},
    };
    const auto it = painters.find(name);
    if (it == painters.end()) throw std::invalid_argument("no reward picture '" + name + "'");
    return it->second();
}

void RewardArt::registerGenerators() {
    engine::Texture::addGenerator("reward/", [](const std::string& name, engine::Texture& t) {
        // The generator gets the full name, so "reward/key" is cut to "key". An unknown name
        // throws from here.
        Bitmap img = paint(name.substr(std::string("reward/").size()));
        t.wrapMode = engine::Texture::WrapMode::Clamp;
        // The pixels are given up to the call, so img must not be read after it.
        t.setPixels(img.width, img.height, std::move(img.rgba));
    });
}
