#pragma once

namespace engine {
class GameObject;
}

// Builds the board panel and its name editor on the menu canvas, above every other panel, and
// puts the board and achievement components on the canvas itself, which outlasts every scene.
namespace SocialPanels {
// Returns the name editor's panel.
engine::GameObject* build(engine::GameObject& canvas);
} // namespace SocialPanels
