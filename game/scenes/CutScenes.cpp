#include "game/scenes/CutScenes.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/EntraceCameraFOllow.h"
#include "game/match/FakeFielder.h"
#include "game/match/FakeFielderCamp.h"
#include "game/match/ResetPosition.h"
#include "game/match/Running.h"
#include "game/match/SimpleLookAT.h"
#include "game/match/SmoothFollow.h"
#include "game/presentation/BannerAnimator.h"
#include "game/presentation/BatsmanCelebrationCutsceneManager.h"
#include "game/presentation/BowlerCelebrationCutsceneManager.h"
#include "game/presentation/BowlerWarmupCutsceneManager.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/CutSceneActor.h"
#include "game/presentation/EffectControll.h"
#include "game/presentation/MoveWithMe.h"
#include "game/scenes/CutSceneKit.h"
#include "game/scenes/FigureBuilder.h"
#include "game/scenes/StadiumDressing.h"

#include <cmath>
#include <string>

using engine::Animator;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace CutSceneKit;

namespace {

// ---- Where things happen

constexpr Vector3 kBatsmanCrease{0.35f, 0.0f,
                                 StadiumDressing::batsmanStumps.z + StadiumDressing::poppingCreaseDistance};
constexpr float kBowlerCreaseZ = StadiumDressing::bowlerStumps.z - StadiumDressing::poppingCreaseDistance;
// The players' gate on the rope, behind square leg at the batsman's end.
constexpr Vector3 kGate{-30.0f, 0.0f, -56.0f};

// From the gate towards the middle, and across that way.
Vector3 inward() { return (Vector3::zero() - kGate).normalized(); }
Vector3 across(const Vector3& way) { return {way.z, 0.0f, -way.x}; }
float yawOf(const Vector3& way) { return std::atan2(way.x, way.z) * engine::Mathf::Rad2Deg; }

// A move that takes `seconds`.
CutSceneActor* timed(GameObject& obj, Vector3 from, Vector3 to, float seconds) {
    return actor(obj, from, to, (to - from).magnitude() / seconds);
}

engine::Transform* chest(GameObject& figure) { return part(figure, "Chest"); }

// A scene's camera that keeps `target` in the middle of the picture while it moves from `from` to
// `to` (world positions) over `seconds`, or stays when they are the same place.
engine::Camera* trackingCamera(GameObject* scene, Vector3 from, Vector3 to, float seconds, engine::Transform* target,
                               float fieldOfView = 40.0f) {
    engine::Camera* cam = camera(scene, from, target->position(), fieldOfView);
    const engine::Transform& frame = scene->transform();
    timed(cam->gameObject(), frame.InverseTransformPoint(from), frame.InverseTransformPoint(to), seconds)->faceTravel =
        false;
    cam->gameObject().AddComponent<SimpleLookAT>()->target = target;
    return cam;
}

// Walking figures of fielder.json, standing still once there.
CutSceneActor* walker(GameObject& figure, Vector3 from, Vector3 to, float speed) {
    CutSceneActor* a = actor(figure, from, to, speed);
    a->onShow = [](Animator& an) { fielderMove(an, walkBlend); };
    a->onArrive = fielderStand;
    return a;
}

// A figure of batsman.json (or bowler.json) playing `state`, replayed every `every` seconds when
// the state drops back to idle by itself.
CutSceneActor* performer(GameObject& figure, Vector3 at, float yaw, const std::string& state, float every = 0) {
    CutSceneActor* a = actor(figure, at, at);
    a->arriveYaw = yaw;
    a->onShow = [state](Animator& an) { an.Play(state); };
    a->onArrive = a->onShow;
    a->recueEvery = every;
    return a;
}

// An invisible point the camera watches, moving with the group it stands for.
GameObject* focus(GameObject* scene, Vector3 from, Vector3 to, float seconds) {
    GameObject* f = node("Focus", scene);
    timed(*f, from, to, seconds)->faceTravel = false;
    return f;
}

GameObject* scene(const std::string& name, GameObject* root) { return node(name, root); }

constexpr float kCelebrationLoop = 3.2f; // two passes of a celebrate clip, after which it idles

// ---- The opening

// The fielding side walks out behind the two umpires, the camera backing away before them.
GameObject* entrance(GameObject* root) {
    constexpr float seconds = 9.0f, walk = 12.0f, speed = walk / seconds;
    GameObject* s = scene("Entrance", root);
    const Vector3 d = inward(), l = across(d);
    const Vector3 start = kGate + d * 4.0f;
    const Kit umpire = plainKit("umpire", Color::rgb8(240, 240, 236), Color::rgb8(30, 30, 36));
    for (int i = 0; i < 2; ++i) {
        const Vector3 at = start + d * 2.5f + l * (i == 0 ? -1.4f : 1.4f);
        walker(*figure("Umpire" + std::to_string(i + 1), "fielder.json", umpire, {}, s, at), at, at + d * walk, speed);
    }
    // Eleven in rows of 1, 2, 3, 3, 2, the captain leading.
    const int rows[] = {1, 2, 3, 3, 2};
    const Kit side = fieldingKit();
    int n = 0;
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < rows[r]; ++k) {
            const float lateral = (static_cast<float>(k) - 0.5f * static_cast<float>(rows[r] - 1)) * 1.5f;
            const Vector3 at = start - d * (1.6f * static_cast<float>(r)) + l * lateral;
            walker(*figure("Fielder" + std::to_string(++n), "fielder.json", side, {}, s, at), at, at + d * walk, speed);
        }
    GameObject* f =
        focus(s, start - d * 2.5f + Vector3{0, 1.3f, 0}, start + d * (walk - 2.5f) + Vector3{0, 1.3f, 0}, seconds);
    trackingCamera(s, start + d * 13.0f - l * 5.0f + Vector3{0, 1.8f, 0},
                   start + d * (walk + 11.0f) - l * 10.0f + Vector3{0, 5.0f, 0}, seconds, &f->transform(), 45.0f);
    caption(s, "THE TEAMS TAKE THE FIELD");
    return s;
}

