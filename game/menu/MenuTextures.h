#pragma once

// Pictures the menus ask for by name, painted on first use:
//   "icon/sound_on", "icon/sound_off", "icon/music_on", "icon/music_off", "icon/coin";
//   "kits/<n>" (body) and "kits/0<n>" (shirt) of team n's home kit, as the VS screen dresses
//   the opponent.
class MenuTextures {
public:
    // Registers the painters; safe to call again.
    static void install();
};
