#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

// The rate-the-game panel. "RATE" = -1 means rated: the panel never shows again.
class RateMenuLIstinner : public engine::Behaviour, public MenuPanel {
public:
    void Awake() override;

    void refresh() override;
    void rate();
    void gooo();
    void cancel();

private:
    void backToTemp();
    void setScale(float s);
};
