/*
 * Plays the warm-up through pointer input and ends the run when the tasks are done or no progress
 * is made. Each update deals first with a pending quit, then with a tap still to be released, then
 * with the progress watch, and only then plays. Steering looks for the goal and cones among the
 * current task's children, picks a ground point to run to and turns that direction into a thumb
 * position relative to the camera. The throw's tap uses the same finger number as the thumb, which
 * is lifted while the joystick is inactive.
 */
#include "game/autoplay/ActivityBot.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "game/activity/ActivityData.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/ActivityTags.h"
#include "game/activity/CandyCollector.h"
#include "game/activity/GamePlayManager.h"
#include "game/activity/Joystick.h"
#include "game/activity/MovingBarManager.h"
#include "game/core/GameConstants.h"

#include <cmath>
#include <iostream>
#include <string>

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr int kFinger = 0;
constexpr Vector2 kThumbRest{460, 380}; // lower left, where a right-handed player's thumb rests
constexpr double kResultSeconds = 1.0;
constexpr double kStuckSeconds = 120.0;
// A cone closer than this to the straight way is stepped round, this far to its side.
constexpr float kConeClearance = 1.0f, kConeSidestep = 1.3f;

// Unscaled time keeps the stuck limit and the final wait running when game time is slowed or
// paused.
double now() { return engine::Time::unscaledTime; }

Vector3 flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

// The task's goal, by what a player sees on it: its finish line or its ball.
GameObject* goalOf(GameObject& task) {
    for (engine::Transform* c : task.transform().children()) {
        GameObject& o = c->gameObject();
        if (!o.activeInHierarchy()) continue;
        if (o.CompareTag(ActivityTags::FinishLine) || o.CompareTag(ActivityTags::PickBall)) return &o;
    }
    return nullptr;
}

std::vector<Vector3> conesOf(GameObject& task) {
    std::vector<Vector3> out;
    for (engine::Transform* c : task.transform().children())
        if (c->gameObject().CompareTag(ActivityTags::Cones)) out.push_back(c->position());
    return out;
}
} // namespace

ActivityBot& ActivityBot::install(uint64_t seed) {
    // A second call returns the existing bot, and its seed is ignored.
    if (instance) return *instance;
    GameObject* obj = GameObject::Create("ActivityBot");
    GameObject::DontDestroyOnLoad(obj);
    auto* bot = obj->AddComponent<ActivityBot>();
    bot->rng_ = BotRandom(seed);
    return *bot;
}

void ActivityBot::Awake() {
    if (instance && instance != this) {
        GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    progressAt_ = now();
}

void ActivityBot::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here, and must not clear the pointer to
    // the bot that stays.
    if (instance == this) instance = nullptr;
}

Vector2 ActivityBot::thumbFor(Vector3 way, Vector3 heading, float reach) {
    Vector3 ahead = flat(heading);
    ahead = ahead.magnitude() > 1e-4f ? ahead.normalized() : Vector3::forward();
    // A quarter turn on the ground: looking along +z, right is +x. A way along +x with a reach of
    // 95 then gives the thumb offset (95, 0).
    const Vector3 right{ahead.z, 0.0f, -ahead.x};
    Vector3 w = flat(way);
    // With nowhere to go the offset is zero, which also avoids normalising a zero vector.
    if (w.magnitude() < 1e-4f) return {};
    w = w.normalized();
    return {Vector3::Dot(w, right) * reach, Vector3::Dot(w, ahead) * reach};
}

Vector3 ActivityBot::aimPoint(Vector3 from, Vector3 goal, const std::vector<Vector3>& cones) {
    const Vector3 way = flat(goal - from);
    const float length = way.magnitude();
    if (length < 1e-3f) return goal;
    const Vector3 along = way / length;
    const Vector3 side{along.z, 0.0f, -along.x};
    const Vector3* nearest = nullptr;
    float nearestAhead = length;
    for (const Vector3& c : cones) {
        const Vector3 to = flat(c - from);
        const float ahead = Vector3::Dot(to, along);
        const float across = Vector3::Dot(to, side);
        // A cone counts only if it lies ahead, nearer than the goal and close to the straight
        // line. Lowering nearestAhead at each hit leaves the first one on the way; later cones get
        // their turn as the aim is worked out anew each time.
        if (ahead > 0.0f && ahead < nearestAhead && std::fabs(across) < kConeClearance) {
            nearest = &c;
            nearestAhead = ahead;
        }
    }
    if (!nearest) return goal;
    // Pass on the side the cone leaves more room, a little beyond it.
    const float across = Vector3::Dot(flat(*nearest - from), side);
    // Running from (0, 0, 0) to (0, 0, 10) with a cone at (0.4, 0, 5), across is 0.4, so the way
    // round is on the other side and the aim is (-0.9, 0, 5.6).
    const float away = across >= 0.0f ? -1.0f : 1.0f;
    return *nearest + side * (away * kConeSidestep) + along * 0.6f;
}

