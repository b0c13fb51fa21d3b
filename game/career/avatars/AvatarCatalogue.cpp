/*
 * Reads the avatar list into three parallel vectors, refusing unknown fields.
 */
#include "game/career/avatars/AvatarCatalogue.h"

#include "engine/core/JsonFile.h"

AvatarCatalogue AvatarCatalogue::load(const std::string& file) {
    const engine::JsonFile doc = engine::JsonFile::load(file);
    const engine::JsonNode root = doc.root();
    root.allowOnly({"avatars"});
    const engine::JsonNode list = root["avatars"];
    list.arraySize("avatars", 1);
    AvatarCatalogue c;
    // Each entry adds to all three vectors, so they stay equally long and share the avatar's
    // index. A price may be 0, but videos start at 1.
    for (size_t i = 0; i < list.size(); ++i) {
        list[i].allowOnly({"picture", "price", "videos"});
        c.pictures.push_back(list[i]["picture"].nonEmptyString());
        c.prices.push_back(list[i]["price"].atLeast(0));
        c.videos.push_back(list[i]["videos"].atLeast(1));
    }
    return c;
}
