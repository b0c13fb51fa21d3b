#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

// Puts its object back where it stood when it was switched on, once it is switched off: objects
// that animations or cut-scenes move around start each showing from the same place.
class ResetPosition : public engine::Behaviour {
public:
    engine::Vector3 position;
    engine::Quaternion rotation;

    void OnEnable() override;
    void OnDisable() override;
};
