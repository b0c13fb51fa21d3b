/*
 * Stores the switch in PlayerPrefs as 1 or 0; any value but 1 reads as off.
 */
#include "game/rules/RealisticScoring.h"

#include "engine/prefs/PlayerPrefs.h"

namespace RealisticScoring {

bool on() { return engine::PlayerPrefs::GetInt(key, 0) == 1; }

void toggle() {
    engine::PlayerPrefs::SetInt(key, on() ? 0 : 1);
    engine::PlayerPrefs::Save();
}

} // namespace RealisticScoring
