/*
 * Carries one delivery from release to result. getOffset or setBowlingStyle chooses it, throwBall
 * releases it with state throww, and firstBounce adds the kick off the pitch; newMove or
 * tutorialLesson turns it into a struck ball with state moving. Update watches for the stumps and
 * for a ball at rest, while the contact handlers deal with ground, net, fielders, shoulder and
 * boundary. gotHit says whether the bat met the ball, and groundHit separates a catch from a stop
 * and a six from a four. Endings that take time run as coroutines or Invoke calls.
 */
#include "game/match/Ball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/match/Bowler.h"
#include "game/match/CameraFollow.h"
#include "game/match/CameraLookAt.h"
#include "game/match/Fielder2.h"
#include "game/match/FieldingManager.h"
#include "game/match/GameManager.h"
#include "game/match/Keeper.h"
#include "game/match/Loft.h"
#include "game/match/MatchTags.h"
#include "game/match/Player.h"
#include "game/match/StrokeModel.h"
#include "game/match/SwipeManager.h"
#include "game/match/Umpire.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/LessonTable.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/TitorialManager.h"
#include "game/rules/NoBallRule.h"
#include "game/rules/RealisticPlay.h"
#include "game/rules/RealisticScoring.h"

using engine::GameObject;
using engine::Vector3;
using P = BallThrowPower;
using S = PlayerAnimState;
using C = BallHitCase;
using Tutorial = TitorialManager::TitiralState;

namespace {

GameManager* match() { return GameManager::instance; }

bool netPractice() { return MenuManger::instancee && MenuManger::instancee->mode == MenuManger::GAMEMODE::NETPRACTICE; }

bool isOut() { return match() && match()->isOut; }

Tutorial tutorial() { return static_cast<Tutorial>(GameManager::tutorialState()); }

void menuHud() {
    if (MenuManger::instancee) MenuManger::instancee->changeState(MenuManger::MenuState::HUD);
}

void hitValue(int value) {
    if (HudManager::instance) HudManager::instance->sethitValue(value);
}

void stopAllFielders() {
    if (FieldingManager::instance) FieldingManager::instance->stopallfielders();
}

void cut(CutManager::CutState s) {
    if (CutManager::instance) CutManager::instance->changeState(static_cast<int>(s));
}

void umpireSignal(Umpire::AnimState s) {
    if (match() && match()->UmpireScript) match()->UmpireScript->playAnimation(static_cast<int>(s));
}

// Null stands alike for no match, no camera and no such component, so one test at the call is
// enough.
template <class T>
T* onMainCamera() {
    GameObject* cam = match() ? match()->Camera : nullptr;
    return cam ? cam->GetComponent<T>() : nullptr;
}

void pickerAnimation(GameObject* picker, Fielder2::AnimState s) {
    if (Fielder2* f = picker ? picker->GetComponent<Fielder2>() : nullptr) f->playAnimation(static_cast<int>(s));
}

void showPickerBall(GameObject* picker) {
    if (Fielder2* f = picker ? picker->GetComponent<Fielder2>() : nullptr) setActive(f->fakeball, true);
}

} // namespace

// ---- Lifecycle

void Ball::Awake() {
    initialPosition = transform().position();
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody>();
}

void Ball::Start() {
    state = BallState::idle;
    Hide();
    groundHit = false;
}

GameObject* Ball::stumps() const {
    if (stamp) return stamp;
    return match() ? match()->stamp : nullptr;
}

// Keeps the velocity from before a contact. By the time OnCollisionEnter runs, velocity() already
// includes the pitch's rebound, and the bouncer needs the value from before it.
void Ball::FixedUpdate() { approachVelocity_ = velocity(); }

void Ball::Update() {
    // distance comes first because bowledTest reads it, as do newMove and fielding later. With no
    // stumps it keeps its last value.
    if (GameObject* s = stumps()) distance = Vector3::Distance(transform().position(), s->transform().position());
    bowledTest();
    gatherIfStopped();
}

