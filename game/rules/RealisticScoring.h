#pragma once

// The "Realistic scoring" setting: off by default and stored once the player changes it. While it
// is on, the match asks RealisticPlay for the fate of each struck ball, the stumps' line and the
// computer bowler's wides; while it is off the match plays its own rules untouched.
namespace RealisticScoring {

inline constexpr const char* key = "RealisticScoring";

bool on();
void toggle();

} // namespace RealisticScoring
