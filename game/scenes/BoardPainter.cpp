/*
 * Paints a strip of advertising boards into one bitmap, each with its own ground colour, bands and
 * centred word. A hash of the seed and the board's number picks word and colours, so the same seed
 * gives the same choices and wordOn() can name a board's word without painting. The letters come
 * from SDL_ttf as a coverage map that paint() blends in the board's colour; without a usable font
 * the boards still get their grounds and bands.
 */
#include "game/scenes/BoardPainter.h"

#include "engine/core/Log.h"
#include "engine/render/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <stdexcept>

using engine::Bitmap;
using engine::Color;

namespace {

// Sponsors of our own invention.
constexpr std::array<const char*, 12> kWords{"ZENTRIKA", "KORBULA", "PLUMWICK", "FENNOBY", "TALVORA", "QUIXELL",
                                             "BRAMBLO",  "VOLTANE", "MARIGO",   "OSKENDA", "TRUVELL", "GLIMMET"};

struct Colours {
    Color ground, letters;
};
// Strong grounds with letters that stand out from the middle of the field.
constexpr std::array<Colours, 8> kColours{{
    {Color{0.78f, 0.10f, 0.14f, 1}, Color{1, 1, 1, 1}},
    {Color{0.08f, 0.22f, 0.62f, 1}, Color{1, 0.86f, 0.16f, 1}},
    {Color{0.98f, 0.78f, 0.08f, 1}, Color{0.10f, 0.10f, 0.14f, 1}},
    {Color{0.06f, 0.46f, 0.26f, 1}, Color{1, 1, 1, 1}},
    {Color{0.10f, 0.10f, 0.12f, 1}, Color{1, 0.55f, 0.10f, 1}},
    {Color{0.96f, 0.96f, 0.94f, 1}, Color{0.72f, 0.06f, 0.16f, 1}},
    {Color{0.40f, 0.14f, 0.58f, 1}, Color{1, 1, 1, 1}},
    {Color{0.02f, 0.56f, 0.66f, 1}, Color{0.06f, 0.10f, 0.24f, 1}},
}};

// Unsigned arithmetic wraps by definition, so overflow here is harmless. Seed 0, board 0 gives h =
// 7, the shift changes nothing, and the product wraps to 2842855745: modulo 12 that picks word 5,
// and shifted by 8, modulo 8, colour pair 1.
uint32_t mix(uint32_t seed, int board) {
    uint32_t h = seed * 2654435761U + static_cast<uint32_t>(board) * 40503U + 7U;
    h ^= h >> 15;
    return h * 2246822519U;
}

// The bold font at `size` pixels, opened once per size; null (and one warning) without a font.
TTF_Font* boldFont(int size) {
    // The cache owns the fonts for the rest of the run, so callers must not close them. A failure
    // is not cached: the next call tries again, but without a second warning.
    static bool started = false, warned = false;
    static std::array<TTF_Font*, 64> fonts{};
    // Sizes above 63 share the font of size 63, which keeps the index inside the array.
    size = std::clamp(size, 1, static_cast<int>(fonts.size()) - 1);
    if (fonts[static_cast<size_t>(size)]) return fonts[static_cast<size_t>(size)];
    try {
        if (!started) {
            if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf does not start: ") + TTF_GetError());
            started = true;
        }
        const std::string path = engine::TextRenderer::fontPath(true);
        TTF_Font* f = TTF_OpenFont(path.c_str(), size);
        if (!f) throw std::runtime_error("font '" + path + "' does not open: " + TTF_GetError());
        fonts[static_cast<size_t>(size)] = f;
        return f;
    } catch (const std::runtime_error& e) {
        if (!warned) engine::Log::get("scenes")->warn("boards painted without their words: {}", e.what());
        warned = true;
        return nullptr;
    }
}

// Drawn in white because just the alpha is kept, scaled to 0..1; the caller supplies the colour.
// Each surface is freed on every path, and a failure returns a default Lettering.
BoardPainter::Lettering rasterise(TTF_Font* font, const std::string& word) {
    BoardPainter::Lettering out;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, word.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    // RGBA32 fixes the byte order in memory, so byte 3 of a pixel is its alpha. Rows are stepped
    // by pitch, which may be more than width * 4.
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.coverage[static_cast<size_t>(y * out.width + x)] =
                static_cast<float>(pixels[y * rgba->pitch + x * 4 + 3]) / 255.0f;
    SDL_FreeSurface(rgba);
    return out;
}

} // namespace

std::string BoardPainter::wordOn(uint32_t seed, int board) { return kWords[mix(seed, board) % kWords.size()]; }

// Three quarters of the ascent stands in for the height of the capitals: with maxHeight 30 the
// search starts at size 40, and an ascent of 40 just fits. Below size 5 it gives up and returns a
// default Lettering.
BoardPainter::Lettering BoardPainter::letter(const std::string& word, int maxWidth, int maxHeight) {
    // The font's line is taller than its capitals: start at the height and shrink until it fits.
    for (int size = maxHeight + maxHeight / 3; size > 4; --size) {
        TTF_Font* font = boldFont(size);
        if (!font) return {};
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, word.c_str(), &w, &h) != 0) return {};
        if (w <= maxWidth && TTF_FontAscent(font) * 3 / 4 <= maxHeight) return rasterise(font, word);
    }
    return {};
}

Bitmap BoardPainter::paint(uint32_t seed) {
    constexpr int kBoard = width / boardsPerPicture;
    Bitmap img(width, height);
    for (int b = 0; b < boardsPerPicture; ++b) {
        // Shifting by 8 takes the colours from other bits of the hash than its lowest, so that a
        // word is not tied to one pair.
        const Colours& c = kColours[(mix(seed, b) >> 8) % kColours.size()];
        const int x0 = b * kBoard;
        img.fillRect(x0, 0, x0 + kBoard, height, c.ground);
        // A thin band of the letters' colour along the top and bottom, as printed boards have.
        img.fillRect(x0, 0, x0 + kBoard, 2, c.letters);
        img.fillRect(x0, height - 2, x0 + kBoard, height, c.letters);
        // Leaves 6 pixels free at either side and 5 above and below, 2 of which are the band.
        Lettering word = letter(wordOn(seed, b), kBoard - 12, height - 10);
        const int left = x0 + (kBoard - word.width) / 2, top = (height - word.height) / 2;
        for (int y = 0; y < word.height; ++y)
            for (int x = 0; x < word.width; ++x)
                img.blend(left + x, top + y, c.letters, word.coverage[static_cast<size_t>(y * word.width + x)]);
        // Painted last, so the half-transparent line darkens the ground and both bands alike.
        img.fillRect(x0, 0, x0 + 1, height, Color{0, 0, 0, 0.5f}); // the seam between boards
    }
    return img;
}
