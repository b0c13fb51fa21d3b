#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

// Keeps a dark plate behind a caption that is drawn straight over the ground: the plate is a
// sibling drawn before the caption and is shown and hidden with it, so whoever switches the
// caption never has to know about the plate.
class CaptionBackdrop : public engine::Behaviour {
public:
    engine::GameObject* plate = nullptr;

    void OnEnable() override;
    void OnDisable() override;
};