// The two openers walk out side by side; the camera walks backwards before them.
GameObject* openersWalkOut(GameObject* root) {
    constexpr float seconds = 7.0f, walk = 9.5f, speed = walk / seconds;
    GameObject* s = scene("BatsmenWalkOut", root);
    const Vector3 d = inward(), l = across(d);
    const Vector3 start = kGate + d * 1.5f;
    const Kit side = battingKit();
    for (int i = 0; i < 2; ++i) {
        const Vector3 at = start + l * (i == 0 ? -0.8f : 0.8f);
        walker(*figure("Batsman" + std::to_string(i + 1), "fielder.json", side, batsmanProps(), s, at), at,
               at + d * walk, speed);
    }
    GameObject* f = focus(s, start + Vector3{0, 1.3f, 0}, start + d * walk + Vector3{0, 1.3f, 0}, seconds);
    const Vector3 camAt = start + d * 6.5f + l * 1.0f + Vector3{0, 1.6f, 0};
    GameObject* cam = &camera(s, camAt, f->transform().position(), 42.0f)->gameObject();
    cam->AddComponent<ResetPosition>();
    auto* pace = cam->AddComponent<MoveWithMe>();
    pace->target = f;
    pace->offset_z = camAt.z - f->transform().position().z;
    cam->AddComponent<EntraceCameraFOllow>()->target = &f->transform();
    caption(s, "THE OPENERS WALK OUT");
    return s;
}

// The bowler limbers up at his mark: standing or jogging in.
GameObject* bowlerWarmUp(GameObject* root) {
    GameObject* s = scene("BowlerWarmUp", root);
    auto* manager = s->AddComponent<BowlerWarmupCutsceneManager>();
    const Kit side = fieldingKit();
    const Vector3 mark{0.8f, 0.0f, kBowlerCreaseZ + 16.0f};

    manager->cutScene1 = node("Standing", s);
    GameObject* standing = figure("Bowler", "bowler.json", side, {"HeldBall"}, manager->cutScene1, mark);
    performer(*standing, mark, 180.0f, "idle");
    trackingCamera(manager->cutScene1, mark + Vector3{2.5f, 1.6f, -4.0f}, mark + Vector3{1.8f, 1.7f, -3.0f}, 3.0f,
                   chest(*standing));

    manager->cutScene2 = node("Jogging", s);
    GameObject* jogger = figure("Bowler", "runner.json", side, {"HeldBall"}, manager->cutScene2, mark);
    actor(*jogger, mark + Vector3{1.0f, 0, 8.0f}, mark, 3.0f)->arriveYaw = 180.0f;
    manager->Players = jogger->GetComponent<Animator>();
    manager->Players->setEnabled(false);
    trackingCamera(manager->cutScene2, mark + Vector3{3.5f, 1.7f, -3.0f}, mark + Vector3{3.0f, 1.7f, -2.0f}, 3.0f,
                   chest(*jogger));
    caption(s, "WARMING UP");
    return s;
}

