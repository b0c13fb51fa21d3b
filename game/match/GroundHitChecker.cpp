/*
 * Sets the ball's groundHit on entering the volume and again while it stays there, because a ball
 * struck when already inside gives no new enter.
 */
#include "game/match/GroundHitChecker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/match/Ball.h"
#include "game/match/MatchTags.h"

void GroundHitChecker::OnTriggerEnter(engine::Collider& other) { mark(other); }

void GroundHitChecker::OnTriggerStay(engine::Collider& other) { mark(other); }

void GroundHitChecker::mark(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (!o.CompareTag(MatchTags::Ball)) return;
    if (Ball* ball = o.GetComponent<Ball>(); ball && ball->gotHit) ball->groundHit = true;
}
