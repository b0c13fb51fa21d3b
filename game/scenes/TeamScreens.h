#pragma once

class MenuManger;

// The team pickers of the menu scene: the carousel (player's team and tournament team), the
// opponent and overs picker, a level's side picker and the beat-your-best picker, each put on
// the panel its layout built and wired to that layout's objects.
namespace TeamScreens {
void wire(MenuManger& mm);
}
