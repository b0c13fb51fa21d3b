/*
 * Keeps the spin count and last check time in preferences; SetSpriner applies no lower limit, so
 * check GetSpinners before spending a spin.
 */
#include "game/core/GameConstantsSpin.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/WallClock.h"

using engine::PlayerPrefs;

int32_t GameConstantsSpin::GetSpinners() { return PlayerPrefs::GetInt("U_FreeSpins", 0); }

void GameConstantsSpin::SetSpriner(int32_t number) { PlayerPrefs::SetInt("U_FreeSpins", GetSpinners() + number); }

void GameConstantsSpin::Set_LastSpin_Time() {
    PlayerPrefs::SetString("Last_SpinTime", WallClock::formatYearFirst(WallClock::current().now()));
}
