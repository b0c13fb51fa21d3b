/*
 * Steps through the warm-up by a static index, showing one task object at a time and opening the
 * way to the real match at the card. Start calls NextActivity, which increments before it shows
 * anything, so the index must stand one below the wanted task when the scene starts: -1 gives task
 * 0, and repeating task 2 needs 1. StartRealMatch does nothing until NextActivity has reached
 * kTasks and set isRealMatchStart.
 */
#include "game/activity/ActivityManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/activity/ActivityData.h"
#include "game/activity/FollowCamera.h"
#include "game/activity/GamePlayManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/career/levels/LevelModeMenuListiner.h"
#include "game/core/MenuManger.h"
#include "game/menu/MatchSceneLoader.h"
#include "game/menu/MessageArgs.h"

namespace {
auto logger() { return engine::Log::get("activity"); }
} // namespace

void ActivityManager::Awake() {
    obj = MenuManger::instancee;
    exposeMessage("StartRealMatch", [this] { StartRealMatch(); });
}

void ActivityManager::Start() { NextActivity(); }

// Gives null for an index outside the list, such as -1, and a listed entry may itself be null, so
// callers test the result.
engine::GameObject* ActivityManager::activity(int index) const {
    if (index < 0 || index >= static_cast<int>(allActivities.size())) return nullptr;
    return allActivities[static_cast<size_t>(index)];
}

void ActivityManager::NextActivity() {
    ++activityCount;
    taskStartedAt_ = engine::Time::time;
    // Going from -1 to 0 leaves nothing to hide; going from 2 to 3 hides object 2.
    if (activityCount >= 1)
        if (engine::GameObject* previous = activity(activityCount - 1)) previous->SetActive(false);
    GamePlayManager* gp = GamePlayManager::instance;
    if (activityCount <= kTasks - 1) {
        engine::GameObject* task = activity(activityCount);
        if (!task) {
            logger()->error("task {} has no scene object (allActivities holds {})", activityCount,
                            allActivities.size());
            return;
        }
        task->SetActive(true);
        if (gp) {
            gp->currentLevel = task;
            if (auto* data = task->GetComponent<ActivityData>()) gp->SetActivityText(data->objective);
        }
    } else if (activityCount == kTasks) {
        // The card's object is only read for its objective here; this branch does not activate it.
        engine::GameObject* card = activity(kTasks);
        auto* data = card ? card->GetComponent<ActivityData>() : nullptr;
        if (gp && data) gp->SetActivityText(data->objective);
        isRealMatchStart = true;
        if (gp) gp->showResult();
    }
    // Once per task number for the life of the install.
    AnalyticsManager::Instance()->Activity_Event_FirebaseAnalytics(activityCount + 1,
                                                                   AnalyticsManager::LevelStates::activityStarted);
}

void ActivityManager::RestartActivity() {
    engine::GameObject* task = activity(activityCount);
    // Index 5 can also yield an object, the card, so the kTasks test is what keeps it from being
    // restarted as a task.
    if (!task || activityCount >= kTasks) return;
    task->SetActive(true);
    taskStartedAt_ = engine::Time::time;
    GamePlayManager* gp = GamePlayManager::instance;
    auto* data = task->GetComponent<ActivityData>();
    if (gp && data) gp->SetActivityText(data->objective);
    // Placed explicitly, so the player returns to the start even if the task was already active
    // and OnEnable does not run.
    if (data) data->placePlayer();
    if (gp && gp->mainCamera)
        if (auto* follow = gp->mainCamera->GetComponent<FollowCamera>()) follow->ResetCamera();
}

void ActivityManager::StartRealMatch() {
    if (!isRealMatchStart) return;
    if (GamePlayManager* gp = GamePlayManager::instance; gp && gp->loading) gp->loading->SetActive(true);
    const auto level = levelNumber ? MessageArgs::decimal(levelNumber->name) : std::nullopt;
    if (!level) {
        logger()->error("the level to play after the warm-up is not a number ('{}')",
                        levelNumber ? levelNumber->name : std::string("no object"));
        return;
    }
    // The level map's level button: the level's teams and sides, then the match.
    logger()->info("warm-up done: level {} starts", *level);
    auto* map = obj && obj->LevelMapPanel ? obj->LevelMapPanel->GetComponent<LevelModeMenuListiner>() : nullptr;
    // Without a level map, or when startLevel returns false, the level number is stored on the
    // menu manager and the match scene is loaded directly.
    if (map && map->startLevel(*level)) return;
    if (obj) obj->currentLevel = *level;
    MatchSceneLoader::load(MenuManger::MenuState::MAINMENU);
}
