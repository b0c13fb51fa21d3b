#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Writes RGBA pixels as an opaque RGB PNG (alpha dropped: a frame has no see-through parts).
// `bottomUp` when the rows come bottom row first, as OpenGL reads them back. Missing folders are
// made. Throws std::runtime_error naming the file when it cannot be written.
void writePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
              bool bottomUp);

} // namespace engine
