#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

#include <string>

// The cross-promotion panel between a beat-your-best innings and its result. Entering it passes
// straight on to the result; its buttons open the promoted game's store page or close it.
class PromotionalMenuListiner : public engine::Behaviour, public MenuPanel {
public:
    std::string targetlink; // package id of the promoted game

    void Awake() override;

    void refresh() override;
    void gotogame();
    void close();
    static bool checkPackageAppIsPresent(const std::string& package);
};
