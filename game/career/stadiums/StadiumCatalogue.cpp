/*
 * Reads the stadium file into a catalogue, checking keys, list length and number ranges on the
 * way.
 */
#include "game/career/stadiums/StadiumCatalogue.h"

#include "engine/core/JsonFile.h"
#include "game/scenes/StadiumDressing.h"

StadiumCatalogue StadiumCatalogue::load(const std::string& file) {
    const engine::JsonFile doc = engine::JsonFile::load(file);
    const engine::JsonNode root = doc.root();
    root.allowOnly({"stadiums", "carouselPrice", "unlockAllVideos"});
    const engine::JsonNode list = root["stadiums"];
    // One entry for every stadium the match can build.
    list.arraySize("stadiums", StadiumDressing::stadiumCount, true);
    StadiumCatalogue c;
    for (size_t i = 0; i < list.size(); ++i) {
        list[i].allowOnly({"name", "price"});
        // Name and price are pushed in the same pass, so one index fits both lists.
        c.names.push_back(list[i]["name"].nonEmptyString());
        c.price.push_back(list[i]["price"].atLeast(0));
    }
    c.carouselPrice = root["carouselPrice"].atLeast(0);
    // Zero is accepted for the prices but not here: the unlock takes at least one video.
    c.unlockAllVideos = root["unlockAllVideos"].atLeast(1);
    return c;
}
