#pragma once

class MenuManger;

// Builds the bats' screens into the menu scene: the bat panel, the free-bat bar on the win and
// beat cards, the all-bats offer and the main menu's bat button.
namespace BatPanels {
// Paints the bats' pictures by name ("bat/<i>", "batpic/<i>").
void install();
// Throws std::runtime_error naming what the layouts or bats.json lack.
void wire(MenuManger& mm);
} // namespace BatPanels
