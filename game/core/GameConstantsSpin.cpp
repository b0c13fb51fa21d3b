#include "game/core/GameConstantsSpin.h"

#include "engine/prefs/PlayerPrefs.h"

#include <ctime>

using engine::PlayerPrefs;

int32_t GameConstantsSpin::GetSpinners() { return PlayerPrefs::GetInt("U_FreeSpins", 0); }

void GameConstantsSpin::SetSpriner(int32_t number) { PlayerPrefs::SetInt("U_FreeSpins", GetSpinners() + number); }

void GameConstantsSpin::Set_LastSpin_Time() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    PlayerPrefs::SetString("Last_SpinTime", text);
}
