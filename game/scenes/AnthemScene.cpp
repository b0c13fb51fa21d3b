#include "game/scenes/AnthemScene.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MenuManger.h"
#include "game/kits/KitDressing.h"
#include "game/match/SimpleLookAT.h"
#include "game/presentation/AnthumCutScene.h"
#include "game/presentation/AnthumManager.h"
#include "game/presentation/CutSceneActor.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/TossCutsceneManager.h"
#include "game/scenes/CutSceneKit.h"
#include "game/scenes/StadiumEnvironments.h"

#include <string>

using engine::Animator;
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace CutSceneKit;

namespace {
constexpr int kPlayersInLine = 11;

// A side lined up square of the pitch, facing the main camera's end, with the camera that
// walks slowly along the line.
GameObject* lineUp(GameObject* parent, const std::string& name, const Kit& kit, float centreX) {
    GameObject* team = node(name, parent);
    for (int i = 0; i < kPlayersInLine; ++i) {
        const Vector3 at{centreX + (static_cast<float>(i) - 5.0f) * 1.0f, 0.0f, 0.0f};
        GameObject* p = figure(name + "Player" + std::to_string(i + 1), "fielder.json", kit, {}, team, at);
        CutSceneActor* a = actor(*p, at, at);
        a->arriveYaw = 0.0f;
        a->onShow = fielderStand;
    }
    return team;
}

GameObject* lineCamera(GameObject* parent, const char* name, float centreX) {
    GameObject* cam = node(name, parent);
    GameObject* look = node("Focus", cam, {centreX, 1.4f, 0.0f});
    GameObject* lens = &camera(cam, {centreX - 4.0f, 1.7f, 5.5f}, look->transform().position(), 45.0f)->gameObject();
    actor(*lens, {centreX - 4.0f, 1.7f, 5.5f}, {centreX + 4.0f, 1.7f, 5.0f}, 0.5f)->faceTravel = false;
    lens->AddComponent<SimpleLookAT>()->target = &look->transform();
    return cam;
}

// The wide view at the pitch: the umpire with both captains at the toss.
GameObject* tossView(GameObject* parent) {
    GameObject* cam = node("cam3", parent);
    const Vector3 spot{0.0f, 0.0f, -4.0f};
    auto* toss = node("Toss", cam)->AddComponent<TossCutsceneManager>();
    GameObject* umpire =
        figure("Umpire", "umpire.json", plainKit("umpire", Color::rgb8(240, 240, 236), Color::rgb8(30, 30, 36)), {},
               &toss->gameObject(), spot + Vector3{0, 0, -0.9f}); // facing the camera
    GameObject* tosser =
        figure("TossingCaptain", "fielder.json", playerKit(), {}, &toss->gameObject(), spot + Vector3{-0.8f, 0, 0});
    CutSceneActor* a = actor(*tosser, tosser->transform().localPosition, tosser->transform().localPosition);
    a->arriveYaw = 60.0f;
    // Hands out for the coin; cued again, so it holds once the toss manager lets him move.
    a->onShow = [](Animator& an) { fielderMove(an, catchBlend); };
    a->onArrive = a->onShow;
    a->recueEvery = 1.0f;
    GameObject* caller =
        figure("CallingCaptain", "fielder.json", opponentKit(), {}, &toss->gameObject(), spot + Vector3{0.8f, 0, 0});
    caller->transform().localRotation = engine::Quaternion::Euler(0, -60, 0);
    toss->umpireCharacter = umpire;
    toss->playerTossCharacter = tosser;
    toss->playerIdleCharacter = caller;
    GameObject* focus = node("Focus", cam, spot + Vector3{0, 1.2f, 0});
    camera(cam, spot + Vector3{3.5f, 2.2f, 5.0f}, focus->transform().position(), 40.0f);
    return cam;
}

// The skip control with its caption, the loading panel and the scene's title.
void overlay(AnthumCutScene& scene, GameObject* root) {
    GameObject* canvas = GameObject::Create("AnthemCanvas", root);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = overlayOrder;
    caption(canvas, "NATIONAL ANTHEMS", gold);

    const SkipControl skip = skipControl(canvas, 460, "", 46);
    skip.button->onClick.push_back([&scene] { scene.skip(); });
    scene.skiptext = skip.label;
    scene.skipper = skip.object;
    scene.loading = loadingCover(canvas);
}
} // namespace

void AnthemScene::build() {
    SoundManager::ensure();
    GameObject* root = GameObject::Create("Anthem");
    StadiumEnvironments::add(root); // the teams line up in the stadium the player picked
    if (MenuManger* mm = MenuManger::instancee) KitDressing::dressSides(*mm); // the teams line up in their kits

    auto* cams = node("AnthumManager", root)->AddComponent<AnthumManager>();
    GameObject* pictures = &cams->gameObject();
    // The visitors' anthem plays first, so they are the first side shown.
    cams->team1 = lineUp(pictures, "team1", opponentKit(), -7.0f);
    cams->team2 = lineUp(pictures, "team2", playerKit(), 7.0f);
    cams->cam1 = lineCamera(pictures, "cam1", -7.0f);
    cams->cam2 = lineCamera(pictures, "cam2", 7.0f);
    cams->cam3 = tossView(pictures);
    for (GameObject* later : {cams->team2, cams->cam2, cams->cam3}) later->SetActive(false);

    auto* scene = node("AnthumCutScene", root)->AddComponent<AnthumCutScene>();
    overlay(*scene, root);
}
