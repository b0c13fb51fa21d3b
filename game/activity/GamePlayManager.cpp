/*
 * Serves the warm-up's tasks with banners, breaking stumps, pause and the ways out of a task.
 * Other behaviours reach it through the static instance, and the buttons through messages exposed
 * at waking. Time holds and the task counter are static state kept outside this object, so the
 * exits put them right before a scene loads. Banners and the reload after a miss run on delayed
 * invokes.
 */
#include "game/activity/GamePlayManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeScale.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/activity/ActivityManager.h"
#include "game/ads/AdController.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"

#include <exception>
#include <string>

namespace {
auto logger() { return engine::Log::get("activity"); }

constexpr const char* kScene = "Activity";

// A null banner is skipped; one without children is still shown, with no text set.
void setBanner(engine::GameObject* banner, const std::string& text) {
    if (!banner) return;
    banner->SetActive(true);
    if (banner->transform().childCount() == 0) return;
    if (auto* t = banner->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()) t->text = text;
}

void hideMediumRectangle() {
    if (AdController::instance) AdController::instance->hideNativeBannerAd();
}
} // namespace

// The first instance wins. A duplicate destroys its own object and returns before exposing any
// messages.
void GamePlayManager::Awake() {
    if (instance && instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    exposeMessage("Restart", [this] { Restart(); });
    exposeMessage("Home", [this] { Home(); });
    exposeMessage("PauseButton", [this] { PauseButton(); });
    exposeMessage("Resume", [this] { Resume(); });
}

void GamePlayManager::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the live instance.
    if (instance == this) instance = nullptr;
}

void GamePlayManager::WicketsBreak() {
    try {
        // Ends the throw's slow motion first, so time recovers even if the stumps turn out to be
        // incomplete.
        engine::TimeScale::release(engine::TimeHold::SlowMotion);
        if (wickets.size() < 5)
            throw std::runtime_error("the stumps have " + std::to_string(wickets.size()) + " bodies, not five");
        for (engine::Rigidbody* w : wickets) {
            if (!w) throw std::runtime_error("a stump has no body");
            // A kinematic body ignores forces, so all five are freed before the first push.
            w->setIsKinematic(false);
        }
        const engine::Vector3 forward = transform().forward(), right = transform().right(), up = transform().up();
        struct Push {
            engine::Vector3 force, torque;
        };
        // Entries match the order of `wickets`: three stumps pushed forward, right and left, then
        // two bails thrown upwards.
        const Push pushes[5] = {{forward * 50.0f, forward * 50.0f},
                                {right * 100.0f, right * 100.0f},
                                {right * -30.0f, forward * 30.0f},
                                {up * 100.0f, up * 200.0f},
                                {up * 100.0f, up * 200.0f}};
        for (size_t i = 0; i < 5; ++i) {
            wickets[i]->AddRelativeForce(pushes[i].force);
            wickets[i]->AddTorque(pushes[i].torque);
        }
    } catch (const std::exception& e) {
        logger()->error("breaking the stumps: {}", e.what());
    }
}

void GamePlayManager::CheerBG() {
    if (cheerText.size() < 2) {
        logger()->error("cheerText needs at least two entries (the last is never drawn); it has {}", cheerText.size());
        return;
    }
    // The upper bound is exclusive and already one short: three entries give index 0 or 1. Fewer
    // than two would leave nothing to draw from, hence the check above.
    const int i = engine::Random::Range(0, static_cast<int>(cheerText.size()) - 1);
    setBanner(cheerBG, cheerText[static_cast<size_t>(i)]);
    if (warnBG) warnBG->SetActive(false);
    // Restarts the hide timer. Without the cancel, a banner shown 1.5 seconds after another would
    // vanish after half a second instead of two.
    CancelInvoke(&GamePlayManager::hideBanners);
    Invoke(&GamePlayManager::hideBanners, bannerSeconds);
}

void GamePlayManager::WarnBG(const std::string& text) {
    setBanner(warnBG, text);
    if (cheerBG) cheerBG->SetActive(false);
    CancelInvoke(&GamePlayManager::hideBanners);
    Invoke(&GamePlayManager::hideBanners, bannerSeconds);
}

void GamePlayManager::hideBanners() {
    for (engine::GameObject* b : {cheerBG, warnBG})
        if (b) b->SetActive(false);
}

void GamePlayManager::SetActivityText(const std::string& text) {
    if (activityPanel) activityPanel->SetActive(true);
    if (activityText) activityText->text = text;
}

// Steps the static counter back one, so it survives the reload and the task comes up again: 2
// becomes 1, and -1, the value before the first task, is the floor. The pending invoke is what
// missed() reports during the 4 seconds.
void GamePlayManager::RestartGame() {
    if (ActivityManager::activityCount >= 0) --ActivityManager::activityCount;
    Invoke(&GamePlayManager::reloadScene, 4.0f);
}

void GamePlayManager::reloadScene() { engine::SceneManager::LoadScene(kScene); }

void GamePlayManager::Restart() {
    hideMediumRectangle();
    // Lifts the pause, since this button sits on the panel that holds time at zero.
    engine::TimeScale::resumePlay();
    ActivityManager::activityCount = -1;
    reloadScene();
}

void GamePlayManager::Home() {
    hideMediumRectangle();
    engine::TimeScale::resumePlay();
    // The menu manager may be absent; the scene change still goes ahead without it.
    if (MenuManger* mm = MenuManger::instancee) {
        mm->changeState(MenuManger::MenuState::LOADING);
        mm->mode = MenuManger::GAMEMODE::OFF;
        mm->higherMode = MenuManger::GAMEMODE::OFF;
    }
    // The counter outlives the scene, so it is reset here for the next warm-up to begin at the
    // first task.
    ActivityManager::activityCount = -1;
    engine::SceneManager::LoadScene("MainMenu");
}

// The pause panel stops play behind it and carries the medium rectangle while it is up.
void GamePlayManager::PauseButton() {
    if (pausePanel) pausePanel->SetActive(true);
    engine::TimeScale::hold(engine::TimeHold::Pause, 0.0f);
    if (AdController::instance) AdController::instance->showNativeBannerAd();
}

void GamePlayManager::Resume() {
    if (pausePanel) pausePanel->SetActive(false);
    // Names the pause hold only; a slow-motion hold from a throw is left for WicketsBreak to end.
    engine::TimeScale::release(engine::TimeHold::Pause);
    hideMediumRectangle();
}

void GamePlayManager::showResult() {
    for (engine::GameObject* o : {joystick, otherPanel})
        if (o) o->SetActive(false);
    if (startMatchButton) startMatchButton->SetActive(true);
    // Reads the balance once; coins gained while the card is up do not change the label here.
    if (coinsText) coinsText->text = std::to_string(GameConstants::getCoin());
}
