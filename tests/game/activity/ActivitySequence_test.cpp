// The warm-up's order of tasks, its stored keys, its misses and restarts, played on the real
// scene through contacts of the real physics.
#include "../support/ActivitySceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/activity/ActivityData.h"
#include "game/activity/ActivityTags.h"
#include "game/activity/Joystick.h"

#include <algorithm>

using engine::GameObject;
using engine::Vector3;

namespace {
// Looks at direct children only and returns the first match, or null when there is none, so
// callers assert the result before using it. The object still belongs to the scene.
GameObject* childTagged(GameObject& task, const char* tag) {
    for (engine::Transform* c : task.transform().children())
        if (c->gameObject().CompareTag(tag)) return &c->gameObject();
    return nullptr;
}

// Teleports the runner (a kinematic body) next to `at`, `before` metres short along -z.
void standBefore(GameObject& runner, Vector3 at, float before) {
    // Keeps x, drops the runner to the ground and backs off along z: with `at` at z = 10 and
    // `before` = 2 it stands at z = 8, so running towards +z meets the target.
    runner.transform().setPosition({at.x, 0.0f, at.z - before});
}

// Goes through GamePlayManager::instance, so a loaded activity scene is required. It counts each
// task's own active flag; together with the check on the current task, a result of 1 proves that
// no earlier task was left on.
int shownTasks() {
    int n = 0;
    for (GameObject* t : GamePlayManager::instance->activityManager->allActivities) n += t->activeSelf() ? 1 : 0;
    return n;
}
} // namespace

// Walks the whole sequence by calling NextActivity directly instead of playing the tasks, then
// restarts to check that the stored keys stop a second log entry.
TEST_F(ActivitySceneTest, TasksRunInOrderToTheCardLoggingEachTaskOnce) {
    GamePlayManager& gp = loadActivity();
    ActivityManager& am = *gp.activityManager;
    for (int i = 0; i < ActivityManager::kTasks; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ActivityManager::activityCount, i);
        EXPECT_TRUE(task(i).activeSelf());
        EXPECT_EQ(shownTasks(), 1);
        EXPECT_EQ(gp.currentLevel, &task(i));
        EXPECT_EQ(gp.activityText->text, task(i).GetComponent<ActivityData>()->objective);
        // Stored keys count from one while tasks count from zero: task 0 sets "Activity1".
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Activity" + std::to_string(i + 1), 0), 1);
        // The joystick tasks bring up the stick, the throw its bar with the throw button.
        const bool stick = task(i).GetComponent<ActivityData>()->isJoystick;
        EXPECT_EQ(gp.joystick->activeSelf(), stick);
        EXPECT_EQ(gp.otherPanel->activeSelf(), !stick);
        EXPECT_FALSE(am.isRealMatchStart);
        am.NextActivity();
    }
    EXPECT_EQ(ActivityManager::activityCount, ActivityManager::kTasks);
    EXPECT_EQ(shownTasks(), 0);
    EXPECT_TRUE(am.isRealMatchStart);
    EXPECT_TRUE(gp.startMatchButton->activeInHierarchy());
    EXPECT_EQ(gp.coinsText->text, std::to_string(GameConstants::getCoin()));
    // The card after the last task takes the next key in the same numbering.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Activity6", 0), 1);
    // Serves as a baseline: only its change across the restart is checked, not its value.
    const auto started = std::count_if(services.calls.begin(), services.calls.end(), [](const std::string& c) {
        return c.find("Activity") != std::string::npos && c.find("activityStarted=1") != std::string::npos;
    });
    // A second pass over the first task (a restart) does not log it again.
    gp.Restart();
    // The restart needs frames to take effect before the count is back at 0.
    frames(2);
    EXPECT_EQ(ActivityManager::activityCount, 0);
    EXPECT_EQ(std::count_if(services.calls.begin(), services.calls.end(),
                            [](const std::string& c) {
                                return c.find("Activity") != std::string::npos &&
                                       c.find("activityStarted=1") != std::string::npos;
                            }),
              started);
}

