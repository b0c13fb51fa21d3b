/*
 * Chooses the opening menu screen from the state and mode held in MenuManger, sets the stored
 * difficulty to 0, starts the background music and stops both effect sources; without a menu
 * manager it does nothing.
 */
#include "game/menu/MainMenuHandler.h"

#include "engine/audio/AudioSource.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/presentation/SoundManager.h"

void MainMenuHandler::Start() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    using MS = MenuManger::MenuState;
    if (mm->state != MS::FIRST)
        mm->changeState(mm->mode == MenuManger::GAMEMODE::LEVELS_BAT ? MS::CHALLANGE : MS::MAINMENU);
    GameConstants::saveDifficulty(0);
    SoundManager& sounds = SoundManager::ensure();
    sounds.playsound(sounds.bg, sounds.bgmusic, 1.0f);
    if (sounds.effect) sounds.effect->Stop();
    if (sounds.effect2) sounds.effect2->Stop();
}