// A ball that comes to rest where nothing else would end it: after a second at rest it is over.
// In a match only an unstruck delivery can (it died on the pitch, or was left alone wide of the
// keeper): the keeper walks up and takes it as if it had reached his gloves. The nets have no
// fielders and count no balls: any ball resting short of the net, struck or not, is a dot and the
// next delivery comes as if the net had stopped it.
void Ball::gatherIfStopped() {
    const bool inPlay = state == BallState::throww || state == BallState::moving;
    const bool endsHere = inPlay && (netPractice() || !gotHit) && !isOut();
    // A kinematic ball is held or hidden, not at rest. One frame above 0.3 starts the count again,
    // so a ball that is slow just at the top of a bounce is not gathered.
    if (!endsHere || !rb || rb->isKinematic() || velocity().magnitude() > 0.3f) {
        stillSeconds_ = 0.0f;
        return;
    }
    stillSeconds_ += engine::Time::deltaTime;
    if (stillSeconds_ < 1.0f) return;
    stillSeconds_ = 0.0f;
    if (netPractice()) return restInNets();
    if (GameManager* gm = match(); gm && gm->KeeperScript) gm->KeeperScript->take(*this);
}

void Ball::restInNets() {
    // Going idle keeps gatherIfStopped and both net contacts from scheduling a second resetfornet
    // during the wait.
    state = BallState::idle;
    gotHit = false;
    if (netcollider) netcollider->setEnabled(false);
    Invoke(&Ball::resetfornet, 1.0f);
}

// Passing the stumps unhit breaks them, except on the easy draws and during the lessons. The ball
// runs on in slow motion to the keeper, who hands over to the umpire.
void Ball::bowledTest() {
    GameManager* gm = match();
    if (!gm || gm->isOut) return;
    // The distance is measured straight to the stumps object, height included: 0.8 is inside the
    // band, 1.1 is not yet. onStumpsLine comes last, so it is asked just for an unstruck ball
    // already in the band.
    if (distance > 0.5f && distance < 1.1f && state == BallState::throww && !gotHit && rand != 2 && rand != 3 &&
        tutorial() == Tutorial::OFF && onStumpsLine()) {
        engine::TimeScale::hold(engine::TimeHold::SlowMotion, 0.2f);
        gm->playOut();
    }
}

bool Ball::onStumpsLine() const {
    if (!RealisticScoring::on()) return true;
    // Off a no-ball or a free hit nobody is bowled: the ball runs on to the keeper.
    if (const GameManager* gm = match(); gm && !NoBallRule::dismisses(NoBallRule::Dismissal::Bowled, gm->flow.spared()))
        return false;
    const GameObject* s = stumps();
    return s && RealisticPlay::wouldHitStumps(transform().position(), velocity(), s->transform().position(),
                                              RealisticNumbers::current());
}

// No rigidbody reads as zero speed, which is why gatherIfStopped tests rb itself: a ball without a
// body would otherwise count as resting.
Vector3 Ball::velocity() const { return rb ? rb->velocity() : Vector3::zero(); }

void Ball::setVelocity(const Vector3& v) {
    if (rb) rb->setVelocity(v);
}

// ---- Delivery

void Ball::apply(const DeliveryTable::Delivery& delivery) {
    powerState = delivery.type;
    offsetz = delivery.offsetz;
    offsety = delivery.offsety;
}

