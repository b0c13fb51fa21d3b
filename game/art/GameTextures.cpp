/*
 * Turns texture names into painted pixels, from parsing the name to filling the texture.
 * registerGenerators ties name prefixes to lambdas; these parse the rest of the name, settle
 * colours through coloursOf, kitFor or flagFor where teams are involved, call a painter that
 * returns a Bitmap, and hand that to publish. The painters work back to front, so a later fill
 * covers an earlier one and the order of the drawing calls is part of the picture. Variety comes
 * from hashes, seeds and constant tables, so changing a hash input, a table's size or the order of
 * dice draws changes existing pictures. Malformed kit names and numbers end in
 * std::invalid_argument.
 */
#include "game/art/GameTextures.h"

#include "game/art/CrowdPainter.h"

#include "engine/core/Mathf.h"
#include "engine/image/PaintNoise.h"
#include "engine/image/Texture.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

using engine::Bitmap;
using engine::Color;
namespace Mathf = engine::Mathf;
using engine::Texture;
using namespace engine::paint;

namespace {
// Builds a five-pointed star as a fan of ten triangles around its centre. The outline lies in p as
// x, y pairs, ten points in twenty floats.
void star(Bitmap& img, float cx, float cy, float r, const Color& c) {
    std::array<float, 20> p{};
    for (int i = 0; i < 10; ++i) {
        // Points are 36 degrees apart. Starting at minus 90 degrees puts the first tip straight
        // up, because y grows downwards in the image.
        float a = -Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / 5.0f;
        // Even points are tips and odd points the notches between them: with r = 16 the notches
        // lie 6.72 from the centre.
        float rr = i % 2 == 0 ? r : r * 0.42f;
        p[static_cast<size_t>(i * 2)] = cx + rr * std::cos(a);
        p[static_cast<size_t>(i * 2 + 1)] = cy + rr * std::sin(a);
    }
    for (size_t i = 0; i < 10; ++i) {
        // The wrap joins point 9 back to point 0; without it the last triangle would have no
        // closing corner.
        size_t j = (i + 1) % 10;
        img.triangle(cx, cy, p[i * 2], p[i * 2 + 1], p[j * 2], p[j * 2 + 1], c);
    }
}

// Colours that read well on a small figure at a distance, for clubs without authored colours.
const std::array<Color, 14> kClubColours{
    Color::rgb8(200, 30, 45),  Color::rgb8(25, 70, 170),  Color::rgb8(250, 190, 20), Color::rgb8(20, 130, 70),
    Color::rgb8(110, 40, 150), Color::rgb8(240, 110, 20), Color::rgb8(20, 160, 190), Color::rgb8(130, 20, 40),
    Color::rgb8(15, 30, 75),   Color::rgb8(230, 60, 140), Color::rgb8(90, 180, 50),  Color::rgb8(40, 40, 45),
    Color::rgb8(0, 110, 120),  Color::rgb8(185, 150, 60),
};

struct TeamColours {
    // kitFor swaps these two for the away shirt, so either has to work as a main colour.
    Color primary, secondary;
};

// Country sides wear their familiar colours.
const std::unordered_map<std::string, TeamColours>& nationalColours() {
    // Keys are lower case and matched exactly, so callers pass team names through lower() first.
    // The table is built on the first call and shared afterwards.
    static const std::unordered_map<std::string, TeamColours> t{
        {"ind", {Color::rgb8(30, 90, 200), Color::rgb8(255, 140, 30)}},
        {"aus", {Color::rgb8(250, 205, 30), Color::rgb8(15, 110, 60)}},
        {"eng", {Color::rgb8(40, 90, 190), Color::rgb8(210, 25, 40)}},
        {"pak", {Color::rgb8(0, 115, 55), Color::rgb8(190, 230, 120)}},
        {"ban", {Color::rgb8(0, 105, 65), Color::rgb8(215, 30, 40)}},
        {"afg", {Color::rgb8(25, 75, 180), Color::rgb8(215, 30, 40)}},
        {"ire", {Color::rgb8(30, 140, 75), Color::rgb8(15, 30, 80)}},
        {"nzl", {Color::rgb8(25, 25, 30), Color::rgb8(180, 185, 195)}},
        {"rsa", {Color::rgb8(0, 120, 65), Color::rgb8(255, 200, 30)}},
        {"sri", {Color::rgb8(25, 50, 140), Color::rgb8(255, 190, 30)}},
        {"win", {Color::rgb8(125, 15, 40), Color::rgb8(255, 200, 30)}},
        {"zim", {Color::rgb8(215, 40, 40), Color::rgb8(20, 130, 55)}},
        {"ned", {Color::rgb8(255, 115, 0), Color::rgb8(15, 40, 115)}},
    };
    return t;
}

// Looks the team up among the national sides, then falls back to two club colours picked by hash,
// so an unknown team keeps the same pair on each run. Adding, removing or reordering entries in
// kClubColours recolours such teams.
TeamColours coloursOf(const std::string& team) {
    if (auto it = nationalColours().find(team); it != nationalColours().end()) return it->second;
    uint32_t h = hashString(team);
    size_t a = h % kClubColours.size();
    // The step from a to b is 3 plus 0 to 8, so 3 to 11. That is never a multiple of 14, so the
    // two colours always come from different entries. With a = 12 and a step of 11, b is 23 % 14 =
    // 9.
    size_t b = (a + 3 + (h >> 8) % (kClubColours.size() - 5)) % kClubColours.size();
    return {kClubColours[a], kClubColours[b]};
}

std::string lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, and a plain char above 127 may
    // be negative, hence the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Accepts text only if the whole of it is one non-negative int. The full texture name is passed
// along just for the error message.
int parseIndex(const std::string& text, const std::string& name) {
    size_t used = 0;
    int n = 0;
    try {
        // std::stoi stops quietly at the first character that is no digit, and `used` tells how
        // far it got: "12a" gives 12 with used = 2, which the size check below rejects.
        n = std::stoi(text, &used);
    } catch (const std::exception&) {
        // Empty, non-numeric and overflowing text all throw in stoi; clearing `used` sends them to
        // the same error as trailing characters.
        used = 0;
    }
    if (used == 0 || used != text.size() || n < 0)
        throw std::invalid_argument("'" + name + "' does not end in a number");
    return n;
}

// Takes the bitmap by value so that its pixel buffer can be moved into the texture call. Repeat
// suits tiling surfaces; pictures with distinct borders ask for Clamp.
void publish(Texture& t, Bitmap img, Texture::WrapMode wrap = Texture::WrapMode::Repeat) {
    t.wrapMode = wrap;
    t.setPixels(img.width, img.height, std::move(img.rgba));
}

// Fine fabric or blade grain: a per-pixel brightness wobble.
void grain(Bitmap& img, float amount, uint32_t seed) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            Color c = img.get(x, y);
            // A lattice value of 0.5 leaves the pixel as it was. With amount 0.03, a value of 0.75
            // gives a factor of 1.015 and 0.25 gives 0.985.
            float k = 1.0f + (lattice(x, y, seed) - 0.5f) * 2.0f * amount;
            img.set(x, y, shade(c, k));
        }
}
} // namespace

