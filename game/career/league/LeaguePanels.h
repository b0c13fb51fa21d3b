#pragma once

class MenuManger;

// The league's two panels, built from their layouts: the franchise choice and the draw panel,
// with the franchises and tie targets of data/league.json.
namespace LeaguePanels {
void wire(MenuManger& mm);
}
