/*
 * Reads kit names and prices from a JSON file and joins them with the team list for the kit
 * chooser. load fills the catalogue with range checks, and teams then builds one entry per team
 * number, taking the pictures from the team and the text and price from the catalogue.
 */
#include "game/kits/KitCatalogue.h"

#include "engine/core/JsonFile.h"
#include "engine/image/Texture.h"
#include "game/core/Team.h"

KitCatalogue KitCatalogue::load(const std::string& file) {
    const engine::JsonFile doc = engine::JsonFile::load(file);
    const engine::JsonNode root = doc.root();
    root.allowOnly({"kitInfo", "PriceToUnlock", "priceForKit", "requiredAdsToUnlock", "uniformPrice", "awayKitPrice"});
    KitCatalogue c;
    const engine::JsonNode info = root["kitInfo"], prices = root["PriceToUnlock"];
    // Both arrays are checked against kKits before the loop below indexes them in step.
    info.arraySize("kits", KitSelection::kKits, true);
    prices.arraySize("kits", KitSelection::kKits, true);
    for (size_t k = 0; k < KitSelection::kKits; ++k) {
        c.kitInfo[k] = info[k].nonEmptyString();
        c.PriceToUnlock[k] = prices[k].atLeast(0);
    }
    c.priceForKit = root["priceForKit"].atLeast(0);
    // At least one ad is required, whereas the prices may be 0.
    c.requiredAdsToUnlock = root["requiredAdsToUnlock"].atLeast(1);
    c.uniformPrice = root["uniformPrice"].atLeast(0);
    c.awayKitPrice = root["awayKitPrice"].atLeast(0);
    return c;
}

std::vector<KitSelection::Team> KitCatalogue::teams(const std::vector<Team>& worldCup) const {
    // Sized so that the index is the team number; entries before kFirstTeam, or beyond a shorter
    // worldCup list, stay empty.
    std::vector<KitSelection::Team> out(KitSelection::kLastTeam + 1);
    for (size_t t = KitSelection::kFirstTeam; t < out.size() && t < worldCup.size(); ++t) {
        const Team& team = worldCup[t];
        KitSelection::Team& entry = out[t];
        entry.teamName = team.shortName;
        entry.teamNameID = team.name;
        // A team with fewer kits gets a shorter MyTeamInfo, so its size must be checked before
        // indexing.
        for (size_t k = 0; k < KitSelection::kKits && k < team.kits.size(); ++k) {
            KitSelection::Team::Data d;
            d.icon = engine::Texture::named(team.kits[k].kit);
            d.allSprites = d.icon;
            d.dress = engine::Texture::named(team.kits[k].dress);
            d.kitInfo = kitInfo[k];
            d.PriceToUnlock = PriceToUnlock[k];
            entry.MyTeamInfo.push_back(d);
        }
    }
    return out;
}
