/*
 * Puts the warm-up scene together in one pass: ground, runner, five task objects and a closing
 * card go under one inactive root, then cameras, canvas and managers join them and the managers'
 * fields are pointed at those objects. The order of the task list ties the parts together, because
 * the flags, the players and the tuning entries are matched to it by index. Many parts are found
 * by name or path, so renaming a node or an entry of ui/activity.json means changing the lookup
 * here too. Switching the root on comes last.
 */
#include "game/scenes/ActivityScene.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeScale.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "game/activity/ActivityData.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/ActivityStateLine.h"
#include "game/activity/ActivityTuning.h"
#include "game/activity/CandyCollector.h"
#include "game/activity/FollowCamera.h"
#include "game/activity/GamePlayManager.h"
#include "game/activity/Joystick.h"
#include "game/activity/MovingBarManager.h"
#include "game/activity/RunnerMovement.h"
#include "game/core/MenuManger.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/ActivityFlags.h"
#include "game/scenes/ActivitySceneCourse.h"
#include "game/scenes/CutSceneKit.h"
#include "game/scenes/PanelLookup.h"
#include "game/scenes/StadiumDressing.h"
#include "game/scenes/WarmUpCoach.h"

#include <string>

using engine::GameObject;
using PanelLookup::at;
using PanelLookup::get;

namespace {
// Over the menu canvas the menu scene left behind.
constexpr int kCanvasOrder = 6;

// Makes the main camera and, as its child, the ball's view, which starts inactive. Neither
// FollowCamera has a target yet: build() gives the ball's view the ball, while the main one gets
// none in this scene's code.
GameObject* cameras(GameObject* root) {
    GameObject* main = CutSceneKit::node("Main Camera", root, {-25, 2.6f, -25.5f});
    auto* cam = main->AddComponent<engine::Camera>();
    cam->fieldOfView = 50.0f;
    cam->depth = 1.0f;
    main->AddComponent<FollowCamera>();
    // The view that follows the thrown ball, shown 0.5 s after the release.
    GameObject* view = CutSceneKit::node("BallView", main);
    auto* ballCam = view->AddComponent<engine::Camera>();
    ballCam->fieldOfView = 40.0f;
    ballCam->depth = 2.0f;
    auto* follow = view->AddComponent<FollowCamera>();
    follow->distance = 2.2f;
    follow->height = 0.9f;
    follow->lookHeight = 0.0f;
    follow->smoothing = 10.0f;
    view->SetActive(false);
    return main;
}

// Attaches one task's data. A task without a "Start" child keeps the component's default position,
// as the closing card does, and the player may be null. The same object serves as player and as
// camera target.
ActivityData* data(GameObject* task, GameObject* player, const ActivityTuning::Task& authored) {
    auto* d = task->AddComponent<ActivityData>();
    if (engine::Transform* start = task->transform().Find("Start")) d->position = start;
    d->player = player;
    d->isJoystick = authored.joystick;
    d->objective = authored.objective;
    d->targetForCamera = player;
    return d;
}
} // namespace

