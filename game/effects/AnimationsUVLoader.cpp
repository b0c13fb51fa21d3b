/*
 * Turns a sheet's pixel sizes into texture offsets and hands the result out by animation type
 * through one shared loader.
 */
#include "game/effects/AnimationsUVLoader.h"

AnimationsUVLoader& AnimationsUVLoader::instance() {
    static AnimationsUVLoader loader;
    return loader;
}

AnimationDetails AnimationsUVLoader::framesOf(const Sheet& s) {
    AnimationDetails d;
    d.name = "PLAYER_IDLE_TOP";
    const float w = s.frame_width / s.mainTextureWidth, h = s.frame_height / s.mainTextureHeight;
    d.size_x = w;
    d.size_y = h;
    float x = s.startX, y = s.startY;
    for (int i = 0; i < s.no_of_frames; ++i) {
        // With frames a quarter of the texture wide and startX 0, x runs 0, 0.25, 0.5, 0.75; at 1
        // the fifth frame opens the next row at x 0.
        if (x >= 1.0f) {
            x = 0.0f;
            y += h;
        }
        d.uv.push_back({x, y});
        x += w;
    }
    return d;
}

// Reloading assigns over element 0 in place, so pointers that get returned earlier stay valid and
// see the new frames.
void AnimationsUVLoader::load(const Sheet& sheet) {
    if (animationDetails_.empty())
        animationDetails_.push_back(framesOf(sheet));
    else
        animationDetails_[0] = framesOf(sheet);
}

const AnimationDetails* AnimationsUVLoader::get(AnimationType type) const {
    const auto i = static_cast<size_t>(type);
    return i < animationDetails_.size() ? &animationDetails_[i] : nullptr;
}
