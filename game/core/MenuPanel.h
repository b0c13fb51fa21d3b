#pragma once

// The calls the menu state machine makes on the screen it has just shown. A panel's component
// takes the ones its screen needs; the rest do nothing. A panel without one (the loading
// screen) is only shown.
class MenuPanel {
public:
    virtual ~MenuPanel() = default;

    virtual void refresh() {}
    virtual void load() {}
    // The tournament team screen's form of refresh.
    virtual void refreshTeamList() {}
};