// Lays the pattern over the primary colour, then the side panels, the collar and the grain. The
// collar comes after the panels so that they do not darken its ends, and the grain comes last so
// that it runs over all the layers.
Bitmap GameTextures::kitShirt(const KitDescription& kit) {
    constexpr int kSize = 128;
    Bitmap img(kSize, kSize, kit.primary);
    // A plain or sash kit may carry 0 stripes; a striped or hooped one with 0 still gets one band
    // of each colour.
    const int n = std::max(kit.stripes, 1);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            bool second = false;
            switch (kit.pattern) {
            case KitDescription::Pattern::Plain: break;
            // Cuts the width into 2n bands and paints the odd ones. With n = 4 each band is 16
            // pixels wide, so x = 0 to 15 stays primary and 16 to 31 turns secondary. Multiplying
            // before dividing keeps the bands even when 128 is not a multiple of 2n.
            case KitDescription::Pattern::VerticalStripes: second = (x * 2 * n / kSize) % 2 == 1; break;
            case KitDescription::Pattern::Hoops: second = (y * 2 * n / kSize) % 2 == 1; break;
            // A diagonal from the top left corner to the bottom right, reaching 15 pixels to
            // either side of x = y.
            case KitDescription::Pattern::Sash: second = std::abs(x - y) < kSize / 8; break;
            }
            if (second) img.set(x, y, kit.secondary);
        }
    // Darker side panels and a collar band in the second colour at the top.
    img.fillRect(0, 0, 10, kSize, withAlpha(Color::black(), 0.18f));
    img.fillRect(kSize - 10, 0, kSize, kSize, withAlpha(Color::black(), 0.18f));
    img.fillRect(0, 0, kSize, 12, kit.secondary);
    img.fillRect(0, 12, kSize, 14, withAlpha(Color::white(), 0.6f));
    grain(img, 0.03f, 11);
    return img;
}

