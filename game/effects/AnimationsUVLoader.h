#pragma once
#include "engine/core/Vector3.h"

#include <string>
#include <vector>

// One sprite-sheet animation: the texture offset of each frame and the texture scale of a frame.
struct AnimationDetails {
    std::string name;
    std::vector<engine::Vector2> uv;
    float size_x = 1.0f, size_y = 1.0f;
};

// The sprite-sheet animations the game plays, made once on first use.
class AnimationsUVLoader {
public:
    enum class AnimationType { PLAYER_IDLE_TOP = 0, NONE = 1 };

    struct Sheet {
        int no_of_frames = 1;
        float startX = 0, startY = 0;
        float frame_width = 1, frame_height = 1;
        float mainTextureWidth = 1, mainTextureHeight = 1;
    };

    static AnimationsUVLoader& instance();

    // Builds animation 0 from a sheet: frames left to right, a row further on at the right edge.
    void load(const Sheet& sheet);
    // The animation of `type`; null when there is none.
    const AnimationDetails* get(AnimationType type) const;

    static AnimationDetails framesOf(const Sheet& sheet);

private:
    std::vector<AnimationDetails> animationDetails_;
};
