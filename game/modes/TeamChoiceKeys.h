#pragma once
#include "engine/prefs/PlayerPrefs.h"

#include <cstdint>

// The stored team numbers whose kits and line-up the kit and line-up screens show. Start-up
// creates them (1 and 2) when absent; read before that, they are what start-up would create.
namespace TeamChoiceKeys {

inline int32_t getSelectedTeam() { return engine::PlayerPrefs::GetInt("SelectedTeam", 1); }
inline int32_t getSelectedEnemy() { return engine::PlayerPrefs::GetInt("SelectedEnemy", 2); }

inline void saveSelectedTeam(int32_t team) {
    engine::PlayerPrefs::SetInt("SelectedTeam", team);
    engine::PlayerPrefs::Save();
}
inline void saveSelectedEnemy(int32_t team) {
    engine::PlayerPrefs::SetInt("SelectedEnemy", team);
    engine::PlayerPrefs::Save();
}

} // namespace TeamChoiceKeys