Bitmap GameTextures::kitDress(const KitDescription& kit) {
    constexpr int kSize = 128;
    Bitmap img(kSize, kSize, shade(kit.primary, 0.85f));
    // A stripe down the outside of each leg and a waistband.
    img.fillRect(kSize / 2 - 7, 0, kSize / 2 + 7, kSize, kit.secondary);
    // Drawn after the leg stripe so that the waistband runs unbroken across it.
    img.fillRect(0, 0, kSize, 10, shade(kit.primary, 0.55f));
    grain(img, 0.03f, 23);
    return img;
}

// Fills the bands first, then lays one emblem on top. Emblem radii are fractions of the height,
// while their places across the flag are fractions of the width.
Bitmap GameTextures::flag(const FlagDescription& f) {
    constexpr int kW = 96, kH = 64;
    // The whole flag starts in the first colour, so the loop below begins at band 1. An empty
    // colour list gives a white field with no further bands.
    Bitmap img(kW, kH, f.colors.empty() ? Color::white() : f.colors.front());
    const int bands = static_cast<int>(f.colors.size());
    for (int i = 1; i < bands; ++i) {
        // A band ends at the same integer expression at which the next one starts, so rounding
        // leaves no gaps: three horizontal bands begin at rows 0, 21 and 42, and the last ends at
        // 64. Repeating a colour in the list widens its band.
        const Color& c = f.colors[static_cast<size_t>(i)];
        if (f.bands == FlagDescription::Bands::Horizontal)
            img.fillRect(0, kH * i / bands, kW, kH * (i + 1) / bands, c);
        else
            img.fillRect(kW * i / bands, 0, kW * (i + 1) / bands, kH, c);
    }
    const float cx = kW * 0.5f, cy = kH * 0.5f;
    switch (f.emblem) {
    case FlagDescription::Emblem::None: break;
    case FlagDescription::Emblem::Disc: img.disc(kW * 0.45f, cy, kH * 0.3f, f.emblemColor); break;
    case FlagDescription::Emblem::Ring:
        img.disc(cx, cy, kH * 0.16f, f.emblemColor);
        // The ring is a large disc with a smaller one over it in the middle band's colour. This
        // reads as a hole only where the ring lies on that band; with three colours, that is index
        // 1.
        img.disc(cx, cy, kH * 0.11f, f.colors[f.colors.size() / 2]);
        img.disc(cx, cy, kH * 0.03f, f.emblemColor);
        break;
    case FlagDescription::Emblem::Cross:
        img.fillRect(0, kH * 2 / 5, kW, kH * 3 / 5, f.emblemColor);
        img.fillRect(kW / 2 - kH / 10, 0, kW / 2 + kH / 10, kH, f.emblemColor);
        break;
    case FlagDescription::Emblem::Crescent:
        img.disc(kW * 0.6f, cy, kH * 0.28f, f.emblemColor);
        // The crescent is what remains of the first disc after a smaller, shifted one in the last
        // band's colour bites into it. The last colour therefore has to be the field behind the
        // emblem.
        img.disc(kW * 0.65f, cy - kH * 0.05f, kH * 0.24f, f.colors.back());
        star(img, kW * 0.68f, cy - kH * 0.06f, kH * 0.1f, f.emblemColor);
        break;
    case FlagDescription::Emblem::Stars:
        // One larger star low on the left, then four smaller ones spread over the right half.
        star(img, kW * 0.25f, kH * 0.72f, kH * 0.14f, f.emblemColor);
        for (auto [sx, sy] :
             std::array<std::pair<float, float>, 4>{{{0.72f, 0.22f}, {0.62f, 0.48f}, {0.82f, 0.52f}, {0.72f, 0.8f}}})
            star(img, kW * sx, kH * sy, kH * 0.08f, f.emblemColor);
        break;
    case FlagDescription::Emblem::HoistTriangle: img.triangle(0, 0, kW * 0.42f, cy, 0, kH, f.emblemColor); break;
    }
    return img;
}

