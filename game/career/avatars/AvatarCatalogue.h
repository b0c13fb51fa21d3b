#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The avatars on offer, read from data/avatars.json: each one's picture, coin price and the
// rewarded videos that unlock it instead (index = avatar; avatar 0 is everyone's from the start).
struct AvatarCatalogue {
    std::vector<std::string> pictures;
    std::vector<int32_t> prices;
    std::vector<int32_t> videos;

    static AvatarCatalogue load(const std::string& file = "data/avatars.json");
};