// The captains meet in the middle with the umpire while the VS card shows the two sides.
GameObject* vsShow(GameObject* root) {
    constexpr float seconds = 7.8f;
    GameObject* s = scene("VSshow", root);
    const Kit sides[2] = {playerKit(), opponentKit()};
    for (int i = 0; i < 2; ++i) {
        const float sign = i == 0 ? -1.0f : 1.0f;
        GameObject* captain = figure(i == 0 ? "Captain" : "OpponentCaptain", "fielder.json", sides[i], {}, s, {});
        CutSceneActor* a = walker(*captain, {0.5f, 0, 2.6f * sign}, {0.5f, 0, 0.42f * sign}, 1.1f);
        a->arriveYaw = i == 0 ? 0.0f : 180.0f;
        a->onArrive = [](Animator& an) { fielderMove(an, catchBlend); }; // hands out to shake
    }
    GameObject* umpire = figure("Umpire", "umpire.json",
                                plainKit("umpire", Color::rgb8(240, 240, 236), Color::rgb8(30, 30, 36)), {}, s, {});
    performer(*umpire, {-1.3f, 0, 0}, 90.0f, "idle"); // beyond them, facing the camera
    GameObject* f = node("Focus", s, {0.6f, 1.25f, 0.0f});
    trackingCamera(s, {7.0f, 1.6f, -4.5f}, {6.0f, 2.6f, 4.0f}, seconds, &f->transform());
    return s;
}

// The striker's last steps to the crease before he takes guard.
GameObject* walkIn(GameObject* root) {
    GameObject* s = scene("WalkIn", root);
    GameObject* striker = figure("Striker", "batsman.json", battingKit(), batsmanProps(), s, {});
    CutSceneActor* a = actor(*striker, kBatsmanCrease + Vector3{0, 0, 4.4f}, kBatsmanCrease, 2.2f);
    a->arriveYaw = 0.0f;
    a->onShow = [](Animator& an) { an.Play("run"); };
    a->onArrive = [](Animator& an) { an.Play("idle"); };
    trackingCamera(s, {2.6f, 1.9f, 1.0f}, {2.1f, 1.7f, -1.5f}, 2.0f, chest(*striker), 32.0f);
    caption(s, "TAKING GUARD");
    return s;
}

// ---- Wickets

// The dismissed batsman trudges off towards the gate; two fielders celebrate behind him. His card
// is on the overlay.
GameObject* batsmanOut(GameObject* root) {
    constexpr float seconds = 5.0f;
    GameObject* s = scene("BatsmanOut", root);
    const Vector3 start = kBatsmanCrease + Vector3{0.3f, 0, -0.4f};
    const Vector3 off = (kGate - start).normalized(), l = across(off);
    GameObject* out = figure("OutBatsman", "batsman.json", battingKit(), batsmanProps(), s, {});
    CutSceneActor* a = actor(*out, start, start + off * 5.5f, 1.1f);
    a->onShow = [](Animator& an) { an.Play("walkoff"); };
    const Kit field = fieldingKit();
    for (int i = 0; i < 2; ++i) {
        const Vector3 at = start - off * 4.0f + l * (i == 0 ? -2.2f : 2.4f);
        CutSceneActor* c = actor(*figure("Fielder" + std::to_string(i + 1), "fielder.json", field, {}, s, at), at, at);
        c->onShow = [](Animator& an) { fielderMove(an, celebrateBlend); };
    }
    trackingCamera(s, start + off * 9.5f + l * 1.5f + Vector3{0, 1.5f, 0},
                   start + off * 10.5f + l * 2.5f + Vector3{0, 1.7f, 0}, seconds, chest(*out), 38.0f);
    return s;
}

// The next batsman walks in from the gate.
GameObject* batsmanIn(GameObject* root) {
    constexpr float seconds = 5.0f;
    GameObject* s = scene("BatsmanIn", root);
    const Vector3 d = inward(), l = across(d);
    const Vector3 start = kGate + d * 1.0f;
    GameObject* in = figure("NewBatsman", "fielder.json", battingKit(), batsmanProps(), s, {});
    walker(*in, start, start + d * 6.5f, 1.3f);
    trackingCamera(s, start + d * 11.0f - l * 2.0f + Vector3{0, 1.6f, 0},
                   start + d * 12.5f - l * 3.0f + Vector3{0, 1.8f, 0}, seconds, chest(*in), 36.0f);
    caption(s, "NEW BATSMAN");
    return s;
}

