#pragma once
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

// The fielding side's controller: switches the fielders' per-frame chase on at the bat contact
// and off at a pick-up, a boundary, a dismissal or the next preparation, and while it is on
// sends the fielder nearest the ball running at it. One per match scene.
class FieldingManager : public engine::Behaviour {
public:
    enum class ControlllerState { OFF = 0, ON = 1, other = 2 };

    static inline FieldingManager* instance = nullptr;

    ControlllerState fieldingState = ControlllerState::OFF;
    std::vector<engine::GameObject*> allFielders; // every object tagged "fielder", each with a Fielder2
    std::vector<float> distances; // each fielder's distance at the last choice
    int32_t interval = 1; // frames between two choices of the runner (at least 1)

    // Lifecycle
    void Awake() override; // the first controller becomes the instance and collects the fielders
    void Start() override; // fielding goes off 0.5 s into the scene
    void LateUpdate() override; // the choice of the runner, after every fielder has moved
    void OnDestroy() override;

    // ON enables every fielder's chase, OFF disables it; other values change nothing.
    void changestate(int target);
    // Every fielder back at his place, the ball out of his hand; then OFF.
    void idleallfielders();
    // Every fielder stops where he is; then OFF.
    void stopallfielders();
    // The fielder the ball is nearest to, within 10; otherwise the first idle one (or the first
    // one when none is idle). Null when there are no fielders.
    engine::GameObject* neareastPlayer();

private:
    void switchOff();
};
