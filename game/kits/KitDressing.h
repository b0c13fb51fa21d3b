#pragma once
#include <memory>

namespace engine {
struct Material;
class Texture;
} // namespace engine
class MenuManger;
struct KIT;

// Puts kits on the game state's kit materials, which every match and cut-scene figure of a side
// wears: the player's side "mykit" (shirt) and "mydress" (trousers), the opponent "enemykit" and
// "enemydress".
namespace KitDressing {

// Only a plain picture can dress a figure; anything else leaves the material bare.
void put(engine::Material* material, const std::shared_ptr<engine::Texture>& texture);

// The kit the player's side plays in: the stored, owned choice of its team on the kit screen
// ("SelectedKitNow<t>" for team t of the world-cup list), else its home kit.
const KIT* playerKit(const MenuManger& mm);

// Before a match: the player's side in its chosen kit, the opponent in its home kit. The
// materials outlive the match, so each match dresses both anew.
void dressSides(MenuManger& mm);

} // namespace KitDressing
