#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

// Fades and locks a whole panel: its alpha multiplies every graphic below it, interactable false
// makes every control below it inert, blocksRaycasts false lets presses pass through it.
class CanvasGroup : public Behaviour {
public:
    CanvasGroup();
    ~CanvasGroup() override;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // No enabled group on the object or above it forbids interaction.
    static bool allowsInteraction(const GameObject& obj);
};

} // namespace engine
