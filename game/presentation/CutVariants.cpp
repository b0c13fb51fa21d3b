#include "game/presentation/CutVariants.h"

#include "engine/core/GameObject.h"

void CutVariants::showOnly(engine::GameObject* chosen, std::initializer_list<engine::GameObject*> set) {
    for (engine::GameObject* v : set)
        if (v) v->SetActive(v == chosen);
}