// ---- Celebrations

GameObject* batsmanCelebration(GameObject* root) {
    GameObject* s = scene("BatsmanCelebration", root);
    auto* manager = s->AddComponent<BatsmanCelebrationCutsceneManager>();
    const Kit side = battingKit();

    // The striker raises his bat to the crowd at the crease.
    manager->cutScene1 = node("BatRaised", s);
    GameObject* striker = figure("Striker", "batsman.json", side, batsmanProps(), manager->cutScene1, {});
    performer(*striker, kBatsmanCrease, 25.0f, "celebrate", kCelebrationLoop);
    trackingCamera(manager->cutScene1, kBatsmanCrease + Vector3{2.6f, 1.5f, 4.2f},
                   kBatsmanCrease + Vector3{2.0f, 1.6f, 3.2f}, 5.0f, chest(*striker), 38.0f);

    // Both batsmen run to meet mid-pitch and celebrate together.
    manager->cutScene2 = node("TogetherMidPitch", s);
    for (int i = 0; i < 2; ++i) {
        const float sign = i == 0 ? -1.0f : 1.0f;
        GameObject* b =
            figure(i == 0 ? "Striker" : "Partner", "batsman.json", side, batsmanProps(), manager->cutScene2, {});
        CutSceneActor* a = actor(*b, {0.4f * sign, 0, 8.0f * sign}, {0.4f * sign, 0, 1.0f * sign}, 4.5f);
        a->arriveYaw = i == 0 ? 0.0f : 180.0f;
        a->onShow = [](Animator& an) { an.Play("run"); };
        a->onArrive = [](Animator& an) { an.Play("celebrate"); };
        a->recueEvery = kCelebrationLoop;
    }
    GameObject* f = node("Focus", manager->cutScene2, {0, 1.3f, 0});
    trackingCamera(manager->cutScene2, {6.5f, 1.8f, -1.0f}, {5.5f, 2.2f, 1.0f}, 5.0f, &f->transform());
    caption(s, "TARGET REACHED!", gold);
    return s;
}

GameObject* bowlerCelebration(GameObject* root, engine::Text*& captionText) {
    GameObject* s = scene("BowlerCelebration", root);
    auto* manager = s->AddComponent<BowlerCelebrationCutsceneManager>();
    const Kit side = fieldingKit();
    const Vector3 followThrough{0.8f, 0.0f, kBowlerCreaseZ - 2.0f};

    // Arms up where his follow-through ended.
    manager->cutScene1 = node("ArmsUp", s);
    GameObject* alone = figure("Bowler", "bowler.json", side, {}, manager->cutScene1, {});
    performer(*alone, followThrough, 200.0f, "celebrate", kCelebrationLoop);
    trackingCamera(manager->cutScene1, followThrough + Vector3{1.8f, 1.6f, -4.0f},
                   followThrough + Vector3{1.2f, 1.7f, -3.0f}, 4.5f, chest(*alone), 38.0f);

    // He runs off down the pitch, the keeper and the slip running to join him.
    manager->cutScene2 = node("RunToTeam", s);
    const Vector3 meet{1.6f, 0.0f, -2.0f};
    struct Runner {
        const char* name;
        Vector3 from, to;
        float speed;
    };
    const Runner runners[] = {{"Bowler", followThrough, meet, 5.0f},
                              {"Keeper", {0.3f, 0, -12.5f}, meet + Vector3{-0.6f, 0, -1.1f}, 4.2f},
                              {"Slip", {-1.8f, 0, -12.0f}, meet + Vector3{0.7f, 0, -1.2f}, 4.4f}};
    for (const Runner& r : runners) {
        CutSceneActor* a =
            actor(*figure(r.name, "fielder.json", side, {}, manager->cutScene2, {}), r.from, r.to, r.speed);
        a->onShow = [](Animator& an) { fielderMove(an, runBlend); };
        a->onArrive = [](Animator& an) { fielderMove(an, celebrateBlend); };
    }
    GameObject* f = node("Focus", manager->cutScene2, meet + Vector3{0, 1.2f, -0.5f});
    trackingCamera(manager->cutScene2, {7.5f, 2.2f, -5.0f}, {6.5f, 2.6f, -3.5f}, 4.5f, &f->transform(), 44.0f);

    // The whole side jumps in a ring.
    manager->cutScene3 = node("Huddle", s);
    const Vector3 centre{1.5f, 0.0f, -3.0f};
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 72.0f * engine::Mathf::Deg2Rad;
        const Vector3 at = centre + Vector3{std::sin(a), 0, std::cos(a)} * 1.1f;
        GameObject* g =
            figure(i == 0 ? "Bowler" : "Fielder" + std::to_string(i), "fielder.json", side, {}, manager->cutScene3, at);
        CutSceneActor* c = actor(*g, at, at);
        c->arriveYaw = yawOf(centre - at);
        c->onShow = [](Animator& an) { fielderMove(an, celebrateBlend); };
        g->GetComponent<Animator>()->speed = 0.9f + 0.06f * static_cast<float>(i); // not all in step
    }
    GameObject* h = node("Focus", manager->cutScene3, centre + Vector3{0, 1.1f, 0});
    trackingCamera(manager->cutScene3, centre + Vector3{4.5f, 3.0f, -4.5f}, centre + Vector3{3.2f, 2.6f, -3.6f}, 4.5f,
                   &h->transform());

    captionText = caption(s, "WICKET!", gold);
    return s;
}

