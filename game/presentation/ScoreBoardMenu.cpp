#include "game/presentation/ScoreBoardMenu.h"

#include "game/core/MenuManger.h"

void ScoreBoardMenu::resetWith(const std::array<std::string, 12>& names) {
    for (size_t i = 0; i < entries.size(); ++i) entries[i] = Entry{static_cast<int>(i) + 1, names[i], 0, 0, 0};
}

void ScoreBoardMenu::refreshAllEntry() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    using M = MenuManger::GAMEMODE;
    bool opponentBats = mm->mode == M::LEVELS_BALL || mm->mode == M::BOWLING;
    resetWith(opponentBats ? mm->myEnemyPlayerNames : mm->myTeamPlayerNames);
}

void ScoreBoardMenu::refreshAllEntryE() {
    if (MenuManger::instancee) resetWith(MenuManger::instancee->myEnemyPlayerNames);
}
