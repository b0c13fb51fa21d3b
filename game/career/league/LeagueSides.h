#pragma once
#include <string>

class MenuManger;
struct Team;

// The match reads its sides from the game state's team records, so a knock-out match plays its
// franchises in two national records. The league lends itself those records while it is played
// and gives each its own flag and names back when the player leaves the league, so the World
// Cup, the quick match and every other national screen never see a franchise's name.
namespace LeagueSides {

struct Identity {
    std::string icon, name, shortName;
};

// Writes the franchise into the record (one of mm's team lists), keeping the record's own
// identity the first time it is lent.
void dress(MenuManger& mm, Team& record, const Identity& franchise);

// Puts back every lent record's own identity.
void giveBack(MenuManger& mm);

} // namespace LeagueSides
