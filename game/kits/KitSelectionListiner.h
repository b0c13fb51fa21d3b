#pragma once
#include "game/kits/HomeAwayKits.h"

// The home/away card over the kit panel of a mode's way to its match. It shows the lock of the
// away kit but offers no unlock of its own: the coin unlock is the custom-kit card's.
class KitSelectionListiner : public HomeAwayKits {
public:
    void Awake() override;

    void refresh() override;
    void onClicker(int i) override;
    // With a mode on, on to the stadiums; with none, home.
    void onNext() override;
    void onback() override;
    void onbackTEmp();

    // The line-up shirts of the home tab come from this entry, whichever team plays.
    static constexpr int kHomeShirtsEntry = 5;
};
