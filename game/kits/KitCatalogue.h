#pragma once
#include "game/kits/KitSelection.h"

#include <array>
#include <string>
#include <vector>

struct Team;

// The kit screens' authored data: the three kits of each of the ten teams of the world-cup list
// (team numbers 1 to 10) with their unlock keys and prices, read from data/kits.json. The unlock
// keys are "Kit" + the team's short name + "home", "away" or "third": stored on players' devices,
// so they never change.
struct KitCatalogue {
    std::array<std::string, KitSelection::kKits> kitInfo;
    std::array<int32_t, KitSelection::kKits> PriceToUnlock{};
    // What a purchase takes (the balance is checked against the kit's own price).
    int32_t priceForKit = 0;
    int32_t requiredAdsToUnlock = 0;
    int32_t uniformPrice = 0;
    int32_t awayKitPrice = 0;

    // Throws engine::JsonError naming the file and field.
    static KitCatalogue load(const std::string& file = "data/kits.json");
    // The chooser's table by team number (entry 0 left empty) from the world-cup team list.
    std::vector<KitSelection::Team> teams(const std::vector<Team>& worldCup) const;
};
