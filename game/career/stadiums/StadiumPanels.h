#pragma once

class MenuManger;

// The stadium screen: the carousel of the kit screens and the list of grounds the match is
// played in, with the all-stadiums video counter, handed the authored prices.
namespace StadiumPanels {
void wire(MenuManger& mm);
}
