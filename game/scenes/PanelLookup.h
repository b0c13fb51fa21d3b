#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <stdexcept>
#include <string>

// The authored objects of a panel's layout, looked up by their path under the panel when the
// scene wires it. A layout without one is a broken build: it is said at once, with the path.
namespace PanelLookup {

inline engine::GameObject& at(engine::GameObject& panel, const std::string& path) {
    engine::Transform* t = panel.transform().Find(path);
    if (!t) throw std::runtime_error("panel '" + panel.name + "' has no object '" + path + "'");
    return t->gameObject();
}

template <class T>
T* get(engine::GameObject& panel, const std::string& path) {
    T* c = at(panel, path).GetComponent<T>();
    if (!c) throw std::runtime_error("'" + panel.name + "/" + path + "' lacks the control the panel needs");
    return c;
}

} // namespace PanelLookup
