#pragma once

class MenuManger;

// Puts the line-up screen's component on its panel, built from its layout.
namespace LineupPanel {
void wire(MenuManger& mm);
}
