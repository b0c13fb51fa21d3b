#include "game/scenes/MatchScene.h"
#include "game/effects/EffectsBuild.h"
#include "game/replay/LastBallReplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SwipeArea.h"
#include "engine/ui/UiLayout.h"
#include "game/core/MenuManger.h"
#include "game/input/KeyControls.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/match/GroundHitChecker.h"
#include "game/match/Hint.h"
#include "game/match/MatchTags.h"
#include "game/match/SwipeManager.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/TitorialManager.h"
#include "game/record/BallBook.h"
#include "game/scenes/BallTrail.h"
#include "game/scenes/CentreStageSeating.h"
#include "game/scenes/CutScenes.h"
#include "game/scenes/FieldSetting.h"
#include "game/scenes/FigureBuilder.h"
#include "game/scenes/MatchCameras.h"
#include "game/scenes/MatchFigures.h"
#include "game/scenes/PracticeNetBuilder.h"
#include "game/scenes/SceneColliders.h"
#include "game/scenes/SceneLayers.h"
#include "game/scenes/StadiumDressing.h"
#include "game/scenes/StandFlags.h"

#include <cmath>
#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr Vector3 kReleasePoint{0.62f, 1.72f, 8.23f};
constexpr float kBallRadius = 0.036f;
// Drawn larger than it is, so that 40 m down a long lens it is still a ball and not a speck.
constexpr float kBallDrawnRadius = 0.08f;
// Pitch and ball together: a plain delivery comes off the pitch at bail height near the stumps.
constexpr engine::PhysicMaterial kTurf{0.6f, 0.6f, 0.02f};

GameObject* node(const std::string& name, GameObject* parent, Vector3 position = Vector3::zero()) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().localPosition = position;
    return g;
}

std::shared_ptr<engine::Material> colour(const std::string& name, engine::Color c) {
    auto m = std::make_shared<engine::Material>(name);
    m->color = c;
    return m;
}

using SceneColliders::box;

// The field the ball bounces and rolls on, the box that tells whether a struck ball has touched it,
// and the boundary it leaves for four or six.
void buildPlayingSurface(const StadiumDressing::Objects& ground, GameObject* root) {
    box(ground.ground, {200, 1, 200}, {0, -0.5f, 0})->setMaterial(kTurf);
    ground.ground->isStatic = true;

    // The checker only marks the ball: it pairs with nothing else (the fielders' capsules
    // against a field-sized box would cost a narrowphase test each step).
    for (int layer = 0; layer < 32; ++layer)
        engine::Physics::IgnoreLayerCollision(SceneLayers::GroundCheck, layer, layer != SceneLayers::Default);
    GameObject* checker = node("GroundHitChecker", root, {0, 0.15f, 0});
    checker->layer = SceneLayers::GroundCheck;
    box(checker, {2 * StadiumDressing::boundaryRadius + 4, 0.3f, 2 * StadiumDressing::boundaryRadius + 4},
        Vector3::zero(), true);
    checker->AddComponent<GroundHitChecker>();

    // A tall cylinder round the rope: a ball is over the field whatever its height.
    auto* rope = ground.boundary->AddComponent<engine::CapsuleCollider>();
    rope->setRadius(StadiumDressing::boundaryRadius);
    rope->setHeight(600.0f);
    rope->setIsTrigger(true);

    // The boards slow a ball that reaches them; the stands stop what clears them.
    constexpr int kSegments = 36;
    for (int i = 0; i < kSegments; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / kSegments;
        const float a = degrees * engine::Mathf::Deg2Rad;
        const float chord = 2.0f * StadiumDressing::fenceRadius * std::tan(engine::Mathf::PI / kSegments) + 0.2f;
        GameObject* board =
            node(MatchNames::AdFence, ground.adFence,
                 {StadiumDressing::fenceRadius * std::sin(a), 0.5f, StadiumDressing::fenceRadius * std::cos(a)});
        board->transform().localRotation = engine::Quaternion::Euler(0, degrees, 0);
        box(board, {chord, 1.0f, 0.3f});
        board->isStatic = true;

        const float standRadius = StadiumDressing::fenceRadius + 8.0f;
        GameObject* stand = node("StandStop", root, {standRadius * std::sin(a), 10.0f, standRadius * std::cos(a)});
        stand->tag = MatchTags::SlowDown;
        stand->transform().localRotation = engine::Quaternion::Euler(0, degrees, 0);
        box(stand, {2.0f * standRadius * std::tan(engine::Mathf::PI / kSegments) + 0.5f, 20.0f, 1.0f});
        stand->isStatic = true;
    }
}

