#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider.h"

// Colliders the scene builders put on the objects they make.
namespace SceneColliders {

inline engine::BoxCollider* box(engine::GameObject* g, engine::Vector3 size,
                                engine::Vector3 centre = engine::Vector3::zero(), bool trigger = false) {
    auto* b = g->AddComponent<engine::BoxCollider>();
    b->setSize(size);
    b->setCenter(centre);
    b->setIsTrigger(trigger);
    return b;
}

} // namespace SceneColliders
