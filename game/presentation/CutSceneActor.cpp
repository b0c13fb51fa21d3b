#include "game/presentation/CutSceneActor.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

#include <cmath>

void CutSceneActor::OnEnable() {
    waited_ = 0;
    sinceCue_ = 0;
    arrived_ = false;
    transform().localPosition = from;
    const engine::Vector3 way = to - from;
    if (faceTravel && way.sqrMagnitude() > 1e-6f)
        transform().localRotation = engine::Quaternion::Euler(0, std::atan2(way.x, way.z) * engine::Mathf::Rad2Deg, 0);
    else if (arriveYaw)
        transform().localRotation = engine::Quaternion::Euler(0, *arriveYaw, 0);
    cue(onShow);
}

void CutSceneActor::Update() {
    const float dt = engine::Time::deltaTime;
    if (arrived_) {
        sinceCue_ += dt;
        if (recueEvery > 0 && sinceCue_ >= recueEvery) {
            sinceCue_ = 0;
            cue(onArrive);
        }
        return;
    }
    waited_ += dt;
    if (waited_ < delay) return;
    const engine::Vector3 here = transform().localPosition;
    const engine::Vector3 gap = to - here;
    auto* animator = GetComponent<engine::Animator>();
    const float step = (pace && animator ? pace(*animator) : speed) * dt;
    if (step <= 0) return;
    if (gap.sqrMagnitude() > step * step) {
        transform().localPosition = here + gap.normalized() * step;
        return;
    }
    transform().localPosition = to;
    arrived_ = true;
    if (arriveYaw) transform().localRotation = engine::Quaternion::Euler(0, *arriveYaw, 0);
    cue(onArrive);
}

void CutSceneActor::cue(const Cue& c) {
    if (!c) return;
    if (auto* animator = GetComponent<engine::Animator>()) c(*animator);
}
