#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;
class LocalAdNetwork;
class Text;

// Draws the local network's ads over everything else (its own canvas, surviving scene loads)
// and runs the showing ad's clock. Built from ui/ad_overlay.json.
class LocalAdOverlay : public Behaviour {
public:
    static LocalAdOverlay* create(LocalAdNetwork& network);

    void Update() override;
    void OnDestroy() override;
    // Shows what the network holds now.
    void redraw();

private:
    friend class LocalAdNetwork;
    LocalAdNetwork* network_ = nullptr;
    GameObject *banner_ = nullptr, *mediumRect_ = nullptr, *fullScreen_ = nullptr, *closeButton_ = nullptr;
    Text *title_ = nullptr, *body_ = nullptr, *countdown_ = nullptr;
};

} // namespace engine
