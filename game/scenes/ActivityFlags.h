#pragma once

namespace engine {
class GameObject;
}

// The three flags along the warm-up's path and their counter: the runner takes a flag by
// running through it, and the counter at the top left reads how many of the three are taken.
// The counter shows while the path task is on.
namespace ActivityFlags {
// `pathTask` is the stay-on-the-path task, `canvas` the warm-up's canvas.
void build(engine::GameObject& pathTask, engine::GameObject& canvas);
} // namespace ActivityFlags