// The same call is made twice, before and after the card is reached, so the only difference is
// isRealMatchStart.
TEST_F(ActivitySceneTest, StartTheMatchOnlyFromTheCard) {
    GamePlayManager& gp = loadActivity(3);
    gp.activityManager->StartRealMatch();
    // Gives a wrongly requested scene change time to happen; checking at once would pass even if
    // one were pending.
    frames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Activity");
    gp.activityManager->NextActivity();
    ASSERT_TRUE(gp.activityManager->isRealMatchStart);
    gp.activityManager->StartRealMatch();
    EXPECT_TRUE(gp.loading->activeSelf());
    EXPECT_EQ(MenuManger::instancee->currentLevel, 1);
    frames(6);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "cricket ground plane stadium");
}

// Covers a miss from contact to reload: the banner shows first, the scene is loaded again about
// four seconds later, and the first task is back.
TEST_F(ActivitySceneTest, AMissOnTheFirstTaskReloadsTheSceneOnTheFirstTask) {
    GamePlayManager& gp = loadActivity();
    // A stop line across the first course, where the runner steps on it.
    GameObject* stop = GameObject::Create("StopLine", &task(0).transform());
    stop->tag = ActivityTags::Stop;
    stop->transform().setPosition({-25, 1, -15});
    auto* box = stop->AddComponent<engine::BoxCollider>();
    // Centred on z = -15 with a depth of 0.5, the box spans z from -15.25 to -14.75, so the runner
    // placed at z = -15 stands inside it.
    box->setSize({4, 2, 0.5f});
    box->setIsTrigger(true);
    frames(1);
    runner().transform().setPosition({-25, 0, -15});
    frames(3);
    EXPECT_EQ(bannerText(gp.warnBG), "YOU JUST MISSED, LETS DO IT AGAIN");
    EXPECT_TRUE(gp.missed());
    // The miss sets the count to -1, and the reload then brings it to 0, the first task.
    EXPECT_EQ(ActivityManager::activityCount, -1);
    const uint64_t loads = engine::SceneManager::loadCount();
    // The two waits bracket the delay: no load after 3.9 s, exactly one more after 4.1 s.
    seconds(3.9f);
    EXPECT_EQ(engine::SceneManager::loadCount(), loads);
    seconds(0.2f);
    EXPECT_EQ(engine::SceneManager::loadCount(), loads + 1);
    // The scene has been built anew, so the checks from here use the static instance and the
    // fixture instead of gp.
    ASSERT_NE(GamePlayManager::instance, nullptr);
    EXPECT_EQ(ActivityManager::activityCount, 0);
    EXPECT_TRUE(task(0).activeSelf());
}

TEST_F(ActivitySceneTest, RunningToTheFinishLineWithTheStickClearsTheTask) {
    GamePlayManager& gp = loadActivity();
    GameObject* line = childTagged(task(0), ActivityTags::FinishLine);
    ASSERT_NE(line, nullptr);
    standBefore(runner(), line->transform().position(), 2.0f);
    frames(2);
    // A thumb down on the touch area, then pushed straight up: the runner runs ahead.
    engine::Input::pointerDown(0, {500, 400});
    frames(1);
    auto* stick = gp.joystick->GetComponent<Joystick>();
    EXPECT_TRUE(stick->stickBase->activeSelf());
    // Only y changes, by 300, so the stick's direction is straight up with a y of 1.
    engine::Input::pointerMove(0, {500, 700});
    frames(1);
    EXPECT_NEAR(stick->direction().y, 1.0f, 1e-4f);
    EXPECT_TRUE(runUntil([&] { return !line->activeSelf(); }, 2.0f));
    EXPECT_FALSE(gp.joystick->activeSelf());
    EXPECT_TRUE(gp.cheerBG->activeSelf());
    const std::string cheer = bannerText(gp.cheerBG);
    // The search stops before the last cheer, so a banner showing that entry fails here just like
    // an unknown text.
    EXPECT_NE(std::find(gp.cheerText.begin(), gp.cheerText.end() - 1, cheer), gp.cheerText.end() - 1) << cheer;
    engine::Input::pointerUp(0, {500, 700});
    // The next task must start between 3.8 s and 4.2 s after the finish.
    seconds(3.8f);
    EXPECT_EQ(ActivityManager::activityCount, 0);
    seconds(0.4f);
    EXPECT_EQ(ActivityManager::activityCount, 1);
}

