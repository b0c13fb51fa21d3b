#pragma once
#include "engine/image/Texture.h"
#include "engine/render/UiPlan.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// Texts through SDL_ttf in the Debian DejaVu fonts (or the first of a few others that is there),
// rasterised at the window's pixel size and kept until unused for a while: a label is drawn
// again only when its text, size, weight or wrapping changes (its colour is a tint).
class TextRenderer : public UiTextSource {
public:
    // Throws std::runtime_error naming the fonts it looked for when none can be opened.
    TextRenderer();
    ~TextRenderer() override;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    Raster raster(const Text& text, int pixelSize, int wrapWidth) override;
    // The first installed font of the list (regular or bold face); throws std::runtime_error
    // naming the files looked for when there is none.
    static std::string fontPath(bool bold);
    // Forgets texts not drawn for a few seconds; once per frame.
    void endFrame();
    size_t cachedTexts() const { return cache_.size(); }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        Raster raster;
        uint64_t lastUsed = 0;
    };
    // What a label was drawn from last time: a label that has not changed skips the key.
    struct Memo {
        std::string text;
        int pixelSize = 0, wrapWidth = 0, alignColumn = 0;
        bool bold = false;
        const Entry* entry = nullptr;
        uint64_t lastUsed = 0;
    };
    TTF_Font* font(bool bold, int pixelSize);
    Entry& draw(const Text& text, int pixelSize, int wrapWidth);

    std::string regularPath_, boldPath_;
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::unordered_map<const Text*, Memo> memo_;
    uint64_t frame_ = 0;
};

} // namespace engine
