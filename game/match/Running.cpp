/*
 * Moves a runner in a straight line between two targets until his second arrival. reset() starts
 * the run, FixedUpdate() steps towards the current target, and arrive() counts the end, turns him
 * round and stops him after two.
 */
#include "game/match/Running.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/presentation/CutManager.h"

void Running::Awake() {
    animator = gameObject().GetComponent<engine::Animator>();
    initialPosition = transform().position();
    initialrotation = transform().localRotation;
    runs = 0;
    // No target is chosen yet, so with target1 set this picks target1.
    flipDestination();
}

void Running::flipDestination() {
    if (currentTagert == target1) {
        currentTagert = target2;
        transform().localRotation = initialrotation;
    } else {
        currentTagert = target1;
        const engine::Vector3 e = initialrotation.eulerAngles();
        transform().localRotation = engine::Quaternion::Euler(e.x, -e.y, e.z);
    }
}

void Running::reset() {
    runs = 0;
    transform().setPosition(initialPosition);
    transform().localRotation = initialrotation;
    // The first reset() after Awake() thus heads for target2; the two arrivals flip twice, so the
    // next one heads for target1.
    flipDestination();
    moving = true;
    if (animator) animator->Play("run");
}

void Running::FixedUpdate() {
    if (!moving || !currentTagert) return;
    const engine::Vector3 end = currentTagert->position();
    const engine::Vector3 here = transform().position();
    // Squared lengths are compared, so 1e-10 means 0.00001 units.
    if ((end - here).sqrMagnitude() >= 1e-10f)
        transform().setPosition(engine::Vector3::MoveTowards(here, end, speed * engine::Time::fixedDeltaTime));
    if ((end - transform().position()).sqrMagnitude() < 1e-10f) arrive();
}

void Running::arrive() {
    ++runs;
    flipDestination();
    if (runs < 2) return;
    moving = false;
    if (animator) animator->Play("idle");
    // The runners' scene ends with his second end: the director scores the two.
    if (CutManager* cuts = CutManager::instance; cuts && cuts->state == CutManager::CutState::RUNNER) cuts->skip();
}