// Stacks a primary disc on a slightly larger secondary one, which leaves a 5 pixel rim, and adds
// one of four marks. Only the two colours of the kit are read; its pattern and stripes play no
// part.
Bitmap GameTextures::badge(const KitDescription& colours, uint32_t seed) {
    constexpr int kSize = 64;
    Bitmap img(kSize, kSize, Color::clear());
    const float c = kSize * 0.5f;
    img.disc(c, c, 30, colours.secondary);
    img.disc(c, c, 25, colours.primary);
    // The last two bits of the seed choose the mark: a star, a diamond, three bars or a ring.
    switch (seed % 4) {
    case 0: star(img, c, c, 16, colours.secondary); break;
    case 1:
        // Two triangles sharing a horizontal edge form a diamond 26 pixels wide and 34 tall.
        img.triangle(c, c - 17, c + 13, c, c - 13, c, colours.secondary);
        img.triangle(c, c + 17, c + 13, c, c - 13, c, colours.secondary);
        break;
    case 2:
        // Bars 6 pixels high at a pitch of 9 leave gaps of 3: they start at rows 20, 29 and 38.
        for (int i = -1; i <= 1; ++i)
            img.fillRect(static_cast<int>(c) - 14, static_cast<int>(c) + i * 9 - 3, static_cast<int>(c) + 14,
                         static_cast<int>(c) + i * 9 + 3, colours.secondary);
        break;
    default:
        img.disc(c, c, 14, colours.secondary);
        img.disc(c, c, 8, colours.primary);
        break;
    }
    return img;
}

Bitmap GameTextures::grass(const Color& light, const Color& dark) {
    constexpr int kSize = 256;
    Bitmap img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // A soft edge between the stripes, where the mower's passes overlap.
            float edge = static_cast<float>(std::min(std::abs(x - kSize / 2), std::min(x, kSize - x))) / 6.0f;
            float t = x < kSize / 2 ? 0.0f : 1.0f;
            // `edge` is the distance to the nearest stripe border in units of 6 pixels, counting
            // the tile's own sides as borders. Both colours meet at t = 0.5 there, so the stripes
            // blend across the tile join as they do in the middle. At x = 125, edge is 0.5 and t
            // is 0.25.
            if (edge < 1.0f) t = Mathf::LerpUnclamped(0.5f, t, edge);
            Color base = Color::Lerp(light, dark, t);
            float patch = fbm(x, y, kSize, kSize, 4, 3, 7) - 0.5f;
            float blade = lattice(x, y * 3 / 2, 5) - 0.5f;
            img.set(x, y, shade(base, 1.0f + patch * 0.22f + blade * 0.12f));
        }
    return img;
}