// Later rules override earlier ones: a random draw, then the bowler's choice under realistic
// scoring, then the lesson's fixed draw, and last the easy-ball allowance. The upper bound of
// Range is left out, so a range of 6 draws 0 to 5.
void Ball::getOffset() {
    const int range = DeliveryTable::drawRange(match() ? match()->overno : 0);
    int d = engine::Random::Range(0, range);
    if (RealisticScoring::on() && !GameManager::bowlingMode())
        d = RealisticPlay::bowlerDraw(d, range, RealisticNumbers::current());
    if (const Lesson* lesson = LessonTable::find(tutorial())) d = lesson->draw;
    // With "TutorialManager" on, the first balls since the game started are easy ones. The batting
    // modes draw twice per ball, so the allowance is counted in half-balls.
    if (GameConstants::ballCounter < 2 * GameConstants::ballCounter_Jason && GameConstants::getTutorialManager() == 1) {
        // Were ballCounter_Jason 3, the counter would pass the test at 0 to 5, giving six draws of
        // 2, which is three balls where each ball draws twice.
        d = 2;
        ++GameConstants::ballCounter;
    }
    // The entry is dereferenced at once, so any draw that reaches this point, a lesson's included,
    // must exist in DeliveryTable.
    apply(*DeliveryTable::forDraw(d));
    // Kept for bowledTest, which spares draws 2 and 3.
    rand = d;
    // A loft is armed for one delivery only.
    if (MenuManger::instancee && MenuManger::instancee->loftButton)
        if (Loft* loft = MenuManger::instancee->loftButton->GetComponent<Loft>()) {
            loft->ResetLoftValuees();
            loft->CheckLoftAvailable();
        }
}

void Ball::setBowlingStyle(float target) {
    apply(DeliveryTable::forSlider(target));
    if (HudManager::instance) setActive(HudManager::instance->bowlingSlider, false);
}

// offsety steers x, not y, and offsetz adds to the run along z. A full toss scales its offsets by
// 100 where the others use 1000. With timefactor 0.1, offsety 0.045 and offsetz 0, the full toss
// leaves at (0.1, 1.45, -10) and another ball at (1, 8, -90).
Vector3 Ball::releaseVelocity() const {
    const float tf = timefactor;
    if (powerState == P::FULLTOSS)
        return {(offsety - 0.035f) * 100.0f * tf, 14.5f * tf, (-1.0f - offsetz) * 100.0f * tf};
    return {(offsety - 0.035f) * 1000.0f * tf, 80.0f * tf, (-0.9f - offsetz) * 1000.0f * tf};
}

void Ball::throwBall() {
    // Lets the next ground contact count as the first again; without this firstBounce would not
    // run for this delivery. Later bounces get no kick.
    firstTip = false;
    judgedEnded_ = false;
    if (trail) trail->setEnabled(true);
    groundHit = false;
    transform().setPosition(initialPosition);
    setVelocity(releaseVelocity());
    state = BallState::throww;

    const bool net = netPractice();
    // A net ending switches this collider off, so each net delivery has to switch it on again.
    if (netcollider) netcollider->setEnabled(net);
    if (SoundManager* sound = SoundManager::instance)
        sound->playsound(sound->effect, net ? sound->throwEffect2 : sound->throwingeffect, 1.0f);
    if (auto* follow = onMainCamera<CameraFollow>()) follow->setEnabled(false);
}

// Changes the velocity by delivery type. With the ball running towards negative z, a negative z
// term speeds it up and a positive one holds it back.
void Ball::firstBounce() {
    Vector3 v = velocity();
    switch (powerState) {
    case P::BOUNCER: {
        // The bouncer's kick goes on the velocity it came down with: added to what the pitch
        // has already returned it would climb over the batsman's head, out of every fielder's
        // and the keeper's reach, and the ball would never end.
        const Vector3 in = approachVelocity_;
        // Coming down at (0.5, -6, -30) with offsetz 0.1, the ball leaves at (0.5, 7, -43.4).
        v = {in.x, in.y + 13.0f, in.z + 16.0f * offsetz - 15.0f};
        break;
    }
    // Leg spin and off spin turn to opposite sides in x. With BallHightTemp 1 and offsetz 0.5, a
    // leg spinner at (0, 4, -20) becomes (1.5, 5, -21).
    case P::LEGSPIN: v = {v.x + 1.5f, v.y + static_cast<float>(BallHightTemp), v.z - 2.0f * offsetz}; break;
    case P::OFFSPIN: v = {v.x - 1.2f, v.y, v.z - 3.0f * offsetz}; break;
    case P::FLIPPER: v = {v.x - 0.2f, v.y - 1.0f, v.z + 16.0f * offsetz}; break;
    case P::WIDE: v = {v.x + 1.5f, v.y + 1.0f, v.z - 5.0f * offsetz}; break;
    default: v.z -= 2.0f * offsetz; break;
    }
    setVelocity(v);
}

