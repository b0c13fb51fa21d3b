#pragma once
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {

// Keeps a row of controls centred on their parent: the named children that are shown stand side
// by side, `spacing` apart, the row's middle on the parent's middle, so hiding one (a button a
// mode does not offer) never leaves the others off centre. Their heights and vertical places stay
// as authored; the children are expected to be anchored on the parent's horizontal middle.
class RowLayout : public Behaviour {
public:
    std::vector<std::string> items; // child names, left to right
    float spacing = 30.0f;

    void LateUpdate() override { arrange(); }
    void arrange();
};

} // namespace engine
