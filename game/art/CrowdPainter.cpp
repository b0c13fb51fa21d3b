#include "game/art/CrowdPainter.h"

#include "engine/image/PaintNoise.h"

#include <array>

using engine::Bitmap;
using engine::Color;

namespace {

const std::array<Color, 12> kShirts{Color::rgb8(232, 232, 232), Color::rgb8(30, 90, 200),  Color::rgb8(250, 200, 40),
                                    Color::rgb8(210, 40, 45),   Color::rgb8(30, 140, 70),  Color::rgb8(255, 130, 30),
                                    Color::rgb8(40, 40, 50),    Color::rgb8(120, 60, 160), Color::rgb8(90, 190, 220),
                                    Color::rgb8(240, 120, 170), Color::rgb8(20, 40, 110),  Color::rgb8(150, 30, 40)};
const std::array<Color, 5> kSkins{Color::rgb8(240, 200, 170), Color::rgb8(200, 150, 110), Color::rgb8(150, 100, 65),
                                  Color::rgb8(100, 65, 40), Color::rgb8(225, 175, 135)};
const std::array<Color, 4> kHair{Color::rgb8(20, 16, 14), Color::rgb8(60, 38, 22), Color::rgb8(120, 84, 44),
                                 Color::rgb8(190, 160, 110)};

template <class T, size_t N>
const T& pick(engine::paint::Dice& dice, const std::array<T, N>& from) {
    return from[static_cast<size_t>(dice.below(static_cast<int>(N)))];
}

// One spectator whose head's centre is at (x, headY): shoulders rounded into the arms, a neck,
// a head with hair or a cap, sometimes an arm up.
void person(Bitmap& img, engine::paint::Dice& dice, float x, float headY, int bottom) {
    // One throw a statement: the order a call's arguments are worked out in is the compiler's.
    const Color cloth = pick(dice, kShirts);
    const Color shirt = engine::paint::shade(cloth, 0.8f + dice.unit() * 0.35f);
    const float shoulders = headY + 4.5f;
    const float half = 3.0f + dice.unit() * 0.8f;
    // The body: a rounded top (two discs for the shoulders) over a block to the row below.
    img.fillRect(static_cast<int>(x - half), static_cast<int>(shoulders), static_cast<int>(x + half + 1), bottom,
                 engine::paint::shade(shirt, 0.9f));
    img.disc(x - half + 1.4f, shoulders + 0.8f, 1.6f, shirt, 0.6f);
    img.disc(x + half - 1.4f, shoulders + 0.8f, 1.6f, shirt, 0.6f);
    img.fillRect(static_cast<int>(x - half + 1.4f), static_cast<int>(shoulders - 0.6f),
                 static_cast<int>(x + half - 0.4f), static_cast<int>(shoulders + 2), shirt);
    const float lift = dice.unit();
    if (lift < 0.08f) {
        // An arm up, cheering.
        const float side = dice.unit() < 0.5f ? -1.0f : 1.0f, ax = x + side * (half - 0.5f);
        img.fillRect(static_cast<int>(ax) - 1, static_cast<int>(headY - 5), static_cast<int>(ax) + 1,
                     static_cast<int>(shoulders + 1), shirt);
        img.disc(ax, headY - 5.5f, 1.2f, pick(dice, kSkins), 0.5f);
    } else if (lift < 0.12f) {
        // A flag waved above the row.
        const Color flag = pick(dice, kShirts);
        img.fillRect(static_cast<int>(x) + 2, static_cast<int>(headY - 7), static_cast<int>(x) + 3,
                     static_cast<int>(shoulders), Color::rgb8(90, 80, 70));
        img.fillRect(static_cast<int>(x) + 3, static_cast<int>(headY - 7), static_cast<int>(x) + 9,
                     static_cast<int>(headY - 3), flag);
    }
    const Color skin = pick(dice, kSkins);
    img.fillRect(static_cast<int>(x) - 1, static_cast<int>(headY + 1), static_cast<int>(x) + 1,
                 static_cast<int>(shoulders + 0.5f), engine::paint::shade(skin, 0.8f)); // the neck
    img.disc(x, headY, 2.3f, skin, 0.6f);
    if (dice.unit() < 0.2f) {
        // A cap or a sun hat in a shirt colour.
        const Color hat = pick(dice, kShirts);
        img.disc(x, headY - 1.0f, 2.3f, hat, 0.5f);
        img.fillRect(static_cast<int>(x) - 3, static_cast<int>(headY - 1), static_cast<int>(x) + 3,
                     static_cast<int>(headY), hat);
        img.disc(x, headY + 0.4f, 1.6f, skin, 0.5f);
    } else {
        img.disc(x, headY - 1.0f, 2.0f, pick(dice, kHair), 0.5f);
        img.disc(x, headY + 0.5f, 1.7f, skin, 0.5f);
    }
}

} // namespace

Bitmap CrowdPainter::paint(uint32_t seed, const Color& seats) {
    Bitmap img(width, height, seats);
    engine::paint::Dice dice{seed * 7919U + 17U};
    for (int row = 0; row < height / rowHeight; ++row) {
        const int top = row * rowHeight;
        img.fillRect(0, top, width, top + 3, engine::paint::shade(seats, 0.6f)); // the step behind the row
        img.fillRect(0, top + 12, width, top + rowHeight, engine::paint::shade(seats, 0.8f)); // the seat backs
        for (int seat = 0; seat < width / seatWidth; ++seat) {
            if (dice.unit() < 0.07f) continue; // an empty seat
            const float jitter = static_cast<float>(dice.below(3) - 1) * 0.7f;
            const float x = static_cast<float>(seat * seatWidth) + seatWidth * 0.5f + jitter;
            // Heads bob a little in their row; the body reaches down behind the next row's heads.
            const float headY = static_cast<float>(top) + 5.0f + static_cast<float>(dice.below(3)) * 0.5f;
            person(img, dice, x, headY, std::min(height, top + rowHeight + 2));
        }
    }
    return img;
}
