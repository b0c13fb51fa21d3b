#pragma once
#include "engine/core/Behaviour.h"
#include "engine/image/Texture.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine
class RimLights;

// The prize wheel: one free spin every 20 minutes of the device's clock, plus spins stored in
// "U_FreeSpins" (the first-run spin, spins bought with a video). A spin turns the wheel for
// five to nine seconds on an easing-out curve to the prize drawn, then shows the prize and pays
// it. The wheel exists while open; its cooldown lives in "PlayTime", so it survives restarts.
class SpinningWheelController : public engine::Behaviour {
public:
    engine::GameObject* spinningWheel = nullptr; // turns about its z axis
    engine::Button* spinBtn = nullptr; // child 0 is the lock overlay
    engine::GameObject* dialogueBox = nullptr;
    std::vector<std::shared_ptr<engine::Texture>> rewardImages; // coins, keys, plane, hover-board
    engine::Image* rewardImage = nullptr;
    engine::Text* rewardText = nullptr;
    RimLights* Bulbanimation = nullptr;
    engine::Button *backBtn = nullptr, *watchAdbtn = nullptr;
    std::time_t nextTime = 0, oldTime = 0, newTime = 0;
    std::string stringTime, stringNextTime;
    std::string rewardType;
    int32_t reward = 0;
    engine::GameObject* adLable = nullptr;
    engine::Text* RemaininSpins = nullptr;
    engine::GameObject* RemainingSpins = nullptr;
    std::string RewardName;
    engine::Text* timerText = nullptr; // the wait for the next free spin, while locked

    static constexpr int WAITINGTIME = 20; // minutes
    static inline bool freeAvailable = false;
    static inline SpinningWheelController* instance = nullptr;

    // Lifecycle
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Buttons
    void Spin();
    void WatchVideoAdsClicked();
    void CloseDialogueBox();
    void BackBtn();

    // A spin was earned (the get-a-spin video was watched): the wheel is ready at once.
    void ResetTimer();
    // Reads "PlayTime" into oldTime and nextTime; a time that cannot be read, or one ahead of
    // the clock, starts the wait again from now.
    void dayCheck();
    // Picks the prize (rewardType, reward, RewardName) and returns the wheel's stop angle.
    int DecideReward();
    // The end of the turn: the prize is shown and paid.
    void DistributeReward();
    bool turning() const { return turning_; }
    // The turn under way: where it ends, how long it takes and where the wheel stands on it.
    float turnTarget() const { return turnTo_; }
    float turnDuration() const { return turnSeconds_; }
    float turnAngle() const { return turnAngle_; }

private:
    void grantFirstSpin();
    void showTimer(bool locked);
    float turnFrom_ = 0.0f, turnTo_ = 0.0f, turnSeconds_ = 0.0f, turnClock_ = 0.0f, turnAngle_ = 0.0f;
    bool turning_ = false;
};
