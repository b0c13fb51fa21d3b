#pragma once
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {

// A message a control built from a layout sends when it fires.
struct UiBinding {
    std::string source; // the layout file and the JSON place of the binding
    std::string target; // object name or path, found when the control fires
    std::string message;
};

// The bindings of one control, kept on its object so that the wiring of every loaded layout
// can be checked against the receivers of the built scene.
class UiBindings : public Component {
public:
    std::vector<UiBinding> bindings;
};

} // namespace engine
