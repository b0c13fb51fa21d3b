#pragma once
#include "engine/core/Behaviour.h"

#include <string>

// Opens the store page of another of our games; the package id is data, never a command.
class CrossPromotionManager : public engine::Behaviour {
public:
    void OpenGameOnPlayStore(const std::string& appLink);
};
