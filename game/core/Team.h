#pragma once
#include "game/core/KIT.h"

#include <string>
#include <vector>

// One team of a team list. The league knock-out and the level map rewrite icon and names in place,
// so a list entry is not a reliable identity: tempList keeps the untouched ones.
struct Team {
    std::string icon; // flag or logo texture
    std::string name; // full name
    std::string shortName; // three-letter label of buttons and score bars
    std::vector<KIT> kits; // home, away, third
};
