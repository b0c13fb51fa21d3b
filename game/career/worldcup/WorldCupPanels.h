#pragma once

class MenuManger;

// The World Cup's fixture screen and points table, built from their layouts.
namespace WorldCupPanels {
void wire(MenuManger& mm);
}
