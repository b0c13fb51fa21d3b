#pragma once
#include "MatchSceneFixture.h"
#include "engine/core/TimeScale.h"
#include "engine/ui/Text.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/ActivityStateLine.h"
#include "game/activity/GamePlayManager.h"

// The real warm-up scene "Activity", entered from the real menu scene on the task after
// `count`, as the level map (or --match activity:N) enters it.
class ActivitySceneTest : public MatchSceneTest {
protected:
    void TearDown() override {
        MatchSceneTest::TearDown();
        ActivityManager::activityCount = -1;
        ActivityStateLine::forget();
        engine::TimeScale::reset();
    }
    GamePlayManager& loadActivity(int count = -1) {
        loadMenu();
        ActivityManager::activityCount = count;
        engine::SceneManager::LoadScene("Activity");
        frames(2);
        EXPECT_NE(GamePlayManager::instance, nullptr);
        return *GamePlayManager::instance;
    }
    static void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Runs until `done` holds or `limit` seconds have gone; whether it held.
    template <class F>
    static bool runUntil(F done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60.0f); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    static engine::GameObject& task(int i) {
        return *GamePlayManager::instance->activityManager->allActivities[static_cast<size_t>(i)];
    }
    static engine::GameObject& runner() { return *GamePlayManager::instance->joystickPlayer; }
    static std::string bannerText(engine::GameObject* banner) {
        auto* t = banner->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
        return t ? t->text : "";
    }
};
