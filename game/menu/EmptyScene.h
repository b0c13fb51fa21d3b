#pragma once
#include "engine/core/Behaviour.h"

// A pass-through scene's loader: 3 s after the scene starts, the next scene of the build list loads.
class EmptyScene : public engine::Behaviour {
public:
    void Start() override;

private:
    void loadNext();
};
