/*
 * Paints the flag and idle-figure sheets in code and makes materials that find them by texture
 * name. Asking for a material first registers the generators; a generator paints its bitmap and
 * moves the pixels into the texture. Frames lie side by side in one row, and the painters, the
 * material's scale and the idle sheet's description all rest on that layout.
 */
#include "game/effects/SpriteSheets.h"

#include "engine/core/Mathf.h"
#include "engine/image/Texture.h"
#include "engine/render/Material.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

using engine::Bitmap;
using engine::Color;

namespace {
constexpr int kFlagW = 32, kFlagH = 24;
constexpr int kIdleW = 32, kIdleH = 64;
constexpr int kFlagKinds = 4;

// Three stripes each, top to bottom: colours of the sides that play at the ground.
const std::array<std::array<Color, 3>, kFlagKinds> kStripes{{
    {Color::rgb8(0, 120, 60), Color::rgb8(245, 245, 245), Color::rgb8(0, 120, 60)},
    {Color::rgb8(255, 153, 51), Color::rgb8(245, 245, 245), Color::rgb8(19, 136, 8)},
    {Color::rgb8(0, 40, 104), Color::rgb8(255, 205, 0), Color::rgb8(0, 40, 104)},
    {Color::rgb8(120, 0, 40), Color::rgb8(255, 190, 60), Color::rgb8(120, 0, 40)},
}};

void install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Texture::addGenerator("sheet/flag/", [](const std::string& name, engine::Texture& t) {
        // paintFlag indexes its colour table unchecked, so a number outside 0 to 3 has to throw
        // here; -1 stays in place when no number can be read.
        int stripes = -1;
        if (std::sscanf(name.c_str(), "sheet/flag/%d", &stripes) != 1 || stripes < 0 || stripes >= kFlagKinds)
            throw std::runtime_error("texture '" + name + "': expected sheet/flag/<0-" +
                                     std::to_string(kFlagKinds - 1) + ">");
        Bitmap img = SpriteSheets::paintFlag(stripes);
        t.wrapMode = engine::Texture::WrapMode::Clamp;
        t.setPixels(img.width, img.height, std::move(img.rgba));
    });
    engine::Texture::addGenerator("sheet/idle", [](const std::string&, engine::Texture& t) {
        Bitmap img = SpriteSheets::paintIdle();
        t.wrapMode = engine::Texture::WrapMode::Clamp;
        t.setPixels(img.width, img.height, std::move(img.rgba));
    });
}

std::shared_ptr<engine::Material> sheetMaterial(const std::string& texture, int frames) {
    install();
    auto m = std::make_shared<engine::Material>(texture);
    m->mainTexture = engine::Texture::named(texture);
    // With 4 frames the scale is 0.25 by 1.
    m->mainTextureScale = {1.0f / static_cast<float>(frames), 1.0f};
    m->transparent = true;
    m->doubleSided = true;
    return m;
}
} // namespace

Bitmap SpriteSheets::paintFlag(int stripes) {
    Bitmap img(kFlagW * flagFrames, kFlagH);
    const auto& colours = kStripes[static_cast<size_t>(stripes)];
    for (int f = 0; f < flagFrames; ++f) {
        // Four frames give phases of 0, a quarter, a half and three quarters of a turn; a fifth
        // would equal frame 0, so the loop closes without a jump.
        const float phase = 2.0f * engine::Mathf::PI * static_cast<float>(f) / flagFrames;
        for (int x = 0; x < kFlagW; ++x) {
            // The wave grows from nothing at the pole to three pixels at the fly.
            const float u = static_cast<float>(x) / kFlagW;
            const float lift = 3.0f * u * std::sin(phase + u * 2.0f * engine::Mathf::PI);
            const float shade = 0.82f + 0.18f * std::cos(phase + u * 2.0f * engine::Mathf::PI);
            for (int y = 2; y < kFlagH - 2; ++y) {
                // Taking the lift off finds which part of the flat flag lands on this row. In
                // frame 0 at x = 8, u is 0.25 and the lift 0.75, so row 9 gives v = 6.25 / 20 =
                // 0.3125 and stripe 0, where the unlifted flag would show stripe 1.
                const float v = (static_cast<float>(y) - 2.0f - lift) / (kFlagH - 4);
                if (v < 0.0f || v >= 1.0f) continue;
                const Color c = colours[static_cast<size_t>(std::min(2, static_cast<int>(v * 3.0f)))];
                img.set(f * kFlagW + x, y, {c.r * shade, c.g * shade, c.b * shade, 1});
            }
        }
    }
    return img;
}

