/*
 * Lets a fielder stop the moving ball, give up at the boundary and show his animations. A ball in
 * his trigger is frozen, and then either ends as already judged or starts the RUNNER cut. Both
 * contacts turn him to the stumps and put him back to idle; the chase itself is driven from
 * FielderManager.
 */
#include "game/match/Fielder.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/match/MatchTags.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/SoundManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {

bool umpireCamShowing() {
    const GameManager* gm = GameManager::instance;
    return gm && gm->UmpireCam && gm->UmpireCam->activeSelf();
}

} // namespace

void Fielder::Awake() {
    animator = GetComponent<engine::Animator>();
    initailPosition = transform().position();
}

void Fielder::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(MatchTags::Ball)) return;
    Ball* ball = other.gameObject().GetComponent<Ball>();
    // A ball that is not moving is ignored, and so is one that arrives while the umpire's camera
    // is on.
    if (!ball || ball->state != Ball::BallState::moving || umpireCamShowing()) return;
    faceStumps();
    ball->gotHit = false;
    if (engine::Rigidbody* body = other.attachedRigidbody()) {
        // A kinematic body no longer answers to forces or gravity, so the ball stays where he
        // stopped it.
        body->setIsKinematic(true);
        body->setVelocity(Vector3::zero());
    }
    playAnimation(static_cast<int>(AnimState::idle));
    // Under realistic scoring the stroke's worth was judged at contact.
    if (GameManager::instance && GameManager::instance->flow.fate()) {
        // Returning here keeps the RUNNER cut from starting for a ball whose result is already
        // fixed.
        ball->endAsJudged(nullptr);
        return;
    }
    if (CutManager::instance) CutManager::instance->changeState(static_cast<int>(CutManager::CutState::RUNNER));
}

void Fielder::OnCollisionEnter(engine::Collision& collision) {
    if (!collision.collider || !collision.collider->gameObject().CompareTag(MatchTags::Boundary)) return;
    faceStumps();
    if (GameManager::instance && GameManager::instance->BallScript) GameManager::instance->BallScript->gotHit = false;
    playAnimation(static_cast<int>(AnimState::idle));
}

void Fielder::faceStumps() {
    const GameObject* stumps = GameManager::instance ? GameManager::instance->stamp : nullptr;
    if (!stumps) return;
    const Vector3 own = transform().position();
    const Vector3 at = stumps->transform().position();
    // Aiming at his own height turns him without tilting him up or down.
    transform().LookAt(Vector3(at.x, own.y, at.z));
}

void Fielder::playAnimation(int target) {
    const auto anim = static_cast<AnimState>(target);
    float blend = 0.0f;
    switch (anim) {
    case AnimState::idle:
        state = anim;
        if (animator) {
            // Idle and run share blend 0, so "action" is what tells them apart.
            animator->SetFloat("Blend", 0.0f);
            animator->SetBool("action", false);
        }
        return;
    case AnimState::run: blend = 0.0f; break; // the fielder controller's run
    case AnimState::catchh: blend = 4.0f; break; // and its catch
    default: return;
    }
    state = anim;
    if (!animator) return;
    animator->SetFloat("Blend", blend);
    animator->SetBool("action", true);
}

void Fielder::showBall() {
    if (SoundManager* sound = SoundManager::instance) sound->playsound(sound->effect2, sound->bowledeffect2, 1.0f);
    if (!GameManager::instance) return;
    // A fielder named "Slip" shows the fake ball "BallSlip", so renaming either object breaks the
    // pair. GameManager must have collected its fake balls first.
    const std::string wanted = "Ball" + gameObject().name;
    for (GameObject* fake : GameManager::instance->fakeballs)
        if (fake && fake->name == wanted) fake->SetActive(true);
}
