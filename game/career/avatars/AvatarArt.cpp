/*
 * Paints avatar pictures on demand from a few discs and rectangles. registerGenerators hooks the
 * "avatar/" names into the texture system; the generator takes the number from the name, has paint
 * draw that avatar and hands the pixels to the texture.
 */
#include "game/career/avatars/AvatarArt.h"

#include "engine/image/Bitmap.h"
#include "engine/image/Texture.h"

#include <array>
#include <stdexcept>
#include <string>

using engine::Bitmap;
using engine::Color;

namespace {
constexpr int kSize = 128;

struct Look {
    Color back, shirt, helmet, skin;
};

// Cycled by avatar number: backgrounds and kits far enough apart to tell at thumbnail size.
const std::array<Look, 6> kLooks = {{
    {Color::rgb8(30, 96, 160), Color::rgb8(240, 240, 240), Color::rgb8(20, 40, 90), Color::rgb8(224, 172, 130)},
    {Color::rgb8(46, 158, 68), Color::rgb8(250, 210, 60), Color::rgb8(20, 90, 40), Color::rgb8(150, 100, 70)},
    {Color::rgb8(200, 60, 50), Color::rgb8(30, 30, 60), Color::rgb8(120, 20, 20), Color::rgb8(240, 200, 160)},
    {Color::rgb8(120, 60, 160), Color::rgb8(255, 140, 26), Color::rgb8(60, 20, 90), Color::rgb8(110, 70, 50)},
    {Color::rgb8(20, 140, 150), Color::rgb8(255, 255, 255), Color::rgb8(10, 70, 80), Color::rgb8(200, 150, 110)},
    {Color::rgb8(240, 180, 40), Color::rgb8(20, 60, 140), Color::rgb8(140, 90, 10), Color::rgb8(170, 120, 90)},
}};

// Shapes are laid back to front, so their order matters: the helmet covers the top of the face and
// the grille goes over what is left. Looks repeat after six, so avatar 7 wears look 1. n must not
// be negative, which the generator checks.
Bitmap paint(int n) {
    const Look& look = kLooks[static_cast<size_t>(n) % kLooks.size()];
    Bitmap img(kSize, kSize, look.back);
    img.disc(64, 132, 52, look.shirt); // shoulders
    img.disc(64, 60, 30, look.skin); // face
    img.fillRect(34, 30, 94, 54, look.helmet); // helmet shell
    img.disc(64, 40, 30, look.helmet);
    img.fillRect(30, 52, 98, 58, look.helmet); // peak
    for (int x = 40; x <= 88; x += 8) img.fillRect(x, 60, x + 2, 84, Color::rgb8(200, 200, 210)); // grille
    img.fillRect(38, 70, 90, 72, Color::rgb8(200, 200, 210));
    return img;
}
} // namespace

void AvatarArt::registerGenerators() {
    engine::Texture::addGenerator("avatar/", [](const std::string& name, engine::Texture& t) {
        const std::string number = name.substr(std::string("avatar/").size());
        size_t used = 0;
        // An empty number becomes -1 to reach the error below instead of stoi's own. Text that
        // does not start with a number, or one too large for int, still leaves through stoi's
        // exception.
        const int n = number.empty() ? -1 : std::stoi(number, &used);
        // Comparing used with the length rejects trailing text: "3x" parses as 3 but uses one
        // character of two.
        if (n < 0 || used != number.size()) throw std::invalid_argument("an avatar picture is avatar/<n>, not " + name);
        Bitmap img = paint(n);
        t.wrapMode = engine::Texture::WrapMode::Clamp;
        t.setPixels(img.width, img.height, std::move(img.rgba));
    });
}
