#pragma once
#include "game/core/Levels.h"

#include <optional>
#include <vector>

class MenuManger;

// The match set-up shared by the level map and the challenges: from a level's type, which side
// the player takes, the two teams, their stored numbers and their kits.
namespace LevelSetup {
// The entry `n` of `table`, or nothing (logged) when the table has no such level.
std::optional<Levels> entry(const std::vector<Levels>& table, int n, const char* tableName);

// BAT: the player is the first team and bats; BALL: the player is the second team and bowls.
// With `restoreIdentity` the two records take the untouched icons and names of the level's
// first and second team (the league knock-out may have renamed them).
void setLevelType(MenuManger& mm, const Levels& level, bool restoreIdentity);
} // namespace LevelSetup
