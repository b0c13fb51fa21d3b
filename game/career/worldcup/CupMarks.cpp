/*
 * Paints the two result marks in code and hands them out as textures under the "mark/" prefix.
 * Each mark is a coloured disc with two white strokes blended over it, and the generator picks the
 * painter by the full name.
 */
#include "game/career/worldcup/CupMarks.h"

#include "engine/image/Bitmap.h"
#include "engine/image/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

using engine::Bitmap;
using engine::Color;

namespace {
constexpr int kSize = 96;

// A round-ended stroke from a to b, anti-aliased by its distance to each pixel centre.
void stroke(Bitmap& img, float ax, float ay, float bx, float by, float width, const Color& c) {
    // The two ends must differ, because the projection below divides by the squared length.
    const float vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Clamping to the segment makes pixels beyond an end measure to that end point, which
            // gives the round caps.
            const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / len2, 0.0f, 1.0f);
            const float d = std::hypot(px - (ax + t * vx), py - (ay + t * vy));
            // The edge fades over one pixel: at width 12 a distance of 5.5 gives full cover, 6
            // gives half and 6.5 none.
            const float cover = std::clamp(width * 0.5f - d + 0.5f, 0.0f, 1.0f);
            if (cover > 0) img.blend(x, y, c, cover);
        }
}

Bitmap tickMark() {
    Bitmap img(kSize, kSize);
    img.disc(48, 48, 46, Color::rgb8(34, 150, 70));
    stroke(img, 24, 50, 42, 68, 12, Color::white());
    // Starts where the first stroke ended, so the round caps merge into a smooth corner.
    stroke(img, 42, 68, 74, 30, 12, Color::white());
    return img;
}

Bitmap crossMark() {
    Bitmap img(kSize, kSize);
    img.disc(48, 48, 46, Color::rgb8(200, 45, 40));
    stroke(img, 28, 28, 68, 68, 12, Color::white());
    stroke(img, 68, 28, 28, 68, 12, Color::white());
    return img;
}
} // namespace

void CupMarks::install() {
    engine::Texture::addGenerator("mark/", [](const std::string& name, engine::Texture& t) {
        Bitmap img;
        if (name == tick)
            img = tickMark();
        else if (name == cross)
            img = crossMark();
        else
            throw std::invalid_argument("no result mark '" + name + "'");
        t.wrapMode = engine::Texture::WrapMode::Clamp;
        t.setPixels(img.width, img.height, std::move(img.rgba));
    });
}
