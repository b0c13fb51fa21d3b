#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

// Plays a result banner's frame in and out: each trigger pops the frame up from small, holds it and
// fades it away, so a banner nobody turns off still leaves the screen. A trigger may also bring in
// an extra piece of its own (the duck of "OutOnDuck").
class BannerAnimator : public engine::Behaviour {
public:
    float popSeconds = 0.3f;
    float holdSeconds = 1.8f;
    float fadeSeconds = 0.4f;
    std::vector<std::pair<std::string, engine::GameObject*>> reveals; // trigger, what it shows

    // Lifecycle
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SetTrigger(std::string_view name);
    // The trigger playing now; empty before the first and once the banner has faded.
    const std::string& playing() const { return trigger_; }

private:
    void pose(float scale, float alpha);

    engine::CanvasGroup* group_ = nullptr;
    engine::Vector3 restScale_ = engine::Vector3::one();
    std::string trigger_;
    float elapsed_ = 0;
};
