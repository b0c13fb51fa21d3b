#pragma once
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
struct FigurePart;
} // namespace engine
struct FigureSpec;

// What makes a rig's parts look like a cricketer: rounder bodies, a face and hair on the head, a
// helmet with a grille, a cap in the side's colours, batting and keeping pads and gloves. Only
// the drawing changes: the rig's parts, their places and the animations stay as the rig says.
namespace FigureParts {

// How a part is drawn: its mesh, where the mesh sits in the part and how it is tilted there.
struct Seat {
    std::shared_ptr<engine::Mesh> mesh;
    engine::Vector3 offset, euler;
};
// Boxes of the body come out well rounded, the helmet as a shell over the top of the head; the
// other parts as the rig's shape says.
Seat seatOf(const engine::FigurePart& part);

// The head's material: skin with a face and hair painted on, shared by every figure so the
// heads of a field are drawn together.
std::shared_ptr<engine::Material> head();

// Adds the figure's dress on top of its parts (given in the rig's order): a cap unless he
// carries a helmet, the helmet's grille and peak, pads when he carries gloves (batsmen, the
// keeper), otherwise trousers down to the shoes; the keeper's gloves are his own, bigger.
void dress(const FigureSpec& spec, const std::vector<engine::GameObject*>& parts);

} // namespace FigureParts
