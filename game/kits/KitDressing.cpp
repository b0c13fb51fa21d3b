/*
 * Decides which kit the player's side wears and puts shirt and trouser pictures on the materials
 * shared by the match figures. dressSides asks playerKit for the player's side, takes the first
 * kit of the opponent and sends each picture through put. A stored choice counts only when the
 * team comes from the world-cup list and that kit's unlock key is 1; otherwise kit 0 is worn.
 */
#include "game/kits/KitDressing.h"

#include "engine/core/Log.h"
#include "engine/image/Texture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "game/core/MenuManger.h"
#include "game/kits/KitCatalogue.h"

#include <string>

namespace KitDressing {

void put(engine::Material* material, const std::shared_ptr<engine::Texture>& texture) {
    if (!material) return;
    material->mainTexture = texture && texture->dimension() == engine::Texture::Dimension::Tex2D ? texture : nullptr;
}

const KIT* playerKit(const MenuManger& mm) {
    const Team* team = mm.MyTeam;
    if (!team || team->kits.empty()) return nullptr;
    size_t choice = 0;
    const auto& list = mm.WorldCup;
    // A team's number is its place in the world-cup vector, so MyTeam must point into that
    // vector's own storage. A team of another list, or a copy of one, keeps kit 0.
    if (mm.currentTeamList == &mm.WorldCup && !list.empty() && team >= list.data() &&
        team < list.data() + list.size()) {
        const int t = static_cast<int>(team - list.data());
        const int stored = engine::PlayerPrefs::GetInt("SelectedKitNow" + std::to_string(t), 0);
        if (t >= KitSelection::kFirstTeam && t <= KitSelection::kLastTeam && stored > 0 &&
            stored < static_cast<int>(team->kits.size())) {
            try {
                const KitCatalogue c = KitCatalogue::load();
                const std::string owned = "Kit" + team->shortName + c.kitInfo[static_cast<size_t>(stored)];
                if (engine::PlayerPrefs::GetInt(owned, 0) == 1) choice = static_cast<size_t>(stored);
            } catch (const std::exception& e) {
                engine::Log::get("kits")->error("{}; the player's side plays in its home kit", e.what());
            }
        }
    }
    return &team->kits[choice];
}

void dressSides(MenuManger& mm) {
    // With no team or no kits playerKit gives null, and both materials keep what they wore before.
    if (const KIT* mine = playerKit(mm)) {
        put(mm.mykit.get(), engine::Texture::named(mine->kit));
        put(mm.mydress.get(), engine::Texture::named(mine->dress));
    }
    const Team* enemy = mm.EnemyTeam;
    if (enemy && !enemy->kits.empty()) {
        put(mm.enemykit.get(), engine::Texture::named(enemy->kits.front().kit));
        put(mm.enemydress.get(), engine::Texture::named(enemy->kits.front().dress));
    }
}

} // namespace KitDressing
