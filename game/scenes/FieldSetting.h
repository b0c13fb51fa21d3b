#pragma once
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class FieldingManager;
class Fielder2;

// The fielding side of the match: ten fielders in a set field for a right-hander (slips, third
// man and fine leg behind the stumps, a ring through the off and on sides and two straight) and
// the fielding controller that sends them after the ball.
class FieldSetting {
public:
    struct Objects {
        std::vector<engine::GameObject*> fielders; // in the controller's order; each tagged "fielder"
        std::vector<Fielder2*> fielderScripts; // the same fielders' behaviours
        engine::GameObject* manager = nullptr; // "FieldingManager"
        FieldingManager* fieldingManager = nullptr;
        // Under realistic scoring, the boundary riders the shot judge counts on, standing where it
        // places them; figures only, outside the controller (the judge does their fielding).
        std::vector<engine::GameObject*> riders;
    };

    // Builds the fielders and the controller under `parent`. Each fielder is a figure on the
    // fielder controller with a kinematic body, a capsule the ball hits (off until he is sent)
    // and the held ball hidden; `ball` is what they watch and chase. The kit materials dress
    // them; without them they play in whites.
    static Objects build(engine::Transform* parent, engine::GameObject* ball,
                         std::shared_ptr<engine::Material> shirt = nullptr,
                         std::shared_ptr<engine::Material> trousers = nullptr);
};
