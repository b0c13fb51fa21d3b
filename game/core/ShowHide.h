#pragma once
#include "engine/core/GameObject.h"

// Scene references are optional (a trimmed scene, a test's fixture): a missing object is skipped
// rather than dereferenced.
inline void setActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

inline bool showing(const engine::GameObject* object) { return object && object->activeSelf(); }
