/*
 * Unlocks the best-score achievement through the social service and keeps the outcome as text. One
 * instance registers itself for callers; the service answers later through a callback, which must
 * find the object still alive before it writes the status.
 */
#include "game/social/AchievementGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"
#include "game/social/LeaderboardGUI.h"

void AchievementGUI::Awake() {
    if (instance && instance != this) {
        engine::GameObject::Destroy(this);
        return;
    }
    instance = this;
}

void AchievementGUI::OnDestroy() {
    // A duplicate that destroyed itself in Awake must not clear the real instance.
    if (instance == this) instance = nullptr;
    *alive_ = false;
}

void AchievementGUI::DoAchievementRevealFinalCall() {
    mStatus = "Unlocking achievement...";
    std::weak_ptr<bool> alive = alive_;
    engine::Services::social().reportAchievement(engine::ServiceConfig::get("bestScoreAchievement"),
                                                 LeaderboardGUI::playerName(), 100.0, [this, alive](bool ok) {
                                                     // The weak pointer expires once the member is freed,
                                                     // and OnDestroy clears the flag before that, so a
                                                     // late answer returns without touching `this`.
                                                     if (alive.expired() || !*alive.lock()) return;
                                                     mStatus =
                                                         ok ? "Unlocked successfully." : "*** Failed to unlock ach.";
                                                     mStatus += " (Done!)";
                                                     engine::Log::get("social")->info("{}", mStatus);
                                                 });
}
