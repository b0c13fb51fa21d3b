#pragma once
#include "engine/core/Behaviour.h"
#include "engine/image/Texture.h"
#include "engine/render/Material.h"
#include "engine/render/SkyMaterial.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

// The intro's scenery: one of three settings under its sky, with the showcase players in one
// team's kit after another, a new team every 3 s from the fifth second. After the last team the
// menu scene loads.
class CutSceneOnStart : public engine::Behaviour {
public:
    static constexpr float firstChangeSeconds = 5.0f, changeEverySeconds = 3.0f;

    std::vector<std::shared_ptr<engine::SkyMaterial>> allSkyBoxes;
    std::vector<engine::GameObject*> Env;
    int counter = 0;
    std::shared_ptr<engine::Material> playerMaterial;
    std::vector<std::shared_ptr<engine::Texture>> playerTexturesOfAllTeam;

    void OnEnable() override;

    // The next team, or the menu after the last.
    void nextScenery();
    // Stops the cycle and loads the menu.
    void finish();

private:
    engine::Routine cycle();
    void dress(int setting, int team);
    engine::Coroutine cycling;
};
