#pragma once
#include "engine/image/Bitmap.h"

#include <string>

// The pictures of the reward screens, painted on the CPU: "reward/<name>" for the lock, the
// gift, the star, the wheel's rim, bulbs, hub and pointer, the prize pictures (key, plane,
// hover-board) and the bat tiles' backgrounds.
class RewardArt {
public:
    // Throws std::invalid_argument for a name it does not paint.
    static engine::Bitmap paint(const std::string& name);
    static void registerGenerators();
};
