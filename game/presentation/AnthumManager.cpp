/*
 * Steps through the pictures on two chained timers: showSecond runs 4 s after enabling and sets
 * the timer for showWide, due at 7 s.
 */
#include "game/presentation/AnthumManager.h"

#include "engine/core/GameObject.h"
#include "game/core/ShowHide.h"

void AnthumManager::OnEnable() { Invoke(&AnthumManager::showSecond, firstSeconds); }

void AnthumManager::showSecond() {
    setActive(cam1, false);
    setActive(team1, false);
    setActive(cam2, true);
    setActive(team2, true);
    Invoke(&AnthumManager::showWide, secondSeconds);
}

void AnthumManager::showWide() {
    setActive(team2, false);
    setActive(cam3, true);
}
