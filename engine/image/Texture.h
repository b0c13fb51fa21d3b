#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An image the renderer can sample. Pixels are RGBA8, rows top to bottom; texture coordinate
// (0, 0) is the bottom-left corner of the picture. A texture asked for by name (authored data
// naming a picture) is painted on first use by the generator registered for the name's prefix.
class Texture {
public:
    enum class Dimension { Tex2D, Cube, Render };
    enum class WrapMode { Repeat, Clamp };
    enum class FilterMode { Point, Bilinear, Trilinear };
    // Paints the texture called `name` (full name, prefix included) with setPixels.
    using Generator = std::function<void(const std::string& name, Texture& target)>;

    Texture(std::string name, Dimension dimension = Dimension::Tex2D);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    Dimension dimension() const { return dimension_; }
    int width() const { return resolved().width_; }
    int height() const { return resolved().height_; }
    const std::vector<uint8_t>& pixels() const { return resolved().pixels_; }
    void setPixels(int width, int height, std::vector<uint8_t> rgba);
    // The pixels to repaint in place (the size stays); counts as a change. For pictures redrawn
    // every frame, without a new buffer each time.
    std::vector<uint8_t>& editPixels() {
        resolved();
        ++revision_;
        return pixels_;
    }
    // Bumped on every change so the renderer knows when to upload again.
    uint64_t revision() const { return resolved().revision_; }
    // Never reused, unlike addresses: the renderer keys its copies by it.
    uint64_t serial() const { return serial_; }

    // Sampling, read by the renderer at upload.
    WrapMode wrapMode = WrapMode::Repeat;
    FilterMode filterMode = FilterMode::Trilinear;

    // Shared textures by name: the same name always yields the same texture.
    static std::shared_ptr<Texture> named(const std::string& name);
    // Names starting with `prefix` ("kit/", "flag/", "grass") are painted by `generator`; the
    // longest matching prefix wins. Names no generator knows get a checker (and one warning).
    static void addGenerator(const std::string& prefix, Generator generator);

private:
    const Texture& resolved() const;

    std::string name_;
    Dimension dimension_;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    uint64_t revision_ = 0;
    uint64_t serial_;
    bool pendingGenerator_ = false; // named but not painted yet
};

} // namespace engine