void ActivityScene::build() {
    // A miss reloads the scene mid-throw: nothing slowed or frozen carries over.
    engine::TimeScale::resumePlay();
    ActivityStateLine::sceneRan();
    SoundManager::ensure();
    if (MenuManger* mm = MenuManger::instancee)
        if (mm->LoadingPanel) mm->LoadingPanel->SetActive(false);
    const ActivityTuning& tuning = ActivityTuning::shipped();
    StadiumDressing::build(0);

    // Built switched off and woken once wired, so every component's Awake sees its fields.
    GameObject* root = GameObject::Create("Activity");
    root->SetActive(false);
    ActivitySceneCourse::ground(root);
    GameObject* runner = ActivitySceneCourse::runner(root, tuning.runnerSpeed);
    ActivitySceneCourse::Throw thrown;
    // The order is a contract: index 3 must stay the path task for the flags, index 4 the throw,
    // and each index must match its entry in tuning.tasks. A braced list runs left to right, and
    // throwAtTheStumps fills `thrown`, which later lines read.
    std::vector<GameObject*> tasks = {ActivitySceneCourse::finishWithCones(root),
                                      ActivitySceneCourse::pickTheBall(root), ActivitySceneCourse::sweets(root, tuning),
                                      ActivitySceneCourse::stayOnThePath(root),
                                      ActivitySceneCourse::throwAtTheStumps(root, thrown)};
    // Waiting at the first course, out of the way of a warm-up entered at a later task.
    runner->transform().localPosition = at(*tasks[0], "Start").transform().localPosition;
    // The sixth entry is an empty object with no course and no "Start"; it stands for the step
    // after the last task.
    GameObject* card = CutSceneKit::node("StartTheMatch", root);
    card->SetActive(false);
    tasks.push_back(card);
    GameObject* mainCamera = cameras(root);
    WarmUpCoach::build(*root);

    GameObject* canvas = GameObject::Create("ActivityCanvas", root);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kCanvasOrder;
    GameObject& hud = *engine::UiLayout::load("ui/activity.json", canvas);
    ActivityFlags::build(*tasks[3], *canvas);

    auto* gp = CutSceneKit::node("GamePlayManager", root)->AddComponent<GamePlayManager>();
    auto* am = CutSceneKit::node("ActivityManager", root)->AddComponent<ActivityManager>();
    // The level number is carried as the name of a child object: level 3 gives a child called "3".
    am->levelNumber = CutSceneKit::node(std::to_string(tuning.levelNumber), &am->gameObject());
    am->allActivities = tasks;
    // Tasks 0 to 3 are played by the runner, task 4 by the throwing fielder, and task 5, the card,
    // by nobody.
    for (size_t i = 0; i < tasks.size(); ++i)
        data(tasks[i], i < 4 ? runner : (i == 4 ? thrown.fielder : nullptr), tuning.tasks[i]);

    auto* stick = at(hud, "Joystick").AddComponent<Joystick>();
    stick->stickBase = &at(hud, "Joystick/StickBase");
    stick->knob = &at(hud, "Joystick/StickBase/Knob");
    auto* moves = runner->GetComponent<RunnerMovement>();
    moves->stick = stick;
    // The runner gets the main camera's transform as his heading, so the camera has to exist
    // before this wiring.
    moves->heading = &mainCamera->transform();
    auto* sweets = runner->AddComponent<CandyCollector>();
    // Of the three sweets the spawner is given, this type is the red one.
    sweets->CollectCandytype = CandyType::Candy;
    sweets->CandyContainer = &at(*runner, "CandyContainer");

    // The bar's manager sits on the thrower, whose task object is inactive, so waking the root
    // does not wake it; it waits for its task.
    auto* bar = thrown.fielder->AddComponent<MovingBarManager>();
    bar->movingBar = &at(hud, "OtherPanel/MovingBar");
    bar->movingBar->AddComponent<engine::Animator>(engine::AnimatorController::load("ui/activity_bar.json"));
    bar->movingPin = &at(hud, "OtherPanel/MovingBar/Pin");
    bar->ball = thrown.ball;
    bar->camera = mainCamera;
    bar->throwBalllButton = &at(hud, "OtherPanel/ThrowButton");
    bar->catchBallButton = &at(hud, "OtherPanel/CatchButton");
    // BallView is looked up below the main camera, where cameras() put it, so this works only with
    // that parent and name.
    at(*mainCamera, "BallView").GetComponent<FollowCamera>()->target = &thrown.ball->transform();

    gp->joystick = &at(hud, "Joystick");
    gp->otherPanel = &at(hud, "OtherPanel");
    gp->joystickPlayer = runner;
    gp->mainCamera = mainCamera;
    gp->wickets = thrown.wickets;
    gp->throwingFielder = thrown.fielder;
    gp->catchingFielder = thrown.catcher;
    gp->loading = &at(hud, "Loading");
    gp->cheerBG = &at(hud, "CheerBG");
    gp->warnBG = &at(hud, "WarnBG");
    gp->cheerText = tuning.cheerText;
    gp->completedActivitiesStartMatchText = &at(hud, "ResultCard/Title");
    gp->activityPanel = &at(hud, "ActivityPanel");
    gp->activityText = get<engine::Text>(hud, "ActivityPanel/ActivityText");
    gp->activityManager = am;
    gp->movingBarManager = bar;
    gp->activePlayer = runner;
    gp->pausePanel = &at(hud, "PausePanel");
    // The whole result card is handed over as the start button; its title and coin text are
    // children of the same card.
    gp->startMatchButton = &at(hud, "ResultCard");
    gp->coinsText = get<engine::Text>(hud, "ResultCard/CoinBox/Coins");

    root->SetActive(true);
}