// Paints the worn surface first and the chalk over it. Positions are given in metres and converted
// by a separate scale for each axis, about 20.98 pixels per metre across and 21.33 along, so
// lengths must use the scale of their own direction.
Bitmap GameTextures::pitch() {
    constexpr int kW = 64, kH = 512;
    constexpr float kPxPerMetreX = kW / 3.05f, kPxPerMetreY = kH / 24.0f;
    Bitmap img(kW, kH);
    const Color surface = Color::rgb8(196, 184, 128), worn = Color::rgb8(170, 150, 100);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            float metres = static_cast<float>(y) / kPxPerMetreY;
            // Bowlers' footmarks wear the ends brown around the creases.
            float fromEnd = std::min(std::fabs(metres - 3.2f), std::fabs(metres - 20.8f));
            // Wear peaks at 0.6 at 3.2 m from either end and fades to nothing 2.5 m away from
            // there. At 4.45 m the distance is 1.25 m, which gives 0.3.
            float wear = std::clamp(1.0f - fromEnd / 2.5f, 0.0f, 1.0f) * 0.6f;
            float n = fbm(x, y, kW, kH, 2, 4, 31) - 0.5f;
            Color c = Color::Lerp(surface, worn, wear + n * 0.5f);
            img.set(x, y, shade(c, 1.0f + (lattice(x, y, 37) - 0.5f) * 0.08f));
        }
    const Color chalk = Color::rgb8(248, 248, 240);
    // Draws a line across the strip, centred on its middle. Rounding to the nearest pixel gives
    // the bowling crease the same end columns, 4 and 60, that along() uses for the return creases,
    // so the lines meet.
    auto across = [&](float metres, float halfWidth) {
        int y = static_cast<int>(std::lround(metres * kPxPerMetreY));
        int x0 = static_cast<int>(std::lround(kW * 0.5f - halfWidth * kPxPerMetreX));
        int x1 = static_cast<int>(std::lround(kW * 0.5f + halfWidth * kPxPerMetreX));
        img.fillRect(x0, y - 1, x1, y + 1, chalk);
    };
    auto along = [&](float side, float fromMetres, float toMetres) {
        int x = static_cast<int>(std::lround(kW * 0.5f + side * kPxPerMetreX));
        img.fillRect(x - 1, static_cast<int>(fromMetres * kPxPerMetreY), x + 1,
                     static_cast<int>(toMetres * kPxPerMetreY), chalk);
    };
    // Both ends share one body: `dir` turns the offsets round so that the popping crease falls on
    // the inner side, at 3.16 m for the near end and 20.84 m for the far one.
    for (float end : {1.94f, 24.0f - 1.94f}) {
        float dir = end < 12.0f ? 1.0f : -1.0f; // towards the middle
        across(end, 1.32f); // bowling crease, between the return creases
        // A half-width of 1.6 m exceeds half of the strip's 3.05 m, so this line is meant to reach
        // both sides.
        across(end + dir * 1.22f, 1.6f); // popping crease, across the strip
        float a = end + dir * 1.22f, b = end - dir * 1.22f;
        // At the near end a is 3.16 and b is 0.72, at the far end 20.84 and 23.28; min and max
        // hand along() the smaller value first in both cases.
        along(-1.32f, std::min(a, b), std::max(a, b)); // return creases
        along(1.32f, std::min(a, b), std::max(a, b));
    }
    return img;
}

Bitmap GameTextures::crowd(uint32_t seed, const Color& seats) { return CrowdPainter::paint(seed, seats); }

