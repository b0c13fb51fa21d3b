/*
 * Sends a single selected fielder after the match ball. activeNearPlayer() makes the choice and
 * FixedUpdate moves him until the selection or the ball is gone or the stroke counts as BAD, which
 * also resets his speed. The choice is not renewed while he runs.
 */
#include "game/match/FielderManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/match/MatchTags.h"

using engine::GameObject;
using engine::Vector3;

namespace {

Ball* matchBall() { return GameManager::instance ? GameManager::instance->BallScript : nullptr; }

} // namespace

void FielderManager::Start() {
    fielders = GameObject::FindGameObjectsWithTag(MatchTags::Fielder);
    Invoke(&FielderManager::clearSelected, 0.2f);
}

void FielderManager::clearSelected() { selected = nullptr; }

void FielderManager::activeNearPlayer() {
    if (fielders.empty()) return;
    // Stands as the choice if there is no ball or nobody is nearer than the starting limit.
    selected = fielders.front();
    const Ball* ball = matchBall();
    if (!ball) return;
    // Measured in the ball's own frame, as the main fielding controller does.
    float best = 10000.0f;
    for (GameObject* f : fielders) {
        const float d = ball->transform().InverseTransformPoint(f->transform().position()).magnitude();
        if (d < best) {
            best = d;
            selected = f;
        }
    }
}

void FielderManager::FixedUpdate() {
    const Ball* ball = matchBall();
    if (!selected || !ball || ball->casee == Ball::BallHitCase::BAD) {
        currentAcceleration = 0.0f;
        return;
    }
    const float dt = engine::Time::deltaTime;
    currentAcceleration += accelerationValue * dt;
    engine::Transform& t = selected->transform();
    // After one second the factor is 3.5, so at the default Speed he covers 1.9 * 3.5 = 6.65 units
    // a second. The turn comes after the move and steers the next step.
    t.Translate(Vector3::forward() * (dt * Speed * currentAcceleration));
    const Vector3 own = t.position();
    const Vector3 at = ball->transform().position();
    t.LookAt(Vector3(at.x, own.y, at.z));
}