GameObject* buildBall(GameObject* root, GameObject* stamp) {
    GameObject* b = node("Ball", root, kReleasePoint);
    b->tag = MatchTags::Ball;
    b->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::sphere(kBallDrawnRadius),
                                          FigureBuilder::sharedMaterial("ball"));
    auto* shadow = b->AddComponent<engine::BlobShadow>(); // its height, read from the ground
    shadow->radius = 0.14f;
    shadow->opacity = 0.6f;
    shadow->fadeHeight = 14.0f;
    auto* sphere = b->AddComponent<engine::SphereCollider>();
    sphere->setRadius(kBallRadius);
    sphere->setMaterial(kTurf);
    auto* rb = b->AddComponent<engine::Rigidbody>();
    rb->setMass(0.16f);
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    Ball* ball = b->AddComponent<Ball>();
    ball->stamp = stamp;
    BallTrail::attach(*b, root);
    return b;
}

struct Lights {
    GameObject *red, *orange, *green;
};

// The three start lights, stacked beside the bowler's end where the main camera sees them. Each
// glows only while it is lit, so nothing stands on the field between deliveries.
Lights buildLights(GameObject* root) {
    GameObject* post = node("StartLights", root, {-3.2f, 0.9f, 12.5f});
    auto lamp = [&](const char* name, engine::Color c, float y) {
        GameObject* g = node(name, post, {0.0f, y, 0.12f});
        auto m = colour(std::string("light/") + name, c);
        m->emissionColor = c;
        g->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::sphere(0.2f), m);
        g->SetActive(false);
        return g;
    };
    return {lamp("red", engine::Color::rgb8(235, 40, 30), 0.45f),
            lamp("orange", engine::Color::rgb8(250, 175, 20), 0.0f),
            lamp("green", engine::Color::rgb8(40, 220, 70), -0.45f)};
}

// The trigger the ball meets a little before the batsman in the bowling modes: the computer
// batsman chooses his stroke there. Shown for each delivery the player bowls.
GameObject* buildAutoBall(GameObject* root) {
    GameObject* g = node(MatchNames::AutoBall, root, {0.3f, 1.0f, StadiumDressing::batsmanStumps.z + 7.0f});
    box(g, {4.0f, 3.0f, 0.4f}, Vector3::zero(), true);
    g->SetActive(false);
    return g;
}

// The whole screen reads the batting swipe; the HUD's controls sit above it on the menu canvas.
GameObject* buildSwipeArea() {
    GameObject* canvas = GameObject::Create("MatchCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = -1;
    GameObject* area = GameObject::Create("SwipeArea", canvas);
    area->tag = MatchTags::Swipe;
    area->AddComponent<engine::RectTransform>();
    area->AddComponent<engine::SwipeArea>();
    auto* swipes = area->AddComponent<SwipeManager>();
    swipes->links.playBatsMan = [](int stroke) {
        if (GameManager::instance) GameManager::instance->playBatsMan(stroke);
    };
    swipes->links.doBowling = [](float value) {
        if (GameManager::instance) GameManager::instance->doBowling(value);
    };
    swipes->links.bowlingSliderValue = [] {
        const HudManager* hud = HudManager::instance;
        const auto* slider = hud && hud->bowlingSlider ? hud->bowlingSlider->GetComponent<engine::Slider>() : nullptr;
        return slider ? slider->value() : 0.0f;
    };
    swipes->links.tutorialPhase = [] {
        using TS = TitorialManager::TitiralState;
        const int t = GameManager::tutorialState();
        if (t == static_cast<int>(TS::OFF)) return SwipeManager::TutorialPhase::OFF;
        return t == static_cast<int>(TS::DONE) ? SwipeManager::TutorialPhase::DONE
                                               : SwipeManager::TutorialPhase::LESSON;
    };
    return area;
}
} // namespace

