#include "game/menu/MenuBackKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/core/MenuManger.h"
#include "game/scenes/SceneNames.h"

void MenuBackKey::Update() {
    if (!engine::Input::backKeyDown()) return;
    MenuManger* mm = MenuManger::instancee;
    // Only the live canvas answers: a copy from a later menu load is on its way out.
    if (!mm || &mm->gameObject() != &gameObject()) return;
    if (engine::SceneManager::GetActiveScene().name != SceneNames::MainMenu) return;
    using MS = MenuManger::MenuState;
    if (mm->state == MS::MAINMENU || mm->state == MS::LOADING || mm->state == MS::FIRST) return;
    mm->btn_back();
}
