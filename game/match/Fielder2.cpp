/*
 * Moves one fielder through idle, stand and run. FieldingManager changes his state and enables
 * him; Update then turns him to the target and, while he runs, pushes him forward at growing
 * speed. Leaving the boundary trigger stops him where he is, while a change to idle returns him to
 * the place recorded in Awake.
 */
#include "game/match/Fielder2.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "game/core/ShowHide.h"
#include "game/match/FieldingManager.h"
#include "game/match/MatchTags.h"

#include <algorithm>

using engine::GameObject;
using engine::Vector3;

void Fielder2::Awake() {
    animator = GetComponent<engine::Animator>();
    initailPosition = transform().position();
    state = FielderState::idle; // off until now: at his place, watching
}

void Fielder2::Start() {
    setActive(bat, false);
    setActive(helmet, false);
    setActive(gloves, false);
    setActive(glasses, false);
    setActive(ball, true);
}

void Fielder2::Update() {
    // Only while fielding is on; a fielder without a controller runs whenever he is enabled.
    const FieldingManager* manager = FieldingManager::instance;
    if (manager && manager->fieldingState != FieldingManager::ControlllerState::ON) return;
    if (state == FielderState::run) {
        // He turns before he moves, so this frame's step already heads for the target's present
        // position.
        faceTarget();
        // The factor grows by 3.5 a second at the default: after 2 s of running it is 7, which
        // with Speed 1 means 7 units a second.
        currentAcceleration += accelerationValue * engine::Time::deltaTime;
        transform().Translate(Vector3::forward() * (engine::Time::deltaTime * Speed * currentAcceleration));
    } else if (state == FielderState::idle) {
        // Raising the interval to at least 1 avoids a remainder by zero. With 3 he turns on frames
        // 3, 6, 9 and so on.
        if (engine::Time::frameCount % static_cast<uint64_t>(std::max<int32_t>(1, interval)) == 0) faceTarget();
    }
}

void Fielder2::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(MatchTags::Boundary)) return;
    currentAcceleration = 0.0f;
    playAnimation(static_cast<int>(AnimState::idle));
    state = FielderState::stand;
}

void Fielder2::faceTarget() {
    if (!target) return;
    const Vector3 own = transform().position();
    const Vector3 at = target->transform().position();
    transform().LookAt(Vector3(at.x, own.y, at.z));
}

void Fielder2::changeFielderState(int s) {
    switch (static_cast<FielderState>(s)) {
    case FielderState::run:
        // The speed factor is not touched here; stand and idle clear it, so a chase after either
        // starts from rest.
        playAnimation(static_cast<int>(AnimState::run));
        state = FielderState::run;
        break;
    case FielderState::stand:
        currentAcceleration = 0.0f;
        playAnimation(static_cast<int>(AnimState::idle));
        state = FielderState::stand;
        break;
    case FielderState::idle:
        currentAcceleration = 0.0f;
        // He is put back at once, without walking, from wherever the last ball left him.
        transform().setPosition(initailPosition);
        // Back at his place he cannot touch the ball until he is sent again.
        if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->setEnabled(false);
        playAnimation(static_cast<int>(AnimState::idle));
        state = FielderState::idle;
        break;
    default: break;
    }
}

void Fielder2::playAnimation(int clip) {
    const auto anim = static_cast<AnimState>(clip);
    float blend = 0.0f;
    switch (anim) {
    case AnimState::idle:
        animstate = anim;
        if (animator) {
            animator->SetFloat("Blend", 0.0f);
            animator->SetBool("action", false);
        }
        return;
    case AnimState::run: blend = 0.0f; break;
    case AnimState::walk: blend = 1.0f; break;
    case AnimState::pick: blend = 2.0f; break;
    default: return;
    }
    animstate = anim;
    if (!animator) return;
    // The clip is already playing, so its parameters are not written again. The exact comparison
    // works because the blends are the whole numbers set above.
    if (animator->GetBool("action") && animator->GetFloat("Blend") == blend) return;
    animator->SetFloat("Blend", blend);
    animator->SetBool("action", true);
}