// The bowler after a boundary: he trudges back to his mark, jogs back, or crouches with his hand
// on the turf, as his animator's "Blend" (drawn by the director) says. Child 0 is the camera, child
// 1 the bowler.
GameObject* bowlerDismay(GameObject* root, const std::string& name, const std::string& text) {
    GameObject* s = scene(name, root);
    const Vector3 start{0.8f, 0.0f, kBowlerCreaseZ - 2.1f};
    const Vector3 offset{1.6f, 0.4f, 5.0f};
    engine::Camera* cam = camera(s, start + Vector3{0, 1.4f, 0} + offset, start + Vector3{0, 1.4f, 0}, 40.0f);
    GameObject* bowler = figure("Bowler", "fielder.json", fieldingKit(), {}, s, {});
    CutSceneActor* a = actor(*bowler, start, start + Vector3{0.8f, 0, 17.0f});
    a->onShow = [](Animator& an) { an.SetBool("action", true); };
    a->pace = [](const Animator& an) {
        const float blend = an.GetFloat("Blend");
        return blend < 0.5f ? 4.0f : blend < 1.5f ? 1.1f : 0.0f;
    };
    cam->gameObject().AddComponent<ResetPosition>();
    auto* follow = cam->gameObject().AddComponent<SmoothFollow>();
    follow->target = chest(*bowler);
    follow->offset = offset;
    caption(s, text, gold);
    return s;
}

// Four cheerleaders dance on a stage beyond the rope, pompoms in hand. The scene is turned so that
// the stage stands off the pitch's line, with the crowd behind it and the sun on the dancers.
GameObject* cheerleaders(GameObject* root) {
    GameObject* s = scene("Cheerleaders", root);
    s->transform().localRotation = engine::Quaternion::Euler(0, 200, 0);
    const Vector3 stage{0.0f, 0.0f, StadiumDressing::boundaryRadius + 1.4f}; // in the scene's own frame
    GameObject* platform = node("Stage", s, stage + Vector3{0, 0.25f, 0});
    auto stageMaterial = std::make_shared<engine::Material>("cut/stage");
    stageMaterial->color = Color::rgb8(120, 36, 120);
    platform->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::box({9.5f, 0.5f, 2.4f}), stageMaterial);
    auto pompom = std::make_shared<engine::Material>("cut/pompom");
    pompom->color = gold;
    pompom->emissionColor = Color{0.3f, 0.24f, 0.05f};
    const Kit kit = plainKit("cheerleader", Color::rgb8(236, 64, 150), Color::rgb8(246, 246, 246));
    for (int i = 0; i < 4; ++i) {
        const Vector3 at = stage + Vector3{-3.0f + 2.0f * static_cast<float>(i), 0.5f, 0};
        GameObject* g = figure("Cheerleader" + std::to_string(i + 1), "fielder.json", kit, {}, s, at);
        CutSceneActor* c = actor(*g, at, at);
        c->arriveYaw = 180.0f; // facing the middle
        c->onShow = [](Animator& an) { fielderMove(an, celebrateBlend); };
        g->GetComponent<Animator>()->speed = 0.85f + 0.1f * static_cast<float>(i % 3);
        for (const char* hand : {"HandL", "HandR"})
            if (engine::Transform* t = part(*g, hand))
                node("Pompom", &t->gameObject(), {0, -0.12f, 0})
                    ->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::sphere(0.14f), pompom);
    }
    GameObject* f = node("Focus", s, stage + Vector3{0, 1.5f, 0});
    const engine::Transform& frame = s->transform();
    trackingCamera(s, frame.TransformPoint(stage + Vector3{-2.5f, 2.0f, -9.5f}),
                   frame.TransformPoint(stage + Vector3{2.5f, 2.4f, -8.5f}), 8.0f, &f->transform(), 38.0f);
    caption(s, "BOUNDARY!", gold);
    return s;
}