void ActivityBot::lift() {
    // Does nothing when the thumb is already up, so callers may ask for it every frame without
    // sending stray releases.
    if (!thumbDown_) return;
    engine::Input::pointerUp(kFinger, kThumbRest);
    thumbDown_ = false;
}

void ActivityBot::steer(GamePlayManager& gp) {
    auto* stick = gp.joystick ? gp.joystick->GetComponent<Joystick>() : nullptr;
    GameObject* goal = gp.currentLevel ? goalOf(*gp.currentLevel) : nullptr;
    if (!stick || !goal || !gp.joystickPlayer || !gp.mainCamera) return lift();
    const Vector3 from = gp.joystickPlayer->transform().position();
    const Vector3 aim = aimPoint(from, goal->transform().position(), conesOf(*gp.currentLevel));
    const Vector2 thumb = thumbFor(aim - from, gp.mainCamera->transform().forward(), stick->radius * 0.95f);
    // Offsets are counted from the resting point, so the finger first goes down there and starts
    // to move on a later update.
    if (!thumbDown_) {
        engine::Input::pointerDown(kFinger, kThumbRest);
        thumbDown_ = true;
        return;
    }
    engine::Input::pointerMove(kFinger, {kThumbRest.x + thumb.x, kThumbRest.y + thumb.y});
}

void ActivityBot::throwAtTheBar(GamePlayManager& gp) {
    MovingBarManager* bar = gp.movingBarManager;
    if (!bar || !bar->movingPin || !bar->throwBalllButton || !bar->throwBalllButton->activeInHierarchy()) return;
    // One tap per task: the button may still be showing after the throw, and a second press must
    // not follow.
    if (tappedTask_ == ActivityManager::activityCount) return;
    // Drawn once and kept until the tap, so the bot waits for one fixed reading instead of chasing
    // a new one each frame.
    if (!tapAt_) tapAt_ = static_cast<float>(2.25 + 0.5 * rng_.uniform()); // inside the hard-throw zone
    bar->movingPin->transform().settlePose();
    const float reading = bar->movingPin->transform().localScale.x;
    if (std::fabs(reading - *tapAt_) > 0.07f) return;
    const Vector2 at = engine::RectTransform::frameOf(*bar->throwBalllButton).worldRect().center();
    auto* button = bar->throwBalllButton->GetComponent<engine::Button>();
    // Presses only if the button is what a touch at its centre would reach. Otherwise the target
    // reading is kept and a later frame tries again.
    if (!button || engine::UiInput::targetAt(at) != button) return;
    engine::Input::pointerDown(kFinger, at);
    tapPoint_ = at;
    tapUpNext_ = true;
    tappedTask_ = ActivityManager::activityCount;
    tapAt_.reset();
}

void ActivityBot::noteProgress() {
    if (ActivityManager::activityCount != lastTask_) {
        lastTask_ = ActivityManager::activityCount;
        progressAt_ = now();
        if (lastTask_ >= 0 && lastTask_ < ActivityManager::kTasks)
            std::cout << "activity " << lastTask_ + 1 << " started at " << std::round(engine::Time::time * 10.0) / 10.0
                      << " s" << std::endl;
    }
}

void ActivityBot::Update() {
    if (quitAt_) {
        if (now() >= *quitAt_) engine::Application::Quit();
        return;
    }
    // The release comes one update after the press, so the two are separate events, and returning
    // here keeps other pointer input out of that update.
    if (tapUpNext_) {
        engine::Input::pointerUp(kFinger, tapPoint_);
        tapUpNext_ = false;
        return;
    }
    // Without a manager no progress is noted, so time spent waiting for one counts towards the
    // stuck limit.
    if (GamePlayManager::instance) noteProgress();
    if (now() - progressAt_ > kStuckSeconds) {
        engine::Log::get("autoplay")
            ->error("the warm-up made no progress for {} s on task {}: ending the run", kStuckSeconds,
                    ActivityManager::activityCount + 1);
        quitAt_ = now();
        return;
    }
    GamePlayManager* gp = GamePlayManager::instance;
    // Lifts the thumb when there is no manager, so a press is not left held across a scene change.
    if (!gp) return lift();
    if (ActivityManager::activityCount >= ActivityManager::kTasks) {
        lift();
        const auto* sweets = gp->joystickPlayer ? gp->joystickPlayer->GetComponent<CandyCollector>() : nullptr;
        std::cout << "warm-up complete: coins " << GameConstants::getCoin() << ", sweets "
                  << (sweets ? sweets->Count : 0) << std::endl;
        quitAt_ = now() + kResultSeconds;
        return;
    }
    if (gp->joystick && gp->joystick->activeInHierarchy())
        steer(*gp);
    else
        lift();
    if (gp->otherPanel && gp->otherPanel->activeInHierarchy()) throwAtTheBar(*gp);
}