void Ball::stopTime() {
    // Called 0.2 seconds after the bounce, by which time the ball may have been struck or the
    // lessons finished; freezing then would stop play with nothing to swipe at.
    if (tutorial() == Tutorial::DONE || state != BallState::throww) return;
    if (SwipeManager* swipe = swipeManager ? swipeManager : (match() ? match()->swipeManager : nullptr))
        swipe->canSwipe = true;
    engine::TimeScale::hold(engine::TimeHold::TutorialFreeze, 0.0f);
    if (HudManager* hud = HudManager::instance) {
        setActive(hud->titorialText, true);
        setActive(hud->titorialTextBG, true);
    }
    if (TitorialManager::instance) TitorialManager::instance->setText();
}

// ---- Showing

void Ball::showFigure(GameObject* figure, bool on) {
    if (!figure) return;
    figure->SetActive(on);
    // The first child carries the mesh and has its own active flag, so both are switched together.
    if (engine::Transform* mesh = figure->transform().GetChild(0)) mesh->gameObject().SetActive(on);
}

void Ball::showOwnMesh(bool on) {
    if (auto* mesh = gameObject().GetComponent<engine::MeshRenderer>()) mesh->setEnabled(on);
    if (auto* shadow = gameObject().GetComponent<engine::BlobShadow>()) shadow->setEnabled(on);
}

// Hide, show and showKeeperBall each leave one of three on view: fakeball, the ball's own mesh or
// keepball. The two that turn the own mesh off also make the body kinematic, so physics does not
// move a ball nobody sees.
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
    setVelocity(Vector3::zero());
    transform().setPosition(initialPosition);
    state = BallState::idle;
}

// ---- The bat

void Ball::sixAndCheer(float volume) {
    SoundManager* sound = SoundManager::instance;
    if (!sound) return;
    sound->playsound(sound->effect2, sound->sixeffect3, volume);
    // An empty list has no element for the random index to pick.
    if (!sound->cheerSound.empty())
        sound->playsound(
            sound->effect3,
            sound
                ->cheerSound[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sound->cheerSound.size())))],
            1.0f);
}

void Ball::playHitSound() {
    if (SoundManager* sound = SoundManager::instance) sound->playsound(sound->effect, sound->hiteffect, 1.0f);
}

ShotInput Ball::shotInput(float r) const {
    return {distance, offsetforce, offsetforceHeight, timefactor, r, match() && match()->isLoftReady};
}

// A lesson's stroke always connects, with a fixed shot, and moves the lesson on.
bool Ball::tutorialLesson(PlayerAnimState stroke, float r) {
    const Lesson* l = LessonTable::find(tutorial());
    // A stroke other than the lesson's returns false, and newMove then judges it like any other.
    if (!l || l->stroke != stroke) return false;
    state = BallState::moving;
    gotHit = true;
    // Force and height must be set before shotInput, which copies them into the shot's input.
    offsetforce = l->force;
    offsetforceHeight = l->height;
    setVelocity(l->shot.evaluate(shotInput(r)));
    playHitSound();
    Invoke(&Ball::shift, 0.5f);
    if (TitorialManager::instance) TitorialManager::instance->state = l->next;
    // After the last lesson the taught force and height give way to -1 and 0, so they do not carry
    // over into later strokes.
    if (l->next == Tutorial::DONE) {
        offsetforce = -1.0f;
        offsetforceHeight = 0.0f;
    }
    return true;
}

