/*
 * Builds the intro scene as one tree under "Intro": a director object with the StartCutScene and
 * CutSceneOnStart components, two posed players, three camera settings and an overlay with the
 * skip control. build() fills the two components with the players, kit textures, settings and
 * skies they work on, and nothing here plays the sequence itself. The players share one kit
 * material, which is also handed to CutSceneOnStart.
 */
#include "game/scenes/IntroScene.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/image/Texture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/SimpleLookAT.h"
#include "game/presentation/CutSceneActor.h"
#include "game/presentation/CutSceneOnStart.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StartCutScene.h"
#include "game/scenes/CutSceneKit.h"
#include "game/scenes/StadiumDressing.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace CutSceneKit;

namespace {
// Ground points where the two players stand, taken from the stadium's stumps so that they follow
// if the pitch is moved.
constexpr Vector3 kCrease{0.35f, 0.0f, StadiumDressing::batsmanStumps.z + StadiumDressing::poppingCreaseDistance};
constexpr Vector3 kMark{0.8f, 0.0f, StadiumDressing::bowlerStumps.z - 3.0f};

std::shared_ptr<engine::SkyMaterial> sky(Color top, Color horizon) {
    auto s = std::make_shared<engine::SkyMaterial>();
    s->topColor = top;
    s->horizonColor = horizon;
    return s;
}

// One setting: a camera drifting from `from` to `to` while watching `target`.
GameObject* setting(GameObject* parent, const char* name, Vector3 from, Vector3 to, engine::Transform* target,
                    float fieldOfView) {
    GameObject* env = node(name, parent);
    engine::Camera* cam = camera(env, from, target->position(), fieldOfView);
    // The camera's heading comes from SimpleLookAT below, so the actor must not turn it along its
    // path. The last argument is a third of the drift's length: about 0.43 for the crease setting,
    // which moves by (1, -0.1, 0.8).
    actor(cam->gameObject(), from, to, (to - from).magnitude() / 3.0f)->faceTravel = false;
    cam->gameObject().AddComponent<SimpleLookAT>()->target = target;
    // Settings start switched off, so their cameras do not compete before one is chosen.
    env->SetActive(false);
    return env;
}

void overlay(StartCutScene& intro, GameObject* root) {
    GameObject* canvas = GameObject::Create("IntroCanvas", root);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = overlayOrder;
    caption(canvas, "THE TEAMS OF THE WORLD", gold);

    const SkipControl skip = skipControl(canvas, 300, "SKIP  >>", 54);
    // The handler keeps a reference to intro, which therefore has to live as long as the button;
    // both hang under the same root.
    skip.button->onClick.push_back([&intro] { intro.skip(); });
    intro.skipper = skip.object;
    intro.loading = loadingCover(canvas);
}
} // namespace

void IntroScene::build(const GameData& data) {
    SoundManager::ensure();
    StadiumDressing::build(0);
    GameObject* root = GameObject::Create("Intro");

    GameObject* director = node("StartCutScene", root);
    auto* intro = director->AddComponent<StartCutScene>();
    auto* scenery = director->AddComponent<CutSceneOnStart>();

    // Both players wear the showcase kit, re-dressed team by team.
    scenery->playerMaterial = std::make_shared<engine::Material>("intro/kit");
    // Teams without a kit are passed over because front() needs at least one entry. The list's
    // positions match those of WorldCup just as long as none is skipped.
    for (const Team& team : data.WorldCup)
        if (!team.kits.empty())
            scenery->playerTexturesOfAllTeam.push_back(engine::Texture::named(team.kits.front().kit));
    // Both figures get this kit, so putting another texture on playerMaterial changes both shirts
    // at once. The trousers have a plain material of their own and stay as they are.
    const Kit kit{scenery->playerMaterial,
                  plainKit("introTrousers", Color::rgb8(236, 236, 230), Color::rgb8(236, 236, 230)).body};
    intro->p1 = figure("Batsman", "batsman.json", kit, batsmanProps(), root, {});
    // Start and end are the same point, so the batsman stays at the crease; the bowler below is
    // held at his mark in the same way.
    CutSceneActor* stance = actor(*intro->p1, kCrease, kCrease);
    stance->arriveYaw = 0.0f;
    stance->onShow = [](engine::Animator& a) { a.Play("idle"); };
    intro->p2 = figure("Bowler", "bowler.json", kit, {"HeldBall"}, root, {});
    CutSceneActor* bowler = actor(*intro->p2, kMark, kMark);
    bowler->arriveYaw = 180.0f;
    bowler->onShow = [](engine::Animator& a) { a.Play("celebrate"); };
    bowler->onArrive = bowler->onShow;
    bowler->recueEvery = 3.2f;

    // The focus points stand above the ground, 1.2 up for the batsman and 1.3 for the bowler, so
    // the cameras aim at the body and not at the feet.
    GameObject* batsmanFocus = node("BatsmanFocus", root, kCrease + Vector3{0, 1.2f, 0});
    GameObject* middle = node("Middle", root, {0.5f, 1.0f, 0.0f});
    GameObject* bowlerFocus = node("BowlerFocus", root, kMark + Vector3{0, 1.3f, 0});
    scenery->Env = {
        setting(root, "AtTheCrease", kCrease + Vector3{-3.5f, 1.5f, 3.0f}, kCrease + Vector3{-2.5f, 1.4f, 3.8f},
                &batsmanFocus->transform(), 40.0f),
        setting(root, "DownThePitch", {1.5f, 2.2f, 20.0f}, {1.0f, 2.0f, 17.0f}, &middle->transform(), 36.0f),
        setting(root, "TheBowler", kMark + Vector3{3.0f, 1.7f, -4.0f}, kMark + Vector3{2.0f, 1.6f, -3.5f},
                &bowlerFocus->transform(), 38.0f),
    };
    // Top colour first, then horizon: bright blue, violet over orange, and a near black night.
    scenery->allSkyBoxes = {sky(Color::rgb8(58, 120, 214), Color::rgb8(196, 222, 245)),
                            sky(Color::rgb8(60, 52, 120), Color::rgb8(250, 170, 110)),
                            sky(Color::rgb8(10, 14, 36), Color::rgb8(40, 52, 90))};
    overlay(*intro, root);
}
