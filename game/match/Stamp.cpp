/*
 * Swaps the two stump sets by switching their mesh renderers, not the objects themselves.
 * playOutAnimation() shows the breaking set and marks the wicket out; resetStamp() swaps the
 * meshes back at once, but isOut clears only when endReset() runs.
 */
#include "game/match/Stamp.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void Stamp::Awake() { animator = gameObject().GetComponent<engine::Animator>(); }

void Stamp::Start() {
    showMeshes(fake, true);
    showMeshes(real, false);
}

void Stamp::showMeshes(const std::vector<engine::GameObject*>& objects, bool on) {
    for (engine::GameObject* obj : objects) {
        if (!obj) continue;
        for (engine::MeshRenderer* mesh : obj->GetComponentsInChildren<engine::MeshRenderer>(true))
            mesh->setEnabled(on);
    }
}

void Stamp::playOutAnimation() {
    showMeshes(fake, false);
    showMeshes(real, true);
    isOut = true;
    if (!animator) return;
    animator->setEnabled(true);
    animator->Play("StumpAnim_02");
}

void Stamp::resetStamp() {
    showMeshes(fake, true);
    showMeshes(real, false);
    // The "reset" parameter stays true until endReset() clears it half a second later.
    if (animator) animator->SetBool("reset", true);
    Invoke(&Stamp::endReset, 0.5f);
}

void Stamp::endReset() {
    if (animator) animator->SetBool("reset", false);
    isOut = false;
}