TEST_F(ActivitySceneTest, AConeRestartsTheTaskInPlace) {
    GamePlayManager& gp = loadActivity();
    GameObject* cone = childTagged(task(0), ActivityTags::Cones);
    ASSERT_NE(cone, nullptr);
    const Vector3 start = task(0).GetComponent<ActivityData>()->position->position();
    runner().transform().setPosition(cone->transform().position() + Vector3{0, 0, -0.6f});
    frames(2);
    auto* rb = runner().GetComponent<engine::Rigidbody>();
    // Moves through the rigidbody, unlike the setPosition above, which only sets the runner 0.6
    // short of the cone.
    rb->MovePosition(cone->transform().position());
    EXPECT_TRUE(runUntil([&] { return gp.warnBG->activeSelf(); }, 0.5f));
    EXPECT_EQ(bannerText(gp.warnBG), "DON'T COLLIDE WITH CONE");
    EXPECT_EQ(ActivityManager::activityCount, 0);
    // Being back within 5 cm of the start with the count unchanged shows a restart in place, not a
    // miss with its reload.
    EXPECT_LT((runner().transform().position() - start).magnitude(), 0.05f);
    EXPECT_FALSE(gp.missed());
}

TEST_F(ActivitySceneTest, PickingUpTheBallReplacesAPendingNextTask) {
    GamePlayManager& gp = loadActivity(0);
    ASSERT_EQ(ActivityManager::activityCount, 1);
    gp.activityManager->Invoke(&ActivityManager::NextActivity, 1.0f); // pending from before
    GameObject* ball = childTagged(task(1), ActivityTags::PickBall);
    ASSERT_NE(ball, nullptr);
    runner().transform().setPosition(ball->transform().position());
    frames(3);
    EXPECT_FALSE(gp.joystick->activeSelf());
    EXPECT_TRUE(gp.cheerBG->activeSelf());
    // The old call was due at 1.0 s; had it survived, the count would already be 2 here.
    seconds(1.5f); // past the old call
    EXPECT_EQ(ActivityManager::activityCount, 1);
    seconds(1.6f); // 3.1 s after the pick-up
    EXPECT_EQ(ActivityManager::activityCount, 2);
    EXPECT_EQ(gp.currentLevel, &task(2));
}

TEST_F(ActivitySceneTest, PauseFreezesPlayUnderTheMediumRectangle) {
    GamePlayManager& gp = loadActivity();
    // Drops the calls made while loading, so the comparison below demands exactly one call from
    // the pause.
    services.calls.clear();
    gp.PauseButton();
    EXPECT_TRUE(gp.pausePanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(services.calls, std::vector<std::string>{"showNativeBanner"});
    gp.Resume();
    EXPECT_FALSE(gp.pausePanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(services.calls.back(), "hideNativeBanner");
}

TEST_F(ActivitySceneTest, HomeLeavesForTheMenuWithTheCountReset) {
    GamePlayManager& gp = loadActivity(2);
    // Set to something other than OFF so that the check below proves Home resets it.
    MenuManger::instancee->mode = MenuManger::GAMEMODE::LEVELS_BAT;
    gp.PauseButton();
    gp.Home();
    EXPECT_EQ(MenuManger::instancee->state, MenuManger::MenuState::LOADING);
    EXPECT_EQ(MenuManger::instancee->mode, MenuManger::GAMEMODE::OFF);
    EXPECT_EQ(MenuManger::instancee->higherMode, MenuManger::GAMEMODE::OFF);
    EXPECT_EQ(ActivityManager::activityCount, -1);
    // Home is pressed while paused, so it must also undo the zero time scale.
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    frames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
}

TEST_F(ActivitySceneTest, TheStateLineCarriesTheTaskOnlyOnceTheSceneRan) {
    loadMenu();
    EXPECT_FALSE(nlohmann::json::parse(CricketGame::stateLine()).contains("activity"));
    loadActivity(1);
    seconds(1.0f);
    const nlohmann::json a = nlohmann::json::parse(CricketGame::stateLine())["activity"];
    // Loading with 1 puts the count at 2, just as loading with 0 gives 1 in the ball test.
    EXPECT_EQ(a["activity"], 2);
    EXPECT_EQ(a["state"], "playing");
    EXPECT_EQ(a["score"], 0);
    EXPECT_NEAR(a["timer"].get<double>(), 1.0, 0.05);
}