Bitmap SpriteSheets::paintIdle() {
    Bitmap img(kIdleW * idleFrames, kIdleH);
    const Color suit = Color::rgb8(20, 44, 92), trim = Color::rgb8(240, 200, 40), skin = Color::rgb8(198, 140, 100);
    const Color hair = Color::rgb8(40, 28, 20);
    // The weight goes to one foot, back to the middle, to the other, back: the body sways a
    // pixel either way and dips a pixel off the middle.
    constexpr int kSway[idleFrames] = {0, 1, 0, -1};
    for (int f = 0; f < idleFrames; ++f) {
        // The whole figure is placed from x0, the swayed middle of its frame: 32 + 16 + 1 = 49 in
        // frame 1. The arms reach 10 pixels either way, which stays inside the 32-pixel frame.
        const int x0 = f * kIdleW + kIdleW / 2 + kSway[f];
        const int dip = kSway[f] != 0 ? 1 : 0;
        // Rows run top to bottom: head at the top, feet at the bottom.
        img.disc(static_cast<float>(x0), 9.0f + static_cast<float>(dip), 5.0f, skin);
        img.fillRect(x0 - 5, 3 + dip, x0 + 5, 6 + dip, hair);
        img.fillRect(x0 - 7, 15 + dip, x0 + 7, 37 + dip, suit); // jacket
        // Painted after the jacket, because later shapes cover earlier ones.
        img.fillRect(x0 - 7, 15 + dip, x0 + 7, 17 + dip, trim);
        img.fillRect(x0 - 10, 16 + dip, x0 - 7, 34 + dip, suit); // arms at his sides
        img.fillRect(x0 + 7, 16 + dip, x0 + 10, 34 + dip, suit);
        img.fillRect(x0 - 10, 34 + dip, x0 - 7, 37 + dip, skin);
        img.fillRect(x0 + 7, 34 + dip, x0 + 10, 37 + dip, skin);
        // Legs: the one he stands on straight, the other a little out.
        const int leftOut = kSway[f] > 0 ? 2 : 0, rightOut = kSway[f] < 0 ? 2 : 0;
        // The legs start lower with the dip but end at row 62 regardless, so the body sinks while
        // the feet keep their height.
        img.fillRect(x0 - 6 - leftOut, 37 + dip, x0 - 1 - leftOut, 62, suit);
        img.fillRect(x0 + 1 + rightOut, 37 + dip, x0 + 6 + rightOut, 62, suit);
        img.fillRect(x0 - 7 - leftOut, 60, x0 - 1 - leftOut, 64, Color::rgb8(245, 245, 245)); // shoes
        img.fillRect(x0 + 1 + rightOut, 60, x0 + 7 + rightOut, 64, Color::rgb8(245, 245, 245));
    }
    return img;
}

std::shared_ptr<engine::Material> SpriteSheets::flagMaterial(int stripes) {
    // The remainder folds larger numbers onto the four kinds: 5 asks for sheet 1.
    return sheetMaterial("sheet/flag/" + std::to_string(stripes % kFlagKinds), flagFrames);
}

std::shared_ptr<engine::Material> SpriteSheets::idleMaterial() { return sheetMaterial("sheet/idle", idleFrames); }

// Uses the constants paintIdle uses, so description and picture agree: four frames of 32 by 64 in
// 128 by 64.
AnimationsUVLoader::Sheet SpriteSheets::idleSheet() {
    AnimationsUVLoader::Sheet s;
    s.no_of_frames = idleFrames;
    s.frame_width = kIdleW;
    s.frame_height = kIdleH;
    s.mainTextureWidth = static_cast<float>(kIdleW * idleFrames);
    s.mainTextureHeight = kIdleH;
    return s;
}
