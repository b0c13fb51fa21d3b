#include "game/replay/LastBallReplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/match/Ball.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// Where the replay camera watches from: high beside the pitch, square of the batsman, so the
// ball's flight, its bounce and where the bat sent it all show.
constexpr Vector3 kCameraAt{9.0f, 4.5f, -4.0f};
constexpr float kCameraDepth = 5.0f; // above every match camera
constexpr float kTailSeconds = 0.6f; // held on the ball's last place before the next showing
} // namespace

LastBallReplay& LastBallReplay::build(GameObject& parent, Ball& matchBall) {
    GameObject* holder = GameObject::Create("LastBallReplay", &parent);
    auto* replay = holder->AddComponent<LastBallReplay>();
    replay->ball = &matchBall;
    replay->rig = GameObject::Create("ReplayRig", holder);
    replay->replayBall = GameObject::Create("ReplayBall", replay->rig);
    auto material = std::make_shared<engine::Material>("replay/ball");
    material->color = engine::Color::rgb8(200, 30, 30);
    replay->replayBall->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::sphere(0.06f), material);
    replay->replayCamera = GameObject::Create("ReplayCamera", replay->rig);
    replay->replayCamera->transform().setPosition(kCameraAt);
    auto* cam = replay->replayCamera->AddComponent<engine::Camera>();
    cam->depth = kCameraDepth;
    cam->fieldOfView = 40.0f;
    replay->rig->SetActive(false);
    return *replay;
}

void LastBallReplay::Awake() {
    if (instance && instance != this) {
        GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    exposeMessage("replayLastBall", [this] { replayLastBall(); });
}

void LastBallReplay::OnDestroy() {
    if (instance != this) return;
    if (replaying()) finish();
    instance = nullptr;
}

void LastBallReplay::LateUpdate() {
    if (replaying())
        advance();
    else
        record();
}

// From the release until the ball has lain idle, hidden or at rest for a moment.
void LastBallReplay::record() {
    if (!ball) return;
    const bool thrown = ball->state == Ball::BallState::throww;
    if (thrown && !wasThrown_) {
        trace_.clear();
        recording_ = true;
        restingFor_ = 0.0f;
    }
    wasThrown_ = thrown;
    if (!recording_) return;
    const float dt = engine::Time::deltaTime;
    trace_.add(ball->transform().position(), dt);
    const bool settled = ball->state == Ball::BallState::idle || !ball->rb || ball->rb->isKinematic() ||
                         ball->rb->velocity().magnitude() < 0.05f;
    restingFor_ = settled ? restingFor_ + dt : 0.0f;
    if (restingFor_ >= settleSeconds) recording_ = false;
}

void LastBallReplay::replayLastBall() {
    if (replaying()) return;
    if (trace_.empty()) {
        engine::Log::get("replay")->info("replay last ball: no ball has been bowled yet");
        return;
    }
    // Play is frozen behind the panel already; the hold keeps it so whatever the panel does.
    engine::TimeScale::hold(engine::TimeHold::Replay, 0.0f);
    engine::Log::get("replay")->info("replaying the last ball: {:.1f} s of play", trace_.length());
    pass_ = 0;
    playhead_ = 0.0f;
    showPanels(false);
    setActive(rig, true);
    advance();
}

void LastBallReplay::advance() {
    const float rate = pass_ == 0 ? 1.0f : slowRate;
    playhead_ += engine::Time::unscaledDeltaTime * rate;
    const Vector3 at = trace_.at(playhead_);
    if (replayBall) replayBall->transform().setPosition(at);
    if (replayCamera) replayCamera->transform().LookAt(at);
    if (playhead_ < trace_.length() + kTailSeconds * rate) return;
    if (pass_ == 0) {
        pass_ = 1;
        playhead_ = 0.0f;
        return;
    }
    finish();
}

void LastBallReplay::finish() {
    pass_ = -1;
    setActive(rig, false);
    showPanels(true);
    engine::TimeScale::release(engine::TimeHold::Replay);
}

// The panel that asked stays the one shown: only its card and its shade step aside for the
// replay, so none of its showing or hiding work runs again.
void LastBallReplay::showPanels(bool on) {
    if (on) {
        for (GameObject* o : hiddenCards_) o->SetActive(true);
        for (engine::Graphic* g : hiddenShades_) g->setEnabled(true);
        hiddenCards_.clear();
        hiddenShades_.clear();
        return;
    }
    const MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    for (GameObject* panel : {mm->overPanel, mm->WinPanel, mm->LostPanel, mm->beatPanel}) {
        if (!panel || !panel->activeInHierarchy()) continue;
        if (auto* shade = panel->GetComponent<engine::Graphic>(); shade && shade->enabled()) {
            shade->setEnabled(false);
            hiddenShades_.push_back(shade);
        }
        for (int i = 0; i < panel->transform().childCount(); ++i) {
            GameObject& child = panel->transform().GetChild(i)->gameObject();
            if (!child.activeSelf()) continue;
            child.SetActive(false);
            hiddenCards_.push_back(&child);
        }
    }
}
