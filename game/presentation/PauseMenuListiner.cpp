/*
 * Freezes a match on entering the pause state and undoes the freeze on the three ways out. load
 * pauses the effect source and holds the clock; OnResume, onRestart and onHome are reached through
 * the message names registered in Awake. Each of them calls resumePlay, so whatever follows does
 * not start with the pause hold still on.
 */
#include "game/presentation/PauseMenuListiner.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeScale.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/presentation/MatchExit.h"
#include "game/presentation/PanelAds.h"
#include "game/presentation/SoundManager.h"

namespace {
engine::AudioSource* effect() { return SoundManager::instance ? SoundManager::instance->effect : nullptr; }

void stopEffect() {
    if (engine::AudioSource* e = effect()) e->Stop();
}
} // namespace

void PauseMenuListiner::Awake() {
    exposeMessage("OnResume", [this] { OnResume(); });
    exposeMessage("onRestart", [this] { onRestart(); });
    exposeMessage("onHome", [this] { onHome(); });
}

void PauseMenuListiner::OnEnable() { PanelAds::adState(AdConstants::States::OnMainMenu); }

void PauseMenuListiner::load() {
    if (engine::AudioSource* e = effect()) e->Pause();
    engine::TimeScale::hold(engine::TimeHold::Pause, 0.0f);
}

void PauseMenuListiner::OnResume() {
    // UnPause carries on from where load paused the effect; the other two exits stop it instead,
    // as their match is over.
    if (engine::AudioSource* e = effect()) e->UnPause();
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MenuManger::MenuState::HUD);
    engine::TimeScale::resumePlay();
    PanelAds::adState(AdConstants::States::OnMainMenu);
    // Comes after resumePlay because the countdown waits in game time and would stand still under
    // a frozen clock.
    if (resumeCounter) resumeCounter->SetActive(true);
}

void PauseMenuListiner::onRestart() {
    stopEffect();
    engine::TimeScale::resumePlay();
    MatchExit::restartMatch(MenuManger::MenuState::PAUSED);
}

void PauseMenuListiner::onHome() {
    stopEffect();
    engine::TimeScale::resumePlay();
    MatchExit::toMenuScene(true);
    GameConstants::saveTiturial(1);
}
