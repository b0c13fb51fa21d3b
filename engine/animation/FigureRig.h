#pragma once
#include "engine/core/Vector3.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// What the renderer draws for a part, parsed from its hint: "box W H D", "capsule R H"
// (radius, total height, along the part's y axis), "sphere R" or "none".
struct FigureShape {
    enum class Kind { None, Box, Capsule, Sphere };
    Kind kind = Kind::None;
    Vector3 size; // box edges
    float radius = 0; // capsule and sphere
    float height = 0; // capsule, end to end
};

// One joint of a figure: its object's name, its parent part ("" for a child of the figure's
// object), its pose at rest and the mesh drawn on it.
struct FigurePart {
    std::string name;
    std::string parent;
    Vector3 position; // local, at rest
    Vector3 eulerAngles; // local, at rest, degrees
    FigureShape shape;
    Vector3 meshOffset; // centre of the mesh in the part's own space
    std::string material; // colour family for the renderer: "kit", "skin", "pads", "bat", ...
    bool prop = false; // equipment a figure may hide (bat, helmet, gloves, ball)
    std::string path; // child path under the figure's object, "Hips/Spine/Chest/Head"
};

// The hierarchy of named parts the clips move, as data:
//   { "notes": "...", "parts": [
//       { "name": "Hips", "parent": "", "position": [0, 1.0, 0], "shape": "box 0.34 0.2 0.22",
//         "meshOffset": [0, 0, 0], "material": "kit" },
//       { "name": "Bat", "parent": "HandR", "position": [0, -0.08, 0], "rotation": [0, 0, 0],
//         "shape": "box 0.11 0.85 0.04", "meshOffset": [0, -0.42, 0], "material": "bat", "prop": true } ] }
// A parent is listed before its children.
class FigureRig {
public:
    // Loads a rig file once (relative paths from the animations folder). Throws
    // AnimationAssetError naming the file and the place.
    static std::shared_ptr<const FigureRig> load(const std::filesystem::path& file = "rig.json");

    const std::vector<FigurePart>& parts() const { return parts_; }
    const FigurePart* find(std::string_view name) const;

    // Creates an empty object for every part under `figure`, named and posed at rest, and
    // returns them in the rig's order. Build the parts before adding the figure's Animator.
    std::vector<GameObject*> build(GameObject& figure) const;

private:
    std::vector<FigurePart> parts_;
};

} // namespace engine
