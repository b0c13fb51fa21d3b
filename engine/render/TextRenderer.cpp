/*
 * Turns UI texts into white textures with SDL_ttf, behind two levels of caching. A label is first
 * compared with its memo, found by the Text's address; on a mismatch a string key is looked up in
 * the cache, and only a new key is rasterised. Both levels are stamped with the frame number, and
 * endFrame() drops what has gone unused. Memos hold bare pointers into the cache, so an entry must
 * not be erased before the memos that point to it.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace engine {

namespace {
// Regular and bold faces, best first.
constexpr std::array<std::pair<const char*, const char*>, 4> kFonts{{
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
     "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"},
    {"/usr/share/fonts/truetype/freefont/FreeSans.ttf", "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf"},
    {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"},
}};
constexpr uint64_t kKeepFrames = 180;

// The alignment counts row by row in threes, so the remainder is the column: 4 % 3 = 1 centres the
// lines.
int wrappedAlign(Text::Alignment a) {
    switch (static_cast<int>(a) % 3) {
    case 0: return TTF_WRAPPED_ALIGN_LEFT;
    case 1: return TTF_WRAPPED_ALIGN_CENTER;
    default: return TTF_WRAPPED_ALIGN_RIGHT;
    }
}
} // namespace

std::string TextRenderer::fontPath(bool bold) {
    std::string tried;
    for (const auto& [regular, boldFace] : kFonts) {
        // The regular file alone decides the family; without its bold file, bold text falls back
        // to the regular face.
        if (std::filesystem::exists(regular)) return bold && std::filesystem::exists(boldFace) ? boldFace : regular;
        tried += std::string(tried.empty() ? "" : ", ") + regular;
    }
    throw std::runtime_error("no font for the UI: looked for " + tried + " (Debian package fonts-dejavu-core)");
}

TextRenderer::TextRenderer() : regularPath_(fontPath(false)), boldPath_(fontPath(true)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf does not start: ") + TTF_GetError());
    // Opening one size here makes an unusable font fail at start-up. The destructor does not run
    // when a constructor throws, so SDL_ttf is shut down by hand.
    if (!font(false, 16)) {
        TTF_Quit();
        throw std::runtime_error("cannot open the font " + regularPath_ + ": " + TTF_GetError());
    }
    Log::get("render")->info("UI font {}", regularPath_);
}

TextRenderer::~TextRenderer() {
    memo_.clear();
    cache_.clear();
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    TTF_Quit();
}

// Keeps one open font per weight and size. A failed open leaves the slot null, so a later call
// tries again.
TTF_Font* TextRenderer::font(bool bold, int pixelSize) {
    auto& slot = fonts_[{bold, pixelSize}];
    if (!slot) {
        slot = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
        if (!slot)
            Log::get("render")->error("cannot open {} at {} px: {}", bold ? boldPath_ : regularPath_, pixelSize,
                                      TTF_GetError());
    }
    return slot;
}

UiTextSource::Raster TextRenderer::raster(const Text& text, int pixelSize, int wrapWidth) {
    const int column = static_cast<int>(text.alignment) % 3;
    // A label seen for the first time gets an empty memo, whose null entry fails the test below.
    Memo& m = memo_[&text];
    m.lastUsed = frame_;
    if (m.entry && m.pixelSize == pixelSize && m.wrapWidth == wrapWidth && m.alignColumn == column &&
        m.bold == text.bold && m.text == text.text) {
        // The cache entry needs its own stamp on a memo hit, or endFrame() would drop a texture
        // that is still shown.
        const_cast<Entry*>(m.entry)->lastUsed = frame_;
        return m.entry->raster;
    }
    Entry& e = draw(text, pixelSize, wrapWidth);
    // An unordered_map does not move its elements when it grows, so this pointer holds until the
    // entry is erased.
    m = {text.text, pixelSize, wrapWidth, column, text.bold, &e, frame_};
    return e.raster;
}

TextRenderer::Entry& TextRenderer::draw(const Text& text, int pixelSize, int wrapWidth) {
    // The key has all that shapes the picture: "Hi" in bold at 24 px, wrapped at 300 and centred,
    // gives "24b300a1|Hi".
    std::string key = std::to_string(pixelSize) + (text.bold ? "b" : "r") + std::to_string(wrapWidth) + "a" +
                      std::to_string(static_cast<int>(text.alignment) % 3) + "|" + text.text;
    auto [it, fresh] = cache_.try_emplace(std::move(key));
    Entry& e = it->second;
    e.lastUsed = frame_;
    // An entry whose drawing failed is found here as well, without a texture, so the failure is
    // not repeated every frame.
    if (!fresh) return e;

    TTF_Font* f = font(text.bold, pixelSize);
    if (!f) return e;
    // Labels of different alignment share a font, so the alignment is set before each drawing.
    TTF_SetFontWrappedAlign(f, wrappedAlign(text.alignment));
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(f, text.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(wrapWidth));
    if (!drawn) {
        Log::get("render")->warn("cannot draw the text '{}': {}", text.text, TTF_GetError());
        return e;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) {
        Log::get("render")->warn("cannot convert the text '{}': {}", text.text, SDL_GetError());
        return e;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    const auto row = static_cast<size_t>(rgba->w) * 4;
    // Surface rows may be padded, with a pitch above width * 4, so they are copied one by one into
    // the tight buffer.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * row],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch, row);
    e.texture = std::make_shared<Texture>("text");
    e.texture->wrapMode = Texture::WrapMode::Clamp;
    e.texture->filterMode = Texture::FilterMode::Bilinear;
    e.texture->setPixels(rgba->w, rgba->h, std::move(pixels));
    e.raster = {e.texture.get(), static_cast<float>(rgba->w), static_cast<float>(rgba->h), static_cast<float>(rgba->w)};
    SDL_FreeSurface(rgba);
    // The caret follows the last line: measure it when the text has more than one.
    size_t lastBreak = text.text.rfind('\n');
    int lineW = 0, lineH = 0;
    if (lastBreak != std::string::npos && TTF_SizeUTF8(f, text.text.c_str() + lastBreak + 1, &lineW, &lineH) == 0)
        e.raster.lastLineWidth = static_cast<float>(lineW);
    return e;
}

void TextRenderer::endFrame() {
    ++frame_;
    // With a sweep every 60 frames and a limit of 180, an entry goes 181 to 240 frames after its
    // last use.
    if (frame_ % 60 != 0) return;
    // Memos go first: they point into the cache.
    std::erase_if(memo_, [this](const auto& kv) {
        // The last test is the same as the cache's below, so no memo outlives its entry.
        return !kv.second.entry || frame_ - kv.second.lastUsed > kKeepFrames ||
               frame_ - kv.second.entry->lastUsed > kKeepFrames;
    });
    std::erase_if(cache_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

} // namespace engine
