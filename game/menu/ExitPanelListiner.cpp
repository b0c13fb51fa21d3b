#include "game/menu/ExitPanelListiner.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeScale.h"
#include "engine/ui/Image.h"
#include "game/core/MenuManger.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/SceneNames.h"

using engine::GameObject;

namespace {
GameObject* descendantNamed(GameObject& root, const char* name) {
    for (engine::Transform* child : root.transform().children()) {
        GameObject& c = child->gameObject();
        if (c.name == name) return &c;
        if (GameObject* found = descendantNamed(c, name)) return found;
    }
    return nullptr;
}
} // namespace

void ExitPanelListiner::Awake() {
    exposeMessage("refresh", [this] { refesh(); });
    exposeMessage("yes", [this] { yes(); });
    exposeMessage("no", [this] { no(); });
}

void ExitPanelListiner::tellBowler(const char* message) {
    if (GameObject* bowler = GameObject::Find(bowlerName)) bowler->SendMessage(message);
}

GameObject* ExitPanelListiner::timingBar() {
    MenuManger* mm = MenuManger::instancee;
    return mm && mm->HUDPanel ? descendantNamed(*mm->HUDPanel, timingBarName) : nullptr;
}

void ExitPanelListiner::refesh() {
    tellBowler("stopco");
    engine::TimeScale::hold(engine::TimeHold::Pause, 0.0f);
}

void ExitPanelListiner::yes() {
    if (SoundManager* s = SoundManager::instance; s && s->effect) s->effect->Stop();
    engine::TimeScale::resumePlay();
    MenuManger* mm = MenuManger::instancee;
    if (mm) {
        mm->changeState(MenuManger::MenuState::LOADING);
        mm->mode = MenuManger::GAMEMODE::OFF;
        mm->higherMode = MenuManger::GAMEMODE::OFF;
    }
    engine::SceneManager::LoadScene(SceneNames::MainMenu);
}

void ExitPanelListiner::no() {
    if (SoundManager* s = SoundManager::instance; s && s->effect) s->effect->UnPause();
    if (GameObject* bar = timingBar()) {
        if (auto* fill = bar->GetComponent<engine::Image>()) fill->fillAmount = 0;
        if (auto* animation = bar->GetComponent<engine::Animator>()) animation->setEnabled(false);
    }
    tellBowler("startco");
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MenuManger::MenuState::HUD);
    engine::TimeScale::resumePlay();
}
