#include "game/presentation/BannerAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

void BannerAnimator::Awake() {
    // A group of its own: others on the frame (the centre stage's hold) multiply with it.
    group_ = gameObject().AddComponent<engine::CanvasGroup>();
    group_->blocksRaycasts = false; // a banner never takes a tap meant for the HUD
    restScale_ = transform().localScale;
}

void BannerAnimator::OnEnable() {
    trigger_.clear();
    pose(1.0f, 0.0f);
}

void BannerAnimator::SetTrigger(std::string_view name) {
    trigger_ = name;
    elapsed_ = 0;
    for (auto& [trigger, piece] : reveals)
        if (piece) piece->SetActive(trigger == name);
    pose(0.3f, 1.0f);
}

void BannerAnimator::Update() {
    if (trigger_.empty()) return;
    elapsed_ += engine::Time::deltaTime;
    if (elapsed_ < popSeconds) {
        // Overshoots a little before settling, as a stamp would.
        const float t = elapsed_ / popSeconds;
        pose(0.3f + 0.95f * t - 0.25f * t * t, 1.0f);
    } else if (elapsed_ < popSeconds + holdSeconds) {
        pose(1.0f, 1.0f);
    } else if (elapsed_ < popSeconds + holdSeconds + fadeSeconds) {
        pose(1.0f, 1.0f - (elapsed_ - popSeconds - holdSeconds) / fadeSeconds);
    } else {
        pose(1.0f, 0.0f);
        trigger_.clear();
    }
}

void BannerAnimator::pose(float scale, float alpha) {
    transform().localScale = {restScale_.x * scale, restScale_.y * scale, restScale_.z};
    if (group_) group_->alpha = engine::Mathf::Clamp01(alpha);
}
