/*
 * Replaces a texture's pixels only once their count matches the size, and hands out named textures
 * from one library.
 */
#include "engine/render/Texture.h"

#include <stdexcept>
#include <unordered_map>

namespace engine {

void Texture::setPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (width < 0 || height < 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::invalid_argument("texture '" + name_ + "': pixel buffer does not match its size");
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    ++revision_;
}

std::shared_ptr<Texture> Texture::named(const std::string& name) {
    static std::unordered_map<std::string, std::shared_ptr<Texture>> library;
    auto& slot = library[name];
    // The library keeps its own reference, so a named texture lives on when its users let go.
    if (!slot) slot = std::make_shared<Texture>(name);
    return slot;
}

} // namespace engine
