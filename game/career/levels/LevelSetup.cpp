/*
 * Looks levels up by number and writes what follows from a level's type into the menu manager and
 * the preferences. Callers must put the level's two team numbers into mm.selectedTeam1 and
 * mm.selectedTeam2 first, since setLevelType reads the sides from there and takes only the type
 * from the level.
 */
#include "game/career/levels/LevelSetup.h"

#include "engine/core/Log.h"
#include "engine/image/Texture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"

namespace {
using GM = MenuManger::GAMEMODE;

// A team number outside the texture list leaves the material as it was, whereas a missing or
// non-2D texture clears it.
void dress(engine::Material* material, const std::vector<std::shared_ptr<engine::Texture>>& textures, int team) {
    if (!material || team < 0 || team >= static_cast<int>(textures.size())) return;
    const auto& tex = textures[static_cast<size_t>(team)];
    material->mainTexture = tex && tex->dimension() == engine::Texture::Dimension::Tex2D ? tex : nullptr;
}

// The pointer refers into the vector itself, so MyTeam and EnemyTeam hold only until that list is
// resized or rebuilt.
Team* teamAt(std::vector<Team>* list, int i) {
    if (!list || i < 0 || i >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(i)];
}

void takeIdentity(Team* record, const std::vector<TempTeam>& temps, int i) {
    if (!record || i < 0 || i >= static_cast<int>(temps.size())) return;
    const TempTeam& t = temps[static_cast<size_t>(i)];
    record->icon = t.icon;
    record->name = t.name;
    record->shortName = t.shortName;
}
} // namespace

// Returns a copy, so changing it does not alter the table. Index 0 passes; a caller whose levels
// start at 1 must refuse it.
std::optional<Levels> LevelSetup::entry(const std::vector<Levels>& table, int n, const char* tableName) {
    if (n < 0 || n >= static_cast<int>(table.size())) {
        engine::Log::get("menu")->error("{} has no level {} (it holds 0 to {})", tableName, n,
                                        static_cast<int>(table.size()) - 1);
        return std::nullopt;
    }
    return table[static_cast<size_t>(n)];
}

void LevelSetup::setLevelType(MenuManger& mm, const Levels& level, bool restoreIdentity) {
    const bool bat = level.type == Levels::LEVELTYPE::BAT;
    mm.mode = bat ? GM::LEVELS_BAT : GM::LEVELS_BALL;
    // With first team 3 and second team 5, BAT gives the player 3 and the opponent 5, and BALL
    // gives the player 5 and the opponent 3.
    const int m = bat ? mm.selectedTeam1 : mm.selectedTeam2;
    const int e = bat ? mm.selectedTeam2 : mm.selectedTeam1;
    mm.MyTeam = teamAt(mm.currentTeamList, m);
    mm.EnemyTeam = teamAt(mm.currentTeamList, e);
    // A missing team is only logged and the set-up carries on, so MyTeam or EnemyTeam can be null
    // afterwards; takeIdentity checks for that.
    if (!mm.MyTeam || !mm.EnemyTeam)
        engine::Log::get("menu")->error("level teams {} and {} are not in the team list", m, e);
    GameConstants::saveMySelectedTeam(m);
    GameConstants::saveEnemySelectedTeam(e);
    dress(mm.mykit.get(), mm.allKitsTextures, m);
    dress(mm.enemykit.get(), mm.allKitsTextures, e);
    engine::PlayerPrefs::SetInt("SelectedTeam", m);
    engine::PlayerPrefs::SetInt("SelectedEnemy", e);
    if (restoreIdentity) {
        takeIdentity(mm.MyTeam, mm.tempList, mm.selectedTeam1);
        takeIdentity(mm.EnemyTeam, mm.tempList, mm.selectedTeam2);
    }
}