// Tries the lesson first, then the timing, then asks StrokeModel for the shot. A stroke can be in
// time and still not connect: with shot.hit false the velocity is left alone and gotHit stays as
// it was.
void Ball::newMove(int current) {
    const float r = engine::Random::Range(-1.8f, 1.8f);
    const S stroke = static_cast<S>(current);
    groundHit = false;
    if (!hitEnable) hitValue(hitUntimed);

    if (tutorialLesson(stroke, r)) {
        groundHit = false;
        return;
    }

    // Difficulty widens the window: at 2 it is 17.5, so a stroke at distance 17.4 can connect and
    // one at 17.5 misses. Asking for throww also turns away a second stroke at the same delivery.
    const float window = static_cast<float>(GameConstants::getDifficulty()) + 15.5f;
    if (!(distance < window) || state != BallState::throww || casee == C::WORSE) {
        hitValue(hitMissed);
        groundHit = false;
        return;
    }

    state = BallState::moving;
    hitValue(hitMet);
    const Shot shot = StrokeModel::shotFor(stroke, casee, shotInput(r));
    const bool net = netPractice();
    if (shot.hit) {
        gotHit = true;
        if (shot.velocity) setVelocity(*shot.velocity);
        // Works on the velocity the shot has just set, so it must follow that line.
        if (!net && match() && RealisticScoring::on()) setVelocity(RealisticPlay::struck(*match(), *this, velocity()));
        if (casee == C::BEST && shot.cheer > 0.0f && (shot.cheerInNets || !net)) sixAndCheer(shot.cheer);
        // Forgets ground contact from the first quarter second, which would otherwise turn a catch
        // into a stop or a six into a four.
        if (shot.resetGround) Invoke(&Ball::ResetGroundBool, 0.25f);
        if (shot.shift) Invoke(&Ball::shift, 0.5f);
    }

    HudManager* hud = HudManager::instance;
    if (gotHit) {
        if (hud) setActive(hud->fullHud, false);
        playHitSound();
        // Until the fielding state is ON, OnCollisionEnter does not count a fielder's contact as
        // fielding.
        if (!net && FieldingManager::instance)
            FieldingManager::instance->changestate(static_cast<int>(FieldingManager::ControlllerState::ON));
    } else if (hud) {
        setActive(hud->fullHud, true);
        if (!net) setActive(hud->justbuttonHud, true);
    }
    groundHit = false;
}

void Ball::shift() {
    GameObject* cam = match() ? match()->Camera : nullptr;
    if (!cam) return;
    auto* follow = cam->GetComponent<CameraFollow>();
    if (netPractice()) {
        if (follow) follow->setEnabled(false);
        return;
    }
    // shift is invoked half a second after the stroke; if a new delivery is already on its way,
    // the camera is left alone.
    if (state == BallState::throww) return;
    if (follow) follow->setEnabled(false);
    if (auto* look = cam->GetComponent<CameraLookAt>()) look->setEnabled(true);
}

void Ball::ResetGroundBool() { groundHit = false; }

// ---- Contacts

void Ball::OnCollisionEnter(engine::Collision& collision) {
    if (!collision.collider) return;
    GameObject& other = collision.collider->gameObject();

    if (!firstTip && other.CompareTag(MatchTags::Ground)) {
        firstTip = true;
        const Tutorial t = tutorial();
        if (t != Tutorial::OFF && t != Tutorial::DONE && state == BallState::throww) Invoke(&Ball::stopTime, 0.2f);
        firstBounce();
    }
    if (other.CompareTag(MatchTags::Net)) {
        // The state goes idle here, so touching the net again slows the ball but does not schedule
        // another delivery.
        if (!isOut() && state != BallState::idle && state != BallState::NET) {
            gotHit = false;
            if (netcollider) netcollider->setEnabled(false);
            state = BallState::idle;
            Invoke(&Ball::resetfornet, 2.0f);
        }
        setVelocity(velocity() / netDampingvalue);
    }
    if (other.name == MatchNames::Shoulder) hitShoulder();
    if (other.name == MatchNames::AdFence) setVelocity(velocity() / 5.0f);
    if (other.CompareTag(MatchTags::Fielder) && state == BallState::moving && FieldingManager::instance &&
        FieldingManager::instance->fieldingState == FieldingManager::ControlllerState::ON && rb && !rb->isKinematic()) {
        // Held at once, because fielding waits before it ends the ball: a second fielder's contact
        // then fails the kinematic test.
        rb->setIsKinematic(true);
        setVelocity(Vector3::zero());
        collision.collider->setEnabled(false);
        StartCoroutine(fielding(&other));
        stopAllFielders();
    }
    if (other.CompareTag(MatchTags::SlowDown)) setVelocity(velocity() / 5.0f);
}

