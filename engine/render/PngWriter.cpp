/*
 * Checks the buffer against the picture's size, repacks it as tight RGB rows from the top down and
 * hands that to stb_image_write, whose implementation is compiled here.
 */
#include "engine/render/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <stdexcept>
#include <system_error>

namespace engine {

void writePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
              bool bottomUp) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::runtime_error("cannot write '" + file.string() +
                                 "': the picture is empty or does not match its size");
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        // PNG rows start at the top: for a bottom-up picture of height 4, output row 0 reads
        // source row 3.
        const int from = bottomUp ? height - 1 - y : y;
        const uint8_t* src = &rgba[static_cast<size_t>(from) * static_cast<size_t>(width) * 4];
        uint8_t* dst = &rgb[static_cast<size_t>(y) * static_cast<size_t>(width) * 3];
        for (int x = 0; x < width; ++x) {
            dst[x * 3] = src[x * 4];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    std::error_code ec;
    // The error code keeps this call from throwing; a folder still missing shows up as a failed
    // write just below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!stbi_write_png(file.string().c_str(), width, height, 3, rgb.data(), width * 3))
        throw std::runtime_error("cannot write the picture '" + file.string() + "'");
}

} // namespace engine
