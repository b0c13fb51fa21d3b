#pragma once

namespace engine {
class GameObject;
}

// The coach who watches the warm-up from beside the first course, shifting his weight from foot
// to foot: a sprite sheet on a card facing the course's camera, played by AnimationManager.
namespace WarmUpCoach {
engine::GameObject* build(engine::GameObject& root);
} // namespace WarmUpCoach