void MatchScene::build() {
    SoundManager::ensure();
    const int env = engine::PlayerPrefs::GetInt("LastSelectedEnv", 0);
    StadiumDressing::Objects ground = StadiumDressing::build(env);
    GameObject* root = ground.root;
    EffectsBuild::crowd(*root, ground.crowdMaterial, env >= 0 && env < StadiumDressing::stadiumCount ? env : 0);
    StandFlags::build(*root);

    buildPlayingSurface(ground, root);
    GameObject* ballObject = buildBall(root, ground.stamp);
    Ball* ball = ballObject->GetComponent<Ball>();
    Hint& hint = Hint::build(&root->transform(), {0.0f, 0.012f, 0.0f});
    hint.ball = ball;
    const Lights lights = buildLights(root);
    GameObject* net = PracticeNetBuilder::build(root, StadiumDressing::batsmanStumps, *ballObject);
    LastBallReplay::build(*root, *ball);
    GameObject* autoBall = buildAutoBall(root);
    GameObject* swipe = buildSwipeArea();
    // The start-of-match help; the controller shows it until the player has read it once.
    GameObject* help = engine::UiLayout::load("ui/match_help.json", static_cast<engine::Transform*>(nullptr));
    help->SetActive(false);

    const MatchFigures::Objects figures = MatchFigures::build(&root->transform());
    MatchFigures::dressStumps(*ground.stamp);
    ball->fakeball = figures.fakeball;
    ball->keepball = figures.keepball;

    // The batsmen wear the player's kit and the fielding side the opponent's; a bowling level
    // swaps the two kits' pictures for its match.
    const MenuManger* mm = MenuManger::instancee;
    FieldSetting::build(&root->transform(), ballObject, mm ? mm->enemykit : nullptr, mm ? mm->enemydress : nullptr);
    const MatchCameras::Objects cams = MatchCameras::build(nullptr, ballObject, ground.netCamera);
    const CutScenes::Objects cuts = CutScenes::build();
    HudManager::create();
    if (cuts.cutManager && cuts.effectControll) CentreStageSeating::build(*cuts.cutManager, *cuts.effectControll);
    GameObject::Create("TitorialManager")->AddComponent<TitorialManager>();

    // The controller comes last, so every part it drives has started before its set-up runs.
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->allEnvironments.assign(StadiumDressing::stadiumCount, nullptr);
    gm->allSkybox.assign(StadiumDressing::stadiumCount, nullptr);
    gm->allEnvironments[static_cast<size_t>(ground.stadiumIndex)] = root;
    gm->allSkybox[static_cast<size_t>(ground.stadiumIndex)] = ground.sky;
    gm->grassMaterial = ground.grassMaterial;
    gm->grassTexs.assign(ground.grassTextures.begin(), ground.grassTextures.end());
    if (mm) {
        gm->playerMaterial = mm->mykit;
        gm->enemyMaterial = mm->enemykit;
    }
    gm->stamp = ground.stamp;
    gm->ball = ballObject;
    gm->hint = &hint.gameObject();
    gm->red = lights.red;
    gm->orange = lights.orange;
    gm->green = lights.green;
    gm->net = net;
    gm->autoballer = autoBall;
    gm->swipe = swipe;
    gm->tutorialPanel = help;
    gm->batman = figures.batman;
    gm->bowler = figures.bowler;
    gm->keeper = figures.keeper;
    gm->umpire = figures.umpire;
    gm->Camera = cams.mainCamera;
    gm->UmpireCam = cams.UmpireCam;
    gm->bowlercam = cams.bowlercam;
    gm->outcam = cams.outcam;
    gm->fieldCam = cams.fieldCam;
    gm->effectControll = cuts.effectControll;
    GameObject::Create("BallBook")->AddComponent<BallBook>();
    GameObject::Create("KeyControls")->AddComponent<KeyControls>();
}
