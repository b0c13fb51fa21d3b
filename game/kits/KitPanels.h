#pragma once

class MenuManger;

// Puts the kit screens' components on their panels (kit, custom-kit and uniform) and hands them
// the authored kit data, once the panels are built from their layouts.
namespace KitPanels {
void wire(MenuManger& mm);
}
