#include "game/match/GroundHitChecker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/match/Ball.h"

void GroundHitChecker::OnTriggerEnter(engine::Collider& other) { mark(other); }

void GroundHitChecker::OnTriggerStay(engine::Collider& other) { mark(other); }

void GroundHitChecker::mark(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (!o.CompareTag("ball")) return;
    if (Ball* ball = o.GetComponent<Ball>(); ball && ball->gotHit) ball->groundHit = true;
}
