#pragma once
#include "game/core/KIT.h"

#include <string>
#include <vector>

// The untouched identity of a team number, from which screens restore what the knock-out renamed.
struct TempTeam {
    std::string icon;
    std::string name;
    std::string shortName;
    std::vector<KIT> kits;
};
