#pragma once
#include "engine/core/Behaviour.h"
#include "engine/image/Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The free-bat bar on the win and beat panels: each match shown fills it a step towards the
// next locked bat; a full bar offers that bat for a rewarded video.
class ItemFillManager : public engine::Behaviour {
public:
    engine::Image* currentBat = nullptr; // filled from 0 to 1, showing the bat worked towards
    engine::Text* percentageText = nullptr;
    std::vector<std::shared_ptr<engine::Texture>> allBats; // bat pictures, index = bat
    engine::GameObject *congratulationsPanel = nullptr, *infoPanel = nullptr, *useIt = nullptr;
    int32_t stepsRequiredToFill = 4;
    engine::GameObject *simpleIcon = nullptr, *batIcon = nullptr;
    float toAmount = 0.0f, countAmount = 0.0f;

    static constexpr float fillDelay = 1.75f, fillTick = 0.05f, fillStep = 0.01f;

    // Each showing of the panel counts one match and fills the bar.
    void OnEnable() override;
    void Update() override;

    // Buttons of the full bar
    void WatchAd();
    void NoThanks();
    void CrossButton() {}
    // The video was watched (reward FREEBATPROGRESS): the bat is the player's.
    void GaveRewardToUser();
    // "Use it": the new bat goes into the batsmen's hands.
    void ChangeMaterial();
    void wait();

private:
    void showOnly(engine::GameObject* panel);
    bool filling_ = false;
    float fillClock_ = 0.0f, nextTick_ = 0.0f; // real seconds since the panel showed; the next step
};
