#pragma once
#include "engine/image/Bitmap.h"

#include <cstdint>

// A stand full of people, seen from the middle: rows of heads and shoulders in shirts of every
// colour, hair, caps and the odd raised arm or flag; each row half hides the one behind it.
namespace CrowdPainter {
constexpr int width = 512, height = 256;
constexpr int rowHeight = 16, seatWidth = 8;
// `seats` shows through the empty seats and between the rows.
engine::Bitmap paint(uint32_t seed, const engine::Color& seats);
} // namespace CrowdPainter
