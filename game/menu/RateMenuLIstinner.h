#pragma once
#include "engine/core/Behaviour.h"

// The rate-the-game panel. "RATE" = -1 means rated: the panel never shows again.
class RateMenuLIstinner : public engine::Behaviour {
public:
    void Awake() override;

    void refresh();
    void rate();
    void gooo();
    void cancel();

private:
    void backToTemp();
    void setScale(float s);
};
