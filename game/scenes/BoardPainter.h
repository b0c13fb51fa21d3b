#pragma once
#include "engine/image/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

// The advertising boards round the rope: each picture is two boards of 4 m, each a made-up
// sponsor's word in the game's bold font on its own colours, so a player reads them from the
// middle.
namespace BoardPainter {

constexpr int boardsPerPicture = 2;
constexpr int width = 256, height = 32; // the picture of two boards, 8 m by 1 m

// The sponsor words board `board` of picture `seed` carries.
std::string wordOn(uint32_t seed, int board);

// The picture of two boards. A missing font leaves the words out (one warning), the colours stay.
engine::Bitmap paint(uint32_t seed);

// Coverage (0..1) of `word` in the bold font, sized to fit `maxWidth` by `maxHeight` pixels;
// empty when no font can be opened.
struct Lettering {
    int width = 0, height = 0;
    std::vector<float> coverage;
};
Lettering letter(const std::string& word, int maxWidth, int maxHeight);

} // namespace BoardPainter
