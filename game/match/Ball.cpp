#include "game/match/Ball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameConstants.h"
#include "game/match/SwipeManager.h"
#include "game/presentation/SoundManager.h"

using engine::Vector3;
using P = BallThrowPower;

void Ball::Awake() {
    initialPosition = transform().position();
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody>();
}

void Ball::Start() {
    state = BallState::idle;
    Hide();
    groundHit = false;
}

void Ball::Update() {
    if (stamp) distance = Vector3::Distance(transform().position(), stamp->transform().position());
}

void Ball::OnCollisionEnter(engine::Collision& collision) {
    if (firstTip || !collision.collider || !collision.collider->gameObject().CompareTag("ground")) return;
    firstTip = true;
    const int tutorial = tutorialState();
    if (tutorial != tutorialOFF && tutorial != tutorialDONE && state == BallState::throww)
        Invoke(&Ball::stopTime, 0.2f);
    firstBounce();
}

void Ball::firstBounce() {
    if (!rb) return;
    Vector3 v = rb->velocity();
    switch (powerState) {
    case P::BOUNCER: v = {v.x, v.y + 13.0f, v.z + 16.0f * offsetz - 15.0f}; break;
    case P::LEGSPIN: v = {v.x + 1.5f, v.y + static_cast<float>(BallHightTemp), v.z - 2.0f * offsetz}; break;
    case P::OFFSPIN: v = {v.x - 1.2f, v.y, v.z - 3.0f * offsetz}; break;
    case P::FLIPPER: v = {v.x - 0.2f, v.y - 1.0f, v.z + 16.0f * offsetz}; break;
    case P::WIDE: v = {v.x + 1.5f, v.y + 1.0f, v.z - 5.0f * offsetz}; break;
    default: v.z -= 2.0f * offsetz; break;
    }
    rb->setVelocity(v);
}

void Ball::apply(const DeliveryTable::Delivery& delivery) {
    powerState = delivery.type;
    offsetz = delivery.offsetz;
    offsety = delivery.offsety;
}

void Ball::getOffset() {
    int d = engine::Random::Range(0, DeliveryTable::drawRange(links.overno ? links.overno() : 0));
    switch (tutorialState()) {
    case tutorialSWEEP: d = 0; break;
    case tutorialCOVER: d = 2; break;
    case tutorialCUT: d = 2; break;
    case tutorialDRIVE: d = 0; break;
    default: break;
    }
    // With "TutorialManager" on, the first balls since the game started are easy ones. The batting
    // modes draw twice per ball, so the allowance is counted in half-balls.
    if (GameConstants::ballCounter < 2 * GameConstants::ballCounter_Jason && GameConstants::getTutorialManager() == 1) {
        d = 2;
        ++GameConstants::ballCounter;
    }
    apply(*DeliveryTable::forDraw(d));
    rand = d;
    // A loft is armed for one delivery only.
    if (links.resetLoft) links.resetLoft();
}

void Ball::setBowlingStyle(float target) {
    apply(DeliveryTable::forSlider(target));
    if (links.hideBowlingSlider) links.hideBowlingSlider();
}

Vector3 Ball::releaseVelocity() const {
    const float tf = timefactor;
    if (powerState == P::FULLTOSS)
        return {(offsety - 0.035f) * 100.0f * tf, 14.5f * tf, (-1.0f - offsetz) * 100.0f * tf};
    return {(offsety - 0.035f) * 1000.0f * tf, 80.0f * tf, (-0.9f - offsetz) * 1000.0f * tf};
}

void Ball::throwBall() {
    firstTip = false;
    if (trail) trail->setEnabled(true);
    groundHit = false;
    transform().setPosition(initialPosition);
    if (rb) rb->setVelocity(releaseVelocity());
    state = BallState::throww;

    const bool net = links.netPractice && links.netPractice();
    if (netcollider) netcollider->setEnabled(net);
    if (SoundManager* sound = SoundManager::instance)
        sound->playsound(sound->effect, net ? sound->throwEffect2 : sound->throwingeffect, 1.0f);
    if (links.stopCameraFollow) links.stopCameraFollow();
}

void Ball::showFigure(engine::GameObject* figure, bool on) {
    if (!figure) return;
    figure->SetActive(on);
    if (engine::Transform* mesh = figure->transform().GetChild(0)) mesh->gameObject().SetActive(on);
}

void Ball::showOwnMesh(bool on) {
    if (auto* mesh = gameObject().GetComponent<engine::MeshRenderer>()) mesh->setEnabled(on);
}

void Ball::Hide() {
    if (rb) rb->setIsKinematic(true);
    showFigure(fakeball, true);
    showFigure(keepball, false);
    showOwnMesh(false);
}

void Ball::show() {
    if (rb) rb->setIsKinematic(false);
    showFigure(fakeball, false);
    showFigure(keepball, false);
    showOwnMesh(true);
}

void Ball::showKeeperBall() {
    if (rb) rb->setIsKinematic(true);
    showFigure(fakeball, false);
    showFigure(keepball, true);
    showOwnMesh(false);
}

void Ball::reset() {
    if (trail) trail->setEnabled(false);
    groundHit = false;
    if (rb) rb->setVelocity(Vector3::zero());
    transform().setPosition(initialPosition);
    state = BallState::idle;
}

void Ball::stopTime() {
    if (tutorialState() == tutorialDONE || state != BallState::throww) return;
    if (swipeManager) swipeManager->canSwipe = true;
    engine::Time::timeScale = 0.0f;
    if (links.showTutorialText) links.showTutorialText();
}
