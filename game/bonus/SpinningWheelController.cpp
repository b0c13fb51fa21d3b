/*
 * Runs the wheel frame by frame. Spin draws the prize first and sets up a turn towards the
 * matching angle; Update moves the wheel along it and calls DistributeReward when the time is up,
 * so the animation never decides the result. The wait rests on oldTime and nextTime, which
 * dayCheck derives from the stored "PlayTime", and on newTime, which Update refreshes from the
 * clock. Update then settles each frame whether a spin is open and leaves the answer in
 * freeAvailable, which Spin obeys.
 */
#include "game/bonus/SpinningWheelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdConstants.h"
#include "game/ads/AdController.h"
#include "game/bonus/RimLights.h"
#include "game/bonus/WheelPrizes.h"
#include "game/core/GameConstantsSpin.h"
#include "game/core/MenuManger.h"
#include "game/core/WallClock.h"

#include <cmath>
#include <cstdio>

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
// The wait in seconds, 20 * 60 = 1200, to match the time_t differences it is compared with.
constexpr std::time_t kWait = SpinningWheelController::WAITINGTIME * 60;
// Long past, so a player with no stored time finds the wait already over.
constexpr const char* kDefaultPlayTime = "01/01/2000 00:00:00";

auto& log() {
    static auto logger = engine::Log::get("bonus");
    return logger;
}

// Both overloads skip null, so a layout may leave a widget out.
void setActive(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void setActive(engine::Button* b, bool on) {
    if (b) b->gameObject().SetActive(on);
}

// The result indexes rewardImages, so the order here must match the order of that list; -1 means
// the type has no picture.
int pictureOf(const std::string& rewardType) {
    if (rewardType == "Coins") return 0;
    if (rewardType == "Keys") return 1;
    if (rewardType == "Plane") return 2;
    if (rewardType == "HoverBoard") return 3;
    return -1;
}
} // namespace

// newTime must be read here, before the first Update, because ResetTimer counts back from it.
void SpinningWheelController::Start() {
    instance = this;
    setActive(adLable, true);
    setActive(RemainingSpins, watchAdbtn && !watchAdbtn->gameObject().activeSelf());
    setActive(dialogueBox, false);
    newTime = WallClock::current().now();
    dayCheck();
    if (PlayerPrefs::GetInt("FirstSpin", 0) == 0) {
        setActive(spinBtn, true);
        Invoke(&SpinningWheelController::grantFirstSpin, 0.2f);
    }
    // Holds only until Update, which shows the button again on a frame that is not locked.
    if (GameConstantsSpin::GetSpinners() <= 0) setActive(spinBtn, false);
}

// Clears the pointer only if it is still this wheel, so a newer wheel that has registered itself
// stays reachable.
void SpinningWheelController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SpinningWheelController::grantFirstSpin() {
    PlayerPrefs::SetInt("FirstSpin", 1);
    PlayerPrefs::Save();
    ResetTimer();
}

// Backdates the last spin by a full wait: at 12:30:00 it stores 12:10:00. That alone fails the
// first test of the lock in Update, so the wheel opens although nextTime is not recomputed here.
void SpinningWheelController::ResetTimer() {
    oldTime = newTime - kWait;
    PlayerPrefs::SetString("PlayTime", WallClock::format(oldTime));
    GameConstantsSpin::SetSpriner(1);
    setActive(spinBtn, true);
}

void SpinningWheelController::dayCheck() {
    GameConstantsSpin::Set_LastSpin_Time();
    const std::time_t now = WallClock::current().now();
    stringTime = PlayerPrefs::GetString("PlayTime", kDefaultPlayTime);
    std::optional<std::time_t> last = WallClock::parse(stringTime);
    if (!last) {
        log()->error("the wheel's stored spin time \"PlayTime\" = '{}' is not a time; the wait starts again",
                     stringTime);
    } else if (*last > now) {
        // A clock set back must not shorten the wait: it starts again from the clock's time.
        log()->warn("the wheel's stored spin time '{}' is ahead of the clock; the wait starts again", stringTime);
        // Dropping the value sends both bad cases, unreadable and ahead of the clock, through the
        // one restart below.
        last.reset();
    }
    if (!last) {
        stringTime = WallClock::format(now);
        PlayerPrefs::SetString("PlayTime", stringTime);
        last = now;
    }
    // A last spin at 12:00:00 gives 12:20:00. The time is read back from its text, with the plain
    // sum as fallback, so nextTime is set either way.
    stringNextTime = WallClock::format(*last + kWait);
    nextTime = WallClock::parse(stringNextTime).value_or(*last + kWait);
    oldTime = *last;
}

