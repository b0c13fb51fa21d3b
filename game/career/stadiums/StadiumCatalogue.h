#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The stadiums on sale, read from data/stadiums.json: each one's name and coin price (index =
// the stadium "LastSelectedEnv" builds), the carousel's unlock price and the videos that unlock
// them all.
struct StadiumCatalogue {
    std::vector<std::string> names;
    std::vector<int32_t> price;
    int32_t carouselPrice = 250;
    int32_t unlockAllVideos = 3;

    static StadiumCatalogue load(const std::string& file = "data/stadiums.json");
};