// ---- The ball in the field

// A fielder runs in with the ball and throws it to the keeper. Child 0 is the camera that chases
// him, child 1 the fielder (FakeFielder).
GameObject* oneFielder(GameObject* root) {
    GameObject* s = scene("FakeOneFielder", root);
    const Vector3 start{26.0f, 0.0f, 4.0f};
    const Vector3 way = (Vector3{0, 0, StadiumDressing::batsmanStumps.z} - start).normalized();
    const float yaw = yawOf(way);

    GameObject* cam = &camera(s, start - way * 6.5f + Vector3{0, 3.2f, 0}, start, 45.0f)->gameObject();
    cam->transform().setEulerAngles({16.0f, yaw, 0.0f});
    cam->AddComponent<ResetPosition>();

    GameObject* fielder = figure("Fielder", "fakefielder.json", fieldingKit(), {"HeldBall"}, s, start);
    fielder->transform().localRotation = engine::Quaternion::Euler(0, yaw, 0);
    fielder->AddComponent<ResetPosition>();
    auto* fake = fielder->AddComponent<FakeFielder>();
    if (engine::Transform* held = part(*fielder, "HeldBall")) fake->fakeball1 = &held->gameObject();
    cam->AddComponent<FakeFielderCamp>()->target = node("CameraMark", fielder, {0, 0, -6.5f});

    // The throw: from where his 2 s run ends, flat and fast to the keeper's gloves.
    GameObject* ball = node("ThrownBall", s);
    ball->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::sphere(0.05f), FigureBuilder::sharedMaterial("ball"));
    const Vector3 release = start + way * 10.3f + Vector3{0, 1.9f, 0};
    actor(*ball, release, Vector3{0.15f, 0.75f, StadiumDressing::batsmanStumps.z + 0.4f}, 28.0f)->faceTravel = false;
    ball->SetActive(false);
    fake->fakeball2 = ball;
    return s;
}

// The batsmen run two. Child 0 and 1 are the runners; their parent turns the pitch onto its x
// axis, as the runners expect.
GameObject* runners(GameObject* root) {
    GameObject* s = scene("Runners", root);
    s->transform().localRotation = engine::Quaternion::Euler(0, 90, 0); // local x runs down the pitch (world -z)
    const float batsmanEnd = -kBatsmanCrease.z, bowlerEnd = -kBowlerCreaseZ;
    const Kit kit = battingKit();
    struct Lane {
        const char* name;
        float startX, otherX, side, yaw;
    };
    // The striker sets off from the batsman's end, his partner from the bowler's.
    const Lane lanes[] = {{"Striker", batsmanEnd, bowlerEnd, 0.6f, -90.0f},
                          {"Partner", bowlerEnd, batsmanEnd, -0.6f, 90.0f}};
    Running* made[2] = {};
    for (int i = 0; i < 2; ++i) {
        const Lane& lane = lanes[i];
        GameObject* g = figure(lane.name, "runner.json", kit, batsmanProps(), s, {lane.startX, 0, lane.side});
        g->transform().localRotation = engine::Quaternion::Euler(0, lane.yaw, 0);
        made[i] = g->AddComponent<Running>();
    }
    for (int i = 0; i < 2; ++i) {
        const Lane& lane = lanes[i];
        made[i]->target1 = &node(std::string(lane.name) + "Home", s, {lane.startX, 0, lane.side})->transform();
        made[i]->target2 = &node(std::string(lane.name) + "Far", s, {lane.otherX, 0, lane.side})->transform();
    }
    GameObject* f = node("Focus", s, {0, 1.0f, 0});
    trackingCamera(s, {17.0f, 3.8f, -2.0f}, {16.0f, 3.4f, 2.0f}, 7.0f, &f->transform(), 48.0f);
    caption(s, "TAKING TWO");
    return s;
}

