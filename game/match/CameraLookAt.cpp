/*
 * Sets the stroke field of view whenever it is enabled, then turns the camera towards the ball
 * each frame without moving it.
 */
#include "game/match/CameraLookAt.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/match/GameManager.h"
#include "game/match/MatchTags.h"
#include "game/scenes/MatchCameras.h"

engine::GameObject* CameraLookAt::ball() {
    if (GameManager* gm = GameManager::instance; gm && gm->ball) return gm->ball;
    // The tag search runs again only when no live ball is cached.
    if (!ball_ || ball_->isDestroyed()) ball_ = engine::GameObject::FindWithTag(MatchTags::Ball);
    return ball_;
}

void CameraLookAt::OnEnable() {
    if (auto* lens = GetComponent<engine::Camera>()) lens->fieldOfView = MatchCameras::strokeFieldOfView;
}

void CameraLookAt::Update() {
    engine::GameObject* b = ball();
    if (!b) return;
    const engine::Vector3 at = b->transform().position();
    // With an offset z of 5, the camera turns only while the ball's z is above 15.
    if (at.z + cameraOffeset.z > startZ) transform().LookAt(at);
}
