#pragma once

class MenuManger;
namespace engine {
class GameObject;
}

// Builds the reward screens into the menu scene: the daily-bonus panel, the wheel's opener,
// the rank pop-up and the main menu's buttons for them.
namespace BonusPanels {
// Paints the reward pictures by name ("reward/<name>").
void install();
// Throws std::runtime_error naming what a layout lacks.
void wire(MenuManger& mm, engine::GameObject& canvas);
} // namespace BonusPanels
