#pragma once
#include "engine/core/Behaviour.h"
#include "engine/image/Texture.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}
class CutSceneOnStart;

// The intro before the menu: it sets the graphics quality for the machine's memory, then the skip
// control comes up after a few seconds (sooner once the tutorial is done) and goes again near the
// end; the loading panel closes the intro.
class StartCutScene : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> envirometMaterial;
    std::vector<std::shared_ptr<engine::Texture>> enviromentOptions;
    engine::GameObject *loading = nullptr, *menu = nullptr, *skipper = nullptr, *p1 = nullptr, *p2 = nullptr;

    // Lifecycle
    void Start() override;

    void go();
    void skip();
    // The graphics quality and texture size limit for a machine with this much memory.
    static void applyDeviceQuality(int systemMemoryMB);

private:
    engine::Routine play();
    engine::Coroutine playing;
};
