/*
 * Reports the warm-up's progress as JSON, read afresh from the live managers on each call. gRan
 * tells a scene that never ran, which gives null, from one whose GamePlayManager is gone, which
 * still gives the task index with the state "left".
 */
#include "game/activity/ActivityStateLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/CandyCollector.h"
#include "game/activity/GamePlayManager.h"

#include <cmath>

namespace {
bool gRan = false;

const char* stateOf(const GamePlayManager& gp) {
    // The order sets priority: the card wins over a miss, and a miss over a pending NextActivity
    // call, which is what marks a task as cleared.
    if (ActivityManager::activityCount >= ActivityManager::kTasks) return "card";
    if (gp.missed()) return "missed";
    if (gp.activityManager && gp.activityManager->IsInvoking(&ActivityManager::NextActivity)) return "cleared";
    return "playing";
}
} // namespace

void ActivityStateLine::sceneRan() { gRan = true; }
void ActivityStateLine::forget() { gRan = false; }

nlohmann::json ActivityStateLine::activity() {
    if (!gRan) return nullptr;
    nlohmann::json j;
    j["activity"] = ActivityManager::activityCount;
    const GamePlayManager* gp = GamePlayManager::instance;
    if (!gp) {
        j["state"] = "left";
        return j;
    }
    const ActivityManager* am = gp->activityManager;
    const double timer = am ? engine::Time::time - am->taskStartedAt() : 0.0;
    // Rounded to hundredths: 12.3456 becomes 1234.56, then 1235, then 12.35.
    j["timer"] = std::round(timer * 100.0) / 100.0;
    const CandyCollector* sweets = gp->joystickPlayer ? gp->joystickPlayer->GetComponent<CandyCollector>() : nullptr;
    j["score"] = sweets ? sweets->Count : 0;
    j["state"] = stateOf(*gp);
    return j;
}
