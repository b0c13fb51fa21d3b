#pragma once

class MenuManger;

// Puts the level map's component on its panel and hands it the buttons its layout built.
namespace LevelMapPanel {
void wire(MenuManger& mm);
}
