/*
 * Plays the fielder's run and throw from two flags that refresh() and shootball() flip, swapping
 * the two balls with them. FixedUpdate copies the flags to the animator, and the difference
 * between the two starts the throw timer.
 */
#include "game/match/FakeFielder.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/ShowHide.h"

namespace {

constexpr float kRunSpeed = 5.0f; // metres per second
constexpr float kRunBeforeThrow = 2.0f;

} // namespace

void FakeFielder::Awake() { animator = GetComponent<engine::Animator>(); }

void FakeFielder::refresh() {
    throww = false;
    run = true;
    setActive(fakeball1, true);
    setActive(fakeball2, false);
}

void FakeFielder::shootball() {
    throww = true;
    run = false;
    setActive(fakeball1, false);
    setActive(fakeball2, true);
}

void FakeFielder::FixedUpdate() {
    // SetBool below makes the animator agree with `run`, so the next step schedules nothing.
    // Without an animator no throw is scheduled.
    if (animator) {
        // The run starting on the animator is what schedules the throw, once per refresh.
        if (run && !animator->GetBool("run")) Invoke(&FakeFielder::shootball, kRunBeforeThrow);
        animator->SetBool("shoot", throww);
        animator->SetBool("run", run);
    }
    if (run && !throww) transform().Translate(engine::Vector3::forward() * (kRunSpeed * engine::Time::deltaTime));
}