void SpinningWheelController::Update() {
    if (turning_) {
        // Unscaled time keeps the wheel turning at its own pace whatever the game's time scale is.
        turnClock_ += engine::Time::unscaledDeltaTime;
        const float t = std::min(turnClock_ / turnSeconds_, 1.0f);
        // Fast at first, slow at the end: at half the time, t = 0.5, eased is sqrt(0.75), so about
        // 87% of the way is done.
        const float eased = std::sqrt(1.0f - (1.0f - t) * (1.0f - t)); // circular ease-out
        turnAngle_ = turnFrom_ + (turnTo_ - turnFrom_) * eased;
        if (spinningWheel) spinningWheel->transform().setLocalEulerAngles({0.0f, 0.0f, turnAngle_});
        if (t >= 1.0f) {
            // Cleared before paying, so the next frame cannot pay the same prize again.
            turning_ = false;
            DistributeReward();
        }
    }

    const int32_t stored = GameConstantsSpin::GetSpinners();
    if (stored > 0) {
        if (RemaininSpins) RemaininSpins->text = std::to_string(stored);
        freeAvailable = true;
    } else if (RemaininSpins) {
        // With nothing stored, the label shows the flag as it stood before this frame's lock test.
        RemaininSpins->text = freeAvailable ? "1" : "0";
    }
    newTime = WallClock::current().now();
    // All three must hold, so a stored spin opens the wheel during the wait. With a last spin at
    // 12:00:00 and none stored, 12:05:00 is locked (300 < 1200) and 12:20:00 is not.
    const bool locked = newTime - oldTime < kWait && newTime < nextTime && stored <= 0;
    showTimer(locked);
    if (locked) {
        freeAvailable = false;
        return;
    }
    if (spinBtn) {
        if (auto* image = spinBtn->gameObject().GetComponent<engine::Image>()) image->color = engine::Color::white();
        if (spinBtn->transform().childCount() > 0) spinBtn->transform().GetChild(0)->gameObject().SetActive(false);
    }
    freeAvailable = true;
    setActive(watchAdbtn, false);
    setActive(spinBtn, true);
    setActive(RemainingSpins, true);
}

void SpinningWheelController::showTimer(bool locked) {
    if (!timerText) return;
    if (!locked) {
        timerText->text.clear();
        return;
    }
    // Positive whenever locked, since the lock requires newTime < nextTime; 900 seconds left reads
    // "15:00".
    const long left = static_cast<long>(nextTime - newTime);
    char text[48];
    std::snprintf(text, sizeof text, "Next free spin in %02ld:%02ld", left / 60, left % 60);
    timerText->text = text;
}

void SpinningWheelController::Spin() {
    if (GameConstantsSpin::GetSpinners() > 0) GameConstantsSpin::SetSpriner(-1);
    if (Bulbanimation) Bulbanimation->Play();
    if (!freeAvailable) return;
    // The prize is paid only when the turn ends, and BackBtn destroys the wheel, so leaving is
    // barred until DistributeReward.
    if (backBtn) backBtn->interactable = false;
    setActive(watchAdbtn, false);
    setActive(RemainingSpins, true);
    if (spinBtn) spinBtn->interactable = false;

    const int seconds = engine::Random::Range(5, 10);
    const int turns = engine::Random::Range(10, 15);
    const int angle = DecideReward();
    turnFrom_ = spinningWheel ? spinningWheel->transform().localEulerAngles().z : 0.0f;
    // An absolute angle, so where the wheel stood before does not affect the prize. With 12 turns
    // and a stop angle of 80 the target is 4320 + 55 = 4375; 55 lies within 30 degrees of 60,
    // which is sector 1.
    turnTo_ = static_cast<float>(turns * 360 + angle - 25);
    turnSeconds_ = static_cast<float>(seconds);
    turnClock_ = 0.0f;
    turnAngle_ = turnFrom_;
    turning_ = true;
    log()->info("wheel turns {} times for {} s to {} degrees: {}", turns, seconds, angle, RewardName);

    // The time must be stored before dayCheck, which reads it back to move oldTime and nextTime.
    // The wait therefore runs from the start of the turn, not from the prize.
    PlayerPrefs::SetString("PlayTime", WallClock::format(newTime));
    dayCheck();
}

// The stop angle comes from the same row as the prize, which keeps the picture and the payment in
// step.
int SpinningWheelController::DecideReward() {
    const WheelPrize& prize = WheelPrizes::forDraw(engine::Random::Range(0, 100));
    rewardType = prize.rewardType;
    reward = prize.reward;
    RewardName = prize.RewardName;
    return engine::Random::Range(prize.angleFrom, prize.angleTo);
}

// Runs inside Update, which carries on afterwards: if another spin is open, the same frame shows
// the spin button and hides the video button again.
void SpinningWheelController::DistributeReward() {
    if (Bulbanimation) Bulbanimation->ResetAndStop();
    if (backBtn) backBtn->interactable = true;
    setActive(watchAdbtn, true);
    setActive(spinBtn, false);
    setActive(RemainingSpins, false);
    if (spinBtn) spinBtn->interactable = true;
    setActive(dialogueBox, true);
    const int picture = pictureOf(rewardType);
    // A type without a picture leaves the previous image and text in place.
    if (picture >= 0 && picture < static_cast<int>(rewardImages.size())) {
        if (rewardImage) rewardImage->sprite = rewardImages[static_cast<size_t>(picture)];
        if (rewardText) rewardText->text = RewardName;
    }
    WheelPrizes::credit(rewardType, reward);
}

void SpinningWheelController::WatchVideoAdsClicked() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    // ChangeState takes no arguments, so the kind of reward and the ad state have to be set before
    // it is called.
    mm->REWARDSTATE = MenuManger::REWARD::FREESPIN;
    AdConstants::currentState = AdConstants::States::OnRewarded;
    if (AdController* ads = AdController::instance) ads->ChangeState();
}

void SpinningWheelController::CloseDialogueBox() { setActive(dialogueBox, false); }

void SpinningWheelController::BackBtn() {
    GameObject::Destroy(&gameObject());
    // The balance on the menu behind may have grown.
    if (MenuManger* mm = MenuManger::instancee; mm && mm->state == MenuManger::MenuState::MAINMENU)
        mm->changeState(MenuManger::MenuState::MAINMENU);
}