// A dot ball fielded near the pitch: the batsmen meet mid-pitch and touch gloves.
GameObject* handShake(GameObject* root) {
    GameObject* s = scene("HandShake", root);
    const Kit side = battingKit();
    for (int i = 0; i < 2; ++i) {
        const float sign = i == 0 ? -1.0f : 1.0f;
        GameObject* b = figure(i == 0 ? "Striker" : "Partner", "fielder.json", side, batsmanProps(), s, {});
        CutSceneActor* a = walker(*b, {0.45f, 0, 5.5f * sign}, {0.45f, 0, 0.45f * sign}, 1.4f);
        a->arriveYaw = i == 0 ? 0.0f : 180.0f;
        a->onArrive = [](Animator& an) { fielderMove(an, catchBlend); }; // gloves out
    }
    GameObject* f = node("Focus", s, {0.45f, 1.3f, 0});
    trackingCamera(s, {4.8f, 1.7f, -2.5f}, {4.0f, 1.8f, -0.5f}, 5.0f, &f->transform());
    caption(s, "DOT BALL");
    return s;
}

// A dot ball: the striker stands in the heat between balls, the camera closing on him.
GameObject* playerSweat(GameObject* root) {
    GameObject* s = scene("PlayerSweat", root);
    GameObject* striker = figure("Striker", "batsman.json", battingKit(), batsmanProps(), s, {});
    CutSceneActor* a = performer(*striker, kBatsmanCrease, 0.0f, "idle");
    a->onArrive = [](Animator& an) { an.SetTrigger("shuffle"); }; // settles his feet now and then
    a->recueEvery = 2.5f;
    trackingCamera(s, kBatsmanCrease + Vector3{2.4f, 1.7f, 0.6f}, kBatsmanCrease + Vector3{1.3f, 1.6f, 0.2f}, 7.5f,
                   part(*striker, "Head"), 34.0f);
    caption(s, "THE HEAT IS ON");
    return s;
}

// ---- Overlays

// The overlay over the playing scenes: the skip control, its caption, the VS card and the card of
// a dismissed batsman.
GameObject* cutCanvas(CutManager& cm, GameObject* root) {
    GameObject* canvas = GameObject::Create("CutCanvas", root);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = overlayOrder;

    // A button a thumb finds at once: bottom right, 300 x 130 reference pixels.
    skipControl(canvas, 300, "SKIP  >>", 54).button->onClick.push_back([&cm] { cm.skip(); });

    cm.cheerLeaderSkip = uiText("SkipCaption", canvas, {1, 0}, {-40, 185}, {800, 60}, "TAP SKIP TO CARRY ON", 40, gold,
                                engine::Text::Alignment::MiddleRight);

    // VS: the two sides' flags either side of the letters, high on the screen over the captains.
    cm.VS = uiBox("VS", canvas, {0.5f, 1}, {0, -40}, {1200, 300});
    uiImage("Backdrop", cm.VS, {0.5f, 0.5f}, {0, 0}, {1200, 300}, Color{0.02f, 0.05f, 0.12f, 0.75f});
    cm.mylogo = uiImage("mylogo", cm.VS, {0, 0.5f}, {60, 0}, {330, 220}, Color::white());
    uiText("Letters", cm.VS, {0.5f, 0.5f}, {0, 0}, {360, 260}, "VS", 170, gold);
    cm.enemylogo = uiImage("enemylogo", cm.VS, {1, 0.5f}, {-60, 0}, {330, 220}, Color::white());

    // The dismissed batsman's card: flag, name, runs(balls), in that child order.
    cm.oldDetail =
        &uiImage("oldDetail", canvas, {0, 0}, {40, 40}, {820, 230}, Color{0.02f, 0.05f, 0.12f, 0.82f})->gameObject();
    uiImage("Flag", cm.oldDetail, {0, 0.5f}, {24, 0}, {210, 140}, Color::white());
    uiText("Name", cm.oldDetail, {0, 1}, {260, -30}, {540, 80}, "", 54, Color::white(),
           engine::Text::Alignment::MiddleLeft);
    uiText("Score", cm.oldDetail, {0, 0}, {260, 30}, {540, 80}, "", 60, gold, engine::Text::Alignment::MiddleLeft);
    uiText("OutLabel", cm.oldDetail, {1, 1}, {-24, -20}, {200, 70}, "OUT", 56, Color::rgb8(240, 70, 60),
           engine::Text::Alignment::MiddleRight);
    return canvas;
}