// The batsman's shoulder is a trigger: only the bouncer is stopped by him; every other ball goes
// on as if the body were not there, so no missed delivery comes to rest against him.
void Ball::hitShoulder() {
    // Reached from both the collision and the trigger handler; leaving throww at the first call
    // makes a second one return here.
    if (powerState != P::BOUNCER || state != BallState::throww) return;
    state = BallState::moving;
    if (GameManager* gm = match()) {
        if (gm->BatScript) gm->BatScript->playAnimation(static_cast<int>(S::gotHit));
        gm->flow.ended(BallOutcome::DeadBall);
        gm->addBall();
    }
    const Vector3 v = velocity();
    // The upward speed is dropped: with offsetz 0.1, (1, 5, -20) becomes (1, 0, -21.6). gotHit
    // stays false, so gatherIfStopped can still pass the ball to the keeper.
    setVelocity({v.x, 0.0f, v.z - 16.0f * offsetz});
}

void Ball::OnTriggerEnter(engine::Collider& other) {
    GameObject& o = other.gameObject();
    if (o.name == MatchNames::Shoulder) hitShoulder();
    if (o.name == MatchNames::AutoBall && GameManager::bowlingMode()) {
        doPlayerMovement();
        if (match()) setActive(match()->autoballer, false);
    }
    if (o.CompareTag(MatchTags::Net)) {
        if (netcollider) netcollider->setEnabled(false);
        // Unlike the solid net, the trigger ends just an unstruck ball; a struck one is slowed and
        // flies on.
        if (!isOut() && !gotHit && state != BallState::idle && state != BallState::NET) {
            state = BallState::idle;
            gotHit = false;
            Invoke(&Ball::resetfornet, 1.0f);
        }
        setVelocity(velocity() / netDampingvalue);
    }
}

// gotHit is cleared before doboundary starts, so leaving the boundary volume twice scores once. An
// unstruck ball leaving it scores nothing here.
void Ball::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(MatchTags::Boundary) || !gotHit) return;
    stopAllFielders();
    state = BallState::idle;
    gotHit = false;
    StartCoroutine(doboundary());
}

// ---- How the delivery ends

engine::Routine Ball::doboundary() {
    // Landing inside the rope first makes it a four.
    const bool grounded = groundHit;
    setVelocity(velocity() / 1.5f);
    // grounded was read before this wait because groundHit may change while it lasts.
    co_await engine::WaitForSeconds(2.0f);
    state = BallState::idle;
    gotHit = false;
    GameManager* gm = match();
    // A fate already decided wins over the rope: endAsJudged ends the ball, and neither the four
    // nor the six below is counted.
    if (gm && gm->flow.fate()) {
        endAsJudged(nullptr);
        co_return;
    }
    if (gm) setActive(gm->UmpireCam, true);
    SoundManager* sound = SoundManager::instance;
    if (grounded) {
        if (MenuManger::instancee) ++MenuManger::instancee->mfour;
        if (gm) gm->flow.ended(BallOutcome::Four);
        if (sound) sound->playsound(sound->effect2, sound->fourSound, 1.0f);
        umpireSignal(Umpire::AnimState::four);
    } else {
        if (MenuManger::instancee) ++MenuManger::instancee->msix;
        if (sound) sound->playsound(sound->effect2, sound->sixSound, 1.0f);
        if (gm) gm->flow.ended(BallOutcome::Six);
        umpireSignal(Umpire::AnimState::six);
    }
    groundHit = false;
}

