#pragma once
#include "engine/image/Bitmap.h"
#include "engine/render/VideoPlayer.h"

#include <memory>

namespace engine {
class AudioClip;
}

// The title clip of the start-up splash: a cricket ball arcs across a pitch-green field into the
// stumps, the bails fly, and "FINGER STRIKE CRICKET" scales and fades in, then the picture fades out.
namespace TitleClip {
constexpr float kLength = 5.0f; // seconds
constexpr int kWidth = 640, kHeight = 360;

// One frame of the clip at `seconds`, painted over `out` (kWidth x kHeight). `title` is the title
// lettering (white on clear), or nullptr to leave it out.
void paintFrame(double seconds, engine::Bitmap& out, const engine::Bitmap* title);
// The clip's soundtrack: a whoosh, the crack of the ball on the stumps, a rising chord.
std::shared_ptr<const engine::AudioClip> soundtrack();
// The clip for a VideoPlayer, with its soundtrack and the lettering made on the first painted frame.
std::shared_ptr<const engine::VideoClip> clip();
} // namespace TitleClip