// Paints a crowd in the stadium's seat colour, then covers its top with the roof and its bottom
// with the wall. The shapes take their width and height from the returned bitmap, so they follow
// the crowd's size.
Bitmap GameTextures::stadium(int n) {
    struct Scheme {
        Color seats, wall, roof;
    };
    const std::array<Scheme, 6> schemes{{
        {Color::rgb8(60, 70, 120), Color::rgb8(20, 60, 140), Color::rgb8(210, 210, 215)},
        {Color::rgb8(120, 40, 40), Color::rgb8(140, 20, 30), Color::rgb8(60, 60, 65)},
        {Color::rgb8(40, 100, 60), Color::rgb8(20, 90, 50), Color::rgb8(230, 230, 230)},
        {Color::rgb8(150, 120, 50), Color::rgb8(110, 80, 20), Color::rgb8(80, 80, 85)},
        {Color::rgb8(90, 60, 120), Color::rgb8(70, 30, 110), Color::rgb8(200, 200, 205)},
        {Color::rgb8(70, 110, 130), Color::rgb8(20, 80, 110), Color::rgb8(50, 50, 55)},
    }};
    // Schemes repeat after six stadiums: n = 7 uses entry 1, like n = 1, but still gets a crowd of
    // its own from seed 1007.
    const Scheme& s = schemes[static_cast<size_t>(n) % schemes.size()];
    // The offset gives stadium n a different seed from the plain crowd texture with the same
    // number.
    Bitmap img = crowd(static_cast<uint32_t>(n) + 1000U, s.seats);
    img.fillRect(0, 0, img.width, 20, s.roof);
    // A thin shadow under the roof edge; the light strip three lines down does the same job for
    // the top of the wall.
    img.fillRect(0, 20, img.width, 23, shade(s.roof, 0.5f));
    img.fillRect(0, img.height - 24, img.width, img.height, s.wall);
    img.fillRect(0, img.height - 24, img.width, img.height - 21, Color::rgb8(240, 240, 240));
    return img;
}

// Splits the board into four panels of 128 pixels, each with its own background, foreground and
// shape. The dice are drawn in that order for each panel, so an extra or moved draw changes the
// rest of the board for existing seeds.
Bitmap GameTextures::adBoard(uint32_t seed) {
    constexpr int kW = 512, kH = 64, kPanels = 4, kPanel = kW / kPanels;
    Bitmap img(kW, kH);
    // Unsigned arithmetic wraps on overflow, so large seeds are fine here.
    Dice dice{seed * 104729U + 3U};
    for (int p = 0; p < kPanels; ++p) {
        Color bg = kClubColours[static_cast<size_t>(dice.below(static_cast<int>(kClubColours.size())))];
        Color fg = dice.unit() < 0.5f ? Color::white() : Color::rgb8(250, 215, 40);
        int x0 = p * kPanel;
        img.fillRect(x0, 0, x0 + kPanel, kH, bg);
        float cx = static_cast<float>(x0) + kPanel * 0.5f, cy = kH * 0.5f;
        switch (dice.below(4)) {
        case 0:
            img.disc(cx - 30, cy, 18, fg);
            img.fillRect(static_cast<int>(cx) - 4, 22, x0 + kPanel - 14, 42, fg);
            break;
        case 1:
            for (int i = 0; i < 3; ++i) {
                // Three arrowheads 22 pixels long start 24, 54 and 84 pixels into the panel, so
                // the last ends at 106, inside the 128.
                float ox = static_cast<float>(x0) + 24.0f + static_cast<float>(i) * 30.0f;
                img.triangle(ox, 12, ox + 22, cy, ox, kH - 12, fg);
            }
            break;
        case 2:
            // Four left-aligned bars, each 16 pixels shorter than the one above: 100, 84, 68 and
            // 52 wide.
            for (int i = 0; i < 4; ++i) img.fillRect(x0 + 14, 10 + i * 12, x0 + kPanel - 14 - i * 16, 16 + i * 12, fg);
            break;
        default:
            // Two triangles back to back on a vertical edge make a wide diamond.
            img.triangle(cx, 6, cx + 40, cy, cx, kH - 6, fg);
            img.triangle(cx, 6, cx - 40, cy, cx, kH - 6, fg);
            break;
        }
        // Neighbouring panels may draw the same background, so this darker strip is what keeps
        // them apart.
        img.fillRect(x0, 0, x0 + 2, kH, shade(bg, 0.5f)); // the seam between boards
    }
    return img;
}

Bitmap GameTextures::clouds(uint32_t seed) {
    constexpr int kSize = 256;
    Bitmap img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float n = fbm(x, y, kSize, kSize, 4, 5, seed);
            // The noise becomes coverage: clear at n = 0.5, half opaque at 0.625 and fully opaque
            // at 0.75.
            float a = Mathf::SmoothStep(0.0f, 1.0f, (n - 0.5f) * 4.0f);
            // Thick parts are greyer underneath.
            float grey = 1.0f - 0.18f * Mathf::Clamp01((n - 0.55f) * 4.0f);
            // Blue is lifted a little to cool the grey parts, and capped because unshaded cloud is
            // already at 1.
            img.set(x, y, {grey, grey, std::min(1.0f, grey + 0.03f), a});
        }
    return img;
}

