/*
 * Stores which team is picked and enlarges its button. Taps and each showing both go through
 * ChangeMaterial, which writes "SelectedTeam" and, when the team really changed, has the
 * KitSelection on the same object reload. The next step is passed to that KitSelection, and back
 * returns to the main menu.
 */
#include "game/kits/CustomKitSelection.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/MenuManger.h"
#include "game/kits/KitSelection.h"

void CustomKitSelection::Awake() {
    for (size_t i = 0; i < allButtons.size(); ++i)
        if (engine::Button* b = allButtons[i]) {
            // The button's position in the list is its team number, so empty entries are skipped
            // but still count.
            const int team = static_cast<int>(i);
            b->onClick.push_back([this, team] { ChangeMaterial(team); });
        }
    exposeMessage("onNext", [this] { onNext(); });
    exposeMessage("onbackOnCustomKitNew", [this] { onbackOnCustomKitNew(); });
}

void CustomKitSelection::OnEnable() { ChangeMaterial(engine::PlayerPrefs::GetInt("SelectedTeam", 1)); }

void CustomKitSelection::ChangeMaterial(int index) {
    // Compared before the write below, otherwise it could never be true. OnEnable passes the
    // stored team itself, so a plain showing does not reload the kits.
    const bool changed = engine::PlayerPrefs::GetInt("SelectedTeam", 1) != index;
    engine::PlayerPrefs::SetInt("SelectedTeam", index);
    resetButtonSize(index);
    // The chooser beside the picker follows at once, so the kits shown are the picked team's.
    if (changed)
        if (auto* kits = GetComponent<KitSelection>(); kits && kits->isActiveAndEnabled()) kits->PrefsInitializing();
}

void CustomKitSelection::resetButtonSize(int index) {
    for (size_t i = 0; i < allButtons.size(); ++i)
        if (engine::Button* b = allButtons[i])
            b->transform().localScale =
                static_cast<int>(i) == index ? engine::Vector3{1.3f, 1.3f, 1.0f} : engine::Vector3::one();
}

void CustomKitSelection::onNext() {
    if (auto* kits = GetComponent<KitSelection>()) kits->onNextForCustomPanel();
}

void CustomKitSelection::onbackOnCustomKitNew() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MenuManger::MenuState::MAINMENU);
}
