/*
 * Flips stored settings and redraws the switches from the store, so the panel keeps no state of
 * its own. Each switch is a pair of objects, one for on and one for off. The two remaining buttons
 * reset tournament progress and start a net practice match with the tutorial flags cleared.
 */
#include "game/menu/SettingListiner.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/menu/MatchSceneLoader.h"
#include "game/presentation/SoundManager.h"
#include "game/rules/RealisticScoring.h"

void SettingListiner::Awake() {
    exposeMessage("soundbtn", [this] { soundbtn(); });
    exposeMessage("musicbtn", [this] { musicbtn(); });
    exposeMessage("realisticbtn", [this] { realisticbtn(); });
    exposeMessage("resetCup", [this] { resetCup(); });
    exposeMessage("playTitorial", [this] { playTitorial(); });
}

void SettingListiner::refresh() {
    // All six go dark first, so at most one object of each pair is lit afterwards.
    for (engine::GameObject* o : {son, soff, mon, moff, ron, roff})
        if (o) o->SetActive(false);
    // Only a stored 1 counts as on; any other value lights the off object.
    if (engine::GameObject* s = GameConstants::getSound() == 1 ? son : soff) s->SetActive(true);
    if (engine::GameObject* m = GameConstants::getMusic() == 1 ? mon : moff) m->SetActive(true);
    if (engine::GameObject* r = RealisticScoring::on() ? ron : roff) r->SetActive(true);
}

void SettingListiner::soundbtn() {
    SoundManager::toggleSoundSetting();
    refresh();
}

void SettingListiner::musicbtn() {
    SoundManager::toggleMusicSetting();
    refresh();
}

void SettingListiner::realisticbtn() {
    RealisticScoring::toggle();
    refresh();
}

void SettingListiner::resetCup() {
    GameConstants::saveSTageReset();
    GameConstants::saveAsianState(0);
}

void SettingListiner::playTitorial() {
    AnalyticsManager::Instance()->customEvent("Game Mode", {{"Mode", "Net Practice"}});
    // Both tutorial flags and the mode are set before the load, so the match scene starts with
    // them in place.
    GameConstants::saveOldTiturial(0);
    GameConstants::saveTiturial(0);
    if (MenuManger* mm = MenuManger::instancee) mm->mode = MenuManger::GAMEMODE::NETPRACTICE;
    MatchSceneLoader::load(MenuManger::MenuState::SETTING);
}