// Derives a kit from the team's colours and hash. The team name is lowered first, so its case
// changes neither; the variant must match exactly, and an unknown one throws.
KitDescription GameTextures::kitFor(const std::string& teamName, const std::string& variant) {
    const std::string team = lower(teamName);
    TeamColours c = coloursOf(team);
    uint32_t h = hashString(team);
    KitDescription k;
    if (variant == "home") {
        // About one team in three wears a sash at home. The stripe count is 0 because neither of
        // these patterns reads it.
        k = {c.primary, c.secondary, h % 3 == 0 ? KitDescription::Pattern::Sash : KitDescription::Pattern::Plain, 0};
    } else if (variant == "away") {
        // Swaps the two colours. The choice of stripes reads higher bits of the hash than the home
        // sash test's plain remainder, and the count of 4 matters only when stripes are chosen.
        k = {c.secondary, c.primary,
             (h >> 4) % 2 ? KitDescription::Pattern::VerticalStripes : KitDescription::Pattern::Plain, 4};
    } else if (variant == "third") {
        // The darkened primary keeps the third shirt apart from the home one even though both
        // build on the same colour.
        k = {shade(c.primary, 0.45f), c.secondary, KitDescription::Pattern::Hoops, 3};
    } else {
        throw std::invalid_argument("no kit variant '" + variant + "' (home, away or third)");
    }
    return k;
}

// Returns a flag from the table, or makes one up from the team's colours when the code is not
// listed. Codes in the table are upper case and matched exactly.
FlagDescription GameTextures::flagFor(const std::string& code) {
    using B = FlagDescription::Bands;
    using E = FlagDescription::Emblem;
    const Color white = Color::white(), red = Color::rgb8(205, 30, 45), green = Color::rgb8(0, 120, 60),
                navy = Color::rgb8(10, 35, 110), yellow = Color::rgb8(255, 200, 20), black = Color::rgb8(20, 20, 20);
    // Built once, on the first call, with copies of the colours above. Repeated entries set
    // proportions: four vertical colours with the last three equal give a quarter and three
    // quarters.
    static const std::unordered_map<std::string, FlagDescription> known{
        {"IND", {B::Horizontal, {Color::rgb8(255, 150, 50), white, Color::rgb8(20, 135, 55)}, E::Ring, navy}},
        {"IRE", {B::Vertical, {Color::rgb8(20, 150, 80), white, Color::rgb8(255, 135, 40)}, E::None, white}},
        {"AFG", {B::Vertical, {black, red, green}, E::None, white}},
        {"AUS", {B::Horizontal, {navy}, E::Stars, white}},
        {"BAN", {B::Horizontal, {Color::rgb8(0, 105, 75)}, E::Disc, Color::rgb8(240, 40, 50)}},
        {"ENG", {B::Horizontal, {white}, E::Cross, red}},
        {"NZL", {B::Horizontal, {navy}, E::Stars, red}},
        {"PAK",
         {B::Vertical,
          {white, Color::rgb8(0, 100, 45), Color::rgb8(0, 100, 45), Color::rgb8(0, 100, 45)},
          E::Crescent,
          white}},
        {"RSA", {B::Horizontal, {red, green, navy}, E::HoistTriangle, black}},
        {"SRI",
         {B::Vertical,
          {Color::rgb8(255, 190, 40), Color::rgb8(140, 20, 40), Color::rgb8(140, 20, 40)},
          E::None,
          yellow}},
        {"WIN", {B::Horizontal, {Color::rgb8(125, 15, 40)}, E::Disc, yellow}},
        {"ZIM", {B::Horizontal, {green, yellow, red, black, red, yellow, green}, E::HoistTriangle, white}},
        {"NED", {B::Horizontal, {red, white, navy}, E::None, white}},
    };
    if (auto it = known.find(code); it != known.end()) return it->second;
    // The fallback puts white between the team's two colours. Bit 0 of the hash picks the
    // direction and the bits above it decide on a disc, so the two choices do not move together.
    TeamColours c = coloursOf(lower(code));
    uint32_t h = hashString(code);
    return {(h & 1) ? B::Vertical : B::Horizontal,
            {c.primary, white, c.secondary},
            (h >> 1) % 3 == 0 ? E::Disc : E::None,
            c.primary};
}

