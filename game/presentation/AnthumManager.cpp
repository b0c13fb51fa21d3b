#include "game/presentation/AnthumManager.h"

#include "engine/core/GameObject.h"

namespace {
void show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
} // namespace

void AnthumManager::OnEnable() { Invoke(&AnthumManager::showSecond, firstSeconds); }

void AnthumManager::showSecond() {
    show(cam1, false);
    show(team1, false);
    show(cam2, true);
    show(team2, true);
    Invoke(&AnthumManager::showWide, secondSeconds);
}

void AnthumManager::showWide() {
    show(team2, false);
    show(cam3, true);
}
