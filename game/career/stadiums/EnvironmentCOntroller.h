#pragma once
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
struct SkyMaterial;
} // namespace engine

// Dresses a scene with the stadium the player picked ("LastSelectedEnv"): when shown, that
// stadium's sky becomes the scene's and its environment object is switched on. The scene
// authors one environment (kept switched off) and one sky per stadium, index = stadium.
class EnvironmentCOntroller : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> allEnvironments;
    std::vector<std::shared_ptr<engine::SkyMaterial>> allSkybox;

    void OnEnable() override;

    // The stadium shown: "LastSelectedEnv", or 0 when the scene has no such stadium.
    int dress();
};