// Ties each prefix to a lambda that parses, paints and publishes. Exceptions from parsing are not
// caught here, so they pass on to whatever invoked the generator.
void GameTextures::registerGenerators() {
    auto r = [](const char* prefix, Texture::Generator g) { Texture::addGenerator(prefix, std::move(g)); };
    auto after = [](const std::string& name, const std::string& prefix) { return name.substr(prefix.size()); };
    r("kit/", [after](const std::string& name, Texture& t) {
        // kit/<team>_<variant>_<part>
        std::string rest = after(name, "kit/");
        // Splits at the first and last underscore: "ind_home_shirt" gives a = 3 and b = 8, hence
        // "ind", "home" and "shirt". Equal positions mean a single underscore, so a piece is
        // missing. A team name must not hold an underscore, since its second half would be read as
        // part of the variant.
        size_t a = rest.find('_'), b = rest.rfind('_');
        if (a == std::string::npos || a == b)
            throw std::invalid_argument("kit names read kit/<team>_<variant>_<shirt|dress>");
        KitDescription kit = kitFor(rest.substr(0, a), rest.substr(a + 1, b - a - 1));
        std::string part = rest.substr(b + 1);
        if (part == "shirt")
            publish(t, kitShirt(kit));
        else if (part == "dress")
            publish(t, kitDress(kit));
        else
            throw std::invalid_argument("a kit part is 'shirt' or 'dress', not '" + part + "'");
    });
    r("flag/", [after](const std::string& name, Texture& t) {
        // Clamp stops filtering at one border from mixing in colour from the opposite one, which
        // on a flag can be a different band.
        publish(t, flag(flagFor(after(name, "flag/"))), Texture::WrapMode::Clamp);
    });
    r("logo/", [](const std::string& name, Texture& t) {
        // The code is what follows the last slash, so the league in the middle does not affect the
        // colours.
        std::string code = name.substr(name.rfind('/') + 1);
        TeamColours c = coloursOf(lower(code));
        // The seed hashes the full name, league included, so one code in two leagues keeps its
        // colours but may get a different mark.
        publish(t, badge({c.primary, c.secondary}, hashString(name)), Texture::WrapMode::Clamp);
    });
    r("stadium/",
      [after](const std::string& name, Texture& t) { publish(t, stadium(parseIndex(after(name, "stadium/"), name))); });
    r("crowd/", [after](const std::string& name, Texture& t) {
        // parseIndex has already refused negative numbers, so the cast to unsigned keeps the
        // value.
        publish(t, crowd(static_cast<uint32_t>(parseIndex(after(name, "crowd/"), name))));
    });
    r("board/", [after](const std::string& name, Texture& t) {
        publish(t, adBoard(static_cast<uint32_t>(parseIndex(after(name, "board/"), name))));
    });
    r("grass",
      [](const std::string&, Texture& t) { publish(t, grass(Color::rgb8(84, 150, 56), Color::rgb8(64, 124, 42))); });
    // Clamped because the strip is one complete picture whose ends should not bleed into each
    // other.
    r("pitch", [](const std::string&, Texture& t) { publish(t, pitch(), Texture::WrapMode::Clamp); });
    r("sky/", [](const std::string& name, Texture& t) {
        // The hash of the name serves as the seed, so each different name under this prefix can
        // have its own clouds.
        publish(t, clouds(hashString(name)));
        t.filterMode = Texture::FilterMode::Bilinear; // far clouds blur anyway; no mip seams
    });
}
