/*
 * Holds the match while the player decides whether to leave it, then carries out the answer.
 * refesh stops the bowler's countdown and holds the clock at 0. yes clears the chosen modes and
 * loads the main menu, while no empties the start-lights bar, resumes the countdown and returns to
 * the HUD; both call resumePlay.
 */
#include "game/menu/ExitPanelListiner.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeScale.h"
#include "engine/ui/Image.h"
#include "game/core/MenuManger.h"
#include "game/match/Bowler.h"
#include "game/match/GameManager.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/SceneNames.h"

using engine::GameObject;

namespace {
// Searches depth first and does not test root itself. A child's whole subtree comes before the
// next sibling, so with duplicate names a deep match in an earlier branch wins over a direct child
// further on. Returns null when nothing matches.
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
    exposeMessage("yes", [this] { yes(); });
    exposeMessage("no", [this] { no(); });
}

// The match's bowler runs the start lights: opening the panel stops them and "no" resumes a
// countdown that opening interrupted. Outside a match there is none.
Bowler* ExitPanelListiner::bowler() { return GameManager::instance ? GameManager::instance->BowlerScript : nullptr; }

GameObject* ExitPanelListiner::timingBar() {
    MenuManger* mm = MenuManger::instancee;
    return mm && mm->HUDPanel ? descendantNamed(*mm->HUDPanel, timingBarName) : nullptr;
}

void ExitPanelListiner::refesh() {
    if (Bowler* b = bowler()) b->stopco();
    engine::TimeScale::hold(engine::TimeHold::Pause, 0.0f);
}

void ExitPanelListiner::yes() {
    if (SoundManager* s = SoundManager::instance; s && s->effect) s->effect->Stop();
    engine::TimeScale::resumePlay();
    MenuManger* mm = MenuManger::instancee;
    if (mm) {
        mm->changeState(MenuManger::MenuState::LOADING);
        // MainMenuHandler picks its screen by mode, so OFF leads to the main menu even when a
        // batting level was being played.
        mm->mode = MenuManger::GAMEMODE::OFF;
        mm->higherMode = MenuManger::GAMEMODE::OFF;
    }
    engine::SceneManager::LoadScene(SceneNames::MainMenu);
}

void ExitPanelListiner::no() {
    if (SoundManager* s = SoundManager::instance; s && s->effect) s->effect->UnPause();
    if (GameObject* bar = timingBar()) {
        // The bar is emptied and its animator stopped before the bowler takes up the countdown
        // again.
        if (auto* fill = bar->GetComponent<engine::Image>()) fill->fillAmount = 0;
        if (auto* animation = bar->GetComponent<engine::Animator>()) animation->setEnabled(false);
    }
    if (Bowler* b = bowler()) b->resumeStoppedCountdown();
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MenuManger::MenuState::HUD);
    engine::TimeScale::resumePlay();
}