// The result banners: a shield for the ball's result, a strip for the match's phases.
EffectControll* banners(GameObject* root) {
    GameObject* canvas = GameObject::Create("EffectCanvas", root);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = bannerOrder;
    auto* fx = canvas->AddComponent<EffectControll>();

    auto frame = [&](const char* name, Vector2 size, BannerAnimator*& animator) {
        engine::Image* rim = uiImage(name, canvas, {0.5f, 0.5f}, {0, 240}, size, gold);
        uiImage("Face", &rim->gameObject(), {0.5f, 0.5f}, {0, 0}, {size.x - 24, size.y - 24},
                Color::rgb8(18, 34, 96, 240));
        animator = rim->gameObject().AddComponent<BannerAnimator>();
        rim->gameObject().SetActive(false);
        return &rim->gameObject();
    };
    auto word = [&](GameObject* on, const char* name, const char* text, int size, Color colour = gold) {
        GameObject* g = &uiText(name, on, {0.5f, 0.5f}, {0, 0}, {900, 300}, text, size, colour)->gameObject();
        g->SetActive(false);
        return g;
    };
    fx->sheild = frame("sheild", {640, 380}, fx->sheildAnimator);
    fx->six = word(fx->sheild, "six", "SIX", 190);
    fx->four = word(fx->sheild, "four", "FOUR", 170);
    fx->one = word(fx->sheild, "one", "1 RUN", 140, Color::white());
    fx->two = word(fx->sheild, "two", "2 RUNS", 130, Color::white());
    fx->outt = word(fx->sheild, "outt", "OUT", 190, Color::rgb8(250, 80, 64));
    fx->wide = word(fx->sheild, "wide", "WIDE", 170, Color::white());
    fx->duck =
        &uiText("duck", fx->sheild, {0.5f, 0}, {0, 24}, {600, 70}, "ON A DUCK", 52, Color::white())->gameObject();
    fx->duck->SetActive(false);
    fx->sheildAnimator->reveals.emplace_back("OutOnDuck", fx->duck);

    fx->rec = frame("rec", {1100, 200}, fx->recAnimator);
    fx->startt = word(fx->rec, "startt", "START", 130);
    fx->training = word(fx->rec, "training", "TRAINING", 120);
    fx->bowlingg = word(fx->rec, "bowlingg", "BOWLING", 120);
    fx->batting = word(fx->rec, "batting", "BATTING", 120);
    return fx;
}

} // namespace

CutScenes::Objects CutScenes::build(engine::Transform* parent) {
    Objects out;
    out.root = GameObject::Create("CutScenes", parent);
    auto* cm = node("CutManager", out.root)->AddComponent<CutManager>();
    out.cutManager = cm;

    cm->enterance = entrance(out.root);
    cm->batEntrace = openersWalkOut(out.root);
    cm->BowlerWarmUp = bowlerWarmUp(out.root);
    cm->VSshow = vsShow(out.root);
    cm->WalkIn = walkIn(out.root);
    cm->batout = batsmanOut(out.root);
    cm->batin = batsmanIn(out.root);
    cm->batmancel = batsmanCelebration(out.root);
    cm->bowlerCelb = bowlerCelebration(out.root, cm->bowlerCelbCaption);
    cm->bowlerDisSIX = bowlerDismay(out.root, "BowlerDismaySix", "SIX!");
    cm->bowlerDisfour = bowlerDismay(out.root, "BowlerDismayFour", "FOUR!");
    cm->cheerleader = cheerleaders(out.root);
    cm->FakeOneFielder = oneFielder(out.root);
    cm->Runners = runners(out.root);
    cm->HandShake = handShake(out.root);
    cm->PlayerSweat = playerSweat(out.root);
    cm->CutCanvas = cutCanvas(*cm, out.root);
    // Hidden from the start, so no scene's camera or figures wake before it plays.
    cm->closeAllCUt();
    cm->cheerLeaderSkip->gameObject().SetActive(false);

    out.effectControll = banners(out.root);
    return out;
}
