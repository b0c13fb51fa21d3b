#pragma once
#include "engine/animation/FigureRig.h"
#include "engine/render/Material.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// What a person on the field is made of: the rig's parts, the kit he wears and the controller
// that moves him.
struct FigureSpec {
    std::string name;
    std::string controller; // controller file under assets/animations: "fielder.json", "bowler.json"
    // Kit: the shirt dresses the rig's "kit" parts, the body material its "trousers". Shared
    // materials: the game state's kit materials re-dress every figure that wears them.
    std::shared_ptr<engine::Material> shirt, body;
    // Props of the rig this figure carries ("Bat", "Helmet", "GloveL", "HeldBall" ...); the rig's
    // other props are built hidden, so game code can show them later.
    std::vector<std::string> props;
    std::string tag = "Untagged";
    int layer = 0; // given to the figure and every part, for the cameras' layer masks
    std::string rig = "rig.json";
    float shadowRadius = 0.4f;
};

// Builds figures and rigged props (the stumps) from rig files: one object per part, the part's
// shape drawn by a MeshRenderer, an Animator on the root.
class FigureBuilder {
public:
    using MaterialFor = std::function<std::shared_ptr<engine::Material>(const engine::FigurePart&)>;

    // A figure standing at its parent's origin (or the scene's), facing +z. The blob shadow sits
    // on the hips, so it follows a run-up the clips play below the root. Throws
    // engine::AnimationAssetError for a rig or controller that cannot be used.
    static engine::GameObject* build(const FigureSpec& spec, engine::Transform* parent = nullptr);

    // The rig's parts under `root`, each drawn with the material `materialFor` picks; a part whose
    // mesh sits off its joint gets a child "mesh" for it. Returns the parts in the rig's order.
    static std::vector<engine::GameObject*> buildParts(engine::GameObject& root, const engine::FigureRig& rig,
                                                       const MaterialFor& materialFor);

    // The shared material of a colour family that is not kit: "skin", "pads", "gloves", "helmet",
    // "glasses", "bat", "ball", "shoes", "stumps", "bails". An unknown family gets a neutral grey
    // (and one warning), so a mistyped rig shows rather than fails.
    static std::shared_ptr<engine::Material> sharedMaterial(const std::string& family);
};
