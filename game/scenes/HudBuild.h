#pragma once

namespace engine {
class GameObject;
}

// The match HUD on the menu canvas, built from assets/ui/hud.json. The layout holds the objects;
// this wires what a layout cannot say: its pictures, the loft power-up on the loft button, the
// typewriter of the chase summary, the pages of the net-practice help, and the buttons that
// reach the match's objects (bowl) or other panels (bats).
namespace HudBuild {
// Wires the HUD panel once, when the menu scene is built; returns its loft button, which carries
// the Loft component.
engine::GameObject* wire(engine::GameObject& hud);
// The HUD's bat button.
engine::GameObject* itemSelectionButton(engine::GameObject& hud);
} // namespace HudBuild
