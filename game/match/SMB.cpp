#include "game/match/SMB.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/match/Player.h"

void SMB::OnStateUpdate(engine::Animator& animator, const std::string& stateName) {
    if (stateName == "idle" || animator.normalizedTime() <= 0.9f) return;
    if (engine::GameObject* batman = engine::GameObject::FindWithTag("batman"))
        if (Player* player = batman->GetComponent<Player>()) player->reset();
}
