#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An image the renderer can sample. Pixels are RGBA8, rows top to bottom; a texture made by
// name only (authored data naming a picture the renderer paints) may have no pixels yet.
class Texture {
public:
    enum class Dimension { Tex2D, Cube, Render };

    Texture(std::string name, Dimension dimension = Dimension::Tex2D) : name_(std::move(name)), dimension_(dimension) {}

    const std::string& name() const { return name_; }
    Dimension dimension() const { return dimension_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void setPixels(int width, int height, std::vector<uint8_t> rgba);
    // Bumped on every change so the renderer knows when to upload again.
    uint64_t revision() const { return revision_; }

    // Shared textures by name: the same name always yields the same texture.
    static std::shared_ptr<Texture> named(const std::string& name);

private:
    std::string name_;
    Dimension dimension_;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    uint64_t revision_ = 0;
};

} // namespace engine