// Clearing gotHit matters beyond the pick-up: OnTriggerExit ignores a ball without it, so a
// fielded ball cannot become a boundary.
void Ball::pickUp() {
    stopAllFielders();
    if (rb) rb->setIsKinematic(true);
    setVelocity(Vector3::zero());
    gotHit = false;
    menuHud();
    if (match()) setActive(match()->bowlercam, false);
}

// Ends a struck ball at a fielder in one of three ways: as a fate decided earlier, as a catch when
// groundHit is false, or as a stop followed by a cut scene.
engine::Routine Ball::fielding(GameObject* picker) {
    if (match() && match()->flow.fate()) {
        endAsJudged(picker);
        co_return;
    }
    if (!groundHit) {
        // Taken on the full: caught.
        pickUp();
        Hide();
        showPickerBall(picker);
        co_await engine::WaitForSeconds(0.62f);
        pickerAnimation(picker, Fielder2::AnimState::idle);
        if (match()) match()->simpleout();
        co_return;
    }
    // Stopped close to the pitch the batsmen stay put; anywhere else they run two.
    const bool nearPitch = distance > 1.7f && distance < 20.0f && velocity().magnitude() < 15.0f && gotHit;
    // doboundary turns UmpireCam on for its signal; a ball stopped away from the pitch is then
    // left alone.
    if (!nearPitch && match() && match()->UmpireCam && match()->UmpireCam->activeSelf()) co_return;
    // nearPitch is worked out before this call because pickUp clears gotHit, which it depends on.
    pickUp();
    co_await engine::WaitForSeconds(0.2f);
    pickerAnimation(picker, Fielder2::AnimState::pick);
    co_await engine::WaitForSeconds(0.5f);
    Hide();
    showPickerBall(picker);
    co_await engine::WaitForSeconds(0.62f);
    pickerAnimation(picker, Fielder2::AnimState::idle);
    if (nearPitch) {
        cut(engine::Random::Range(0, 2) == 0 ? CutManager::CutState::HANDSHAKE : CutManager::CutState::PLAYERSWEAT);
    } else {
        cut(CutManager::CutState::RUNNER);
        setVelocity(Vector3::zero());
    }
}

// Brings the next net delivery. The places that schedule it set the state to idle first, so one
// ball asks for it once.
void Ball::resetfornet() {
    if (GameManager* gm = match()) {
        gm->readyBowler();
        if (gm->BowlerScript) gm->BowlerScript->DoThrow();
    }
    menuHud();
}

// Chooses the batsman's stroke when the ball reaches the AutoBall trigger in bowling mode. The
// delivery type picks a row and a random draw picks the stroke in it.
void Ball::doPlayerMovement() {
    if (gotHit) return;
    static constexpr S yorker[] = {S::cut, S::helicoptor, S::straight, S::uper};
    static constexpr S bouncer[] = {S::cut, S::uper, S::straight, S::flick};
    static constexpr S legspin[] = {S::cut, S::pull, S::sweep, S::straight};
    static constexpr S offspin[] = {S::hock, S::drive, S::cut, S::flick};
    static constexpr S flipper[] = {S::cut, S::helicoptor, S::sweep, S::hock};
    static constexpr S wide[] = {S::leave, S::leave, S::leave, S::leave};
    static constexpr S plain[] = {S::straight, S::hock, S::pull, S::cut};
    const S* row = plain;
    switch (powerState) {
    case P::YORKER:
    case P::FULLTOSS: row = yorker; break;
    case P::BOUNCER: row = bouncer; break;
    case P::LEGSPIN: row = legspin; break;
    case P::OFFSPIN: row = offspin; break;
    case P::FLIPPER: row = flipper; break;
    case P::WIDE: row = wide; break;
    default: break;
    }
    // Each row needs four entries to match this draw of 0 to 3. Naming a stroke twice in a row
    // doubles its chance, and the wide row names leave four times, so a wide is left whatever is
    // drawn.
    const S stroke = row[engine::Random::Range(0, 4)];
    if (match()) match()->playBatsMan(static_cast<int>(stroke));
}
