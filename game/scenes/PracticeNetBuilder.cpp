#include "game/scenes/PracticeNetBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/NetAnimations.h"
#include "game/effects/Netting.h"
#include "game/match/MatchTags.h"
#include "game/scenes/SceneColliders.h"
#include "game/scenes/SceneLayers.h"

#include <memory>
#include <string>

using engine::GameObject;
using engine::Vector3;
using SceneColliders::box;

namespace {
// The net's shape, from the batsman's stumps: 5.2 wide, 3.5 high, from 3.2 behind him to 14
// in front, open towards the bowler.
constexpr float kHalfWidth = 2.6f, kHeight = 3.5f, kBack = -3.2f, kFront = 14.0f;
constexpr float kLength = kFront - kBack;
constexpr float kMiddleZ = (kFront + kBack) * 0.5f;
constexpr float kCell = 0.18f; // the netting's mesh, metres: coarse enough not to shimmer down the nets
// How slack a panel hangs at rest, as a fraction of its full bulge (1 m): a few centimetres.
constexpr float kRestSlack = 0.03f;
// A joint reaches this far either side of its panel, so the ball meets it as it meets the net.
constexpr float kJointDepth = 0.6f;

GameObject* node(const std::string& name, GameObject* parent, Vector3 position, Vector3 euler = Vector3::zero()) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().localPosition = position;
    g->transform().localRotation = engine::Quaternion::Euler(euler.x, euler.y, euler.z);
    return g;
}

// What the ball meets: the same walls, roof, back and trigger the net has always had.
void buildWalls(GameObject* net) {
    auto wall = [&](const char* name, Vector3 position, Vector3 size) {
        GameObject* w = node(name, net, position);
        w->tag = MatchTags::Net;
        box(w, size);
    };
    wall("NetLeft", {-kHalfWidth, 1.75f, 6.0f}, {0.05f, kHeight, 16.0f});
    wall("NetRight", {kHalfWidth, 1.75f, 6.0f}, {0.05f, kHeight, 16.0f});
    wall("NetRoof", {0.0f, kHeight, 6.0f}, {2 * kHalfWidth, 0.05f, 16.0f});
    wall("NetBack", {0.0f, 1.75f, kBack}, {2 * kHalfWidth, kHeight, 0.05f});
    GameObject* behind = node("NetTrigger", net, {0.0f, 1.6f, -2.0f});
    behind->tag = MatchTags::Net;
    box(behind, {5.0f, 3.2f, 2.0f}, Vector3::zero(), true);
}

struct Joint {
    const char* name;
    Vector3 position; // the middle of its panel
    Vector3 outward; // Euler angles that turn the panel's face out of the net
    float width, height; // of its panel
    Vector3 reach; // its trigger, round the panel
};

// Each side in an upper and a lower half, the roof, the back behind the stumps.
constexpr float kHalf = kHeight * 0.5f;
const Joint kJoints[] = {
    {"TopLeft_joint",
     {-kHalfWidth, kHalf * 1.5f, kMiddleZ},
     {0, -90, 0},
     kLength,
     kHalf,
     {kJointDepth, kHalf, kLength}},
    {"BottomLeft_joint",
     {-kHalfWidth, kHalf * 0.5f, kMiddleZ},
     {0, -90, 0},
     kLength,
     kHalf,
     {kJointDepth, kHalf, kLength}},
    {"TopRight_joint", {kHalfWidth, kHalf * 1.5f, kMiddleZ}, {0, 90, 0}, kLength, kHalf, {kJointDepth, kHalf, kLength}},
    {"BottomRight_joint",
     {kHalfWidth, kHalf * 0.5f, kMiddleZ},
     {0, 90, 0},
     kLength,
     kHalf,
     {kJointDepth, kHalf, kLength}},
    {"MiddleUp_joint",
     {0, kHeight, kMiddleZ},
     {-90, 0, 0},
     2 * kHalfWidth,
     kLength,
     {2 * kHalfWidth, kJointDepth, kLength}},
    {"MiddleDown_joint",
     {0, kHalf, kBack},
     {0, 180, 0},
     2 * kHalfWidth,
     kHeight,
     {2 * kHalfWidth, kHeight, kJointDepth}},
};

// The netting: a panel under each joint, bulged by the cloth's animator ("scenery/practice_net.json").
GameObject* buildCloth(GameObject* net) {
    // The joints pair with the ball's layer only: nothing else on the field reports to them.
    for (int layer = 0; layer < 32; ++layer)
        engine::Physics::IgnoreLayerCollision(SceneLayers::NetJoints, layer, layer != SceneLayers::Default);
    GameObject* cloth = node("NetCloth", net, Vector3::zero());
    const auto material = Netting::material();
    for (const Joint& j : kJoints) {
        GameObject* joint = node(j.name, cloth, j.position);
        joint->layer = SceneLayers::NetJoints;
        box(joint, j.reach, Vector3::zero(), true);
        GameObject* panel = node("Panel", joint, Vector3::zero(), j.outward);
        panel->transform().localScale = {1, 1, kRestSlack};
        panel->AddComponent<engine::MeshRenderer>(Netting::panel(j.width, j.height, kCell), material);
    }
    cloth->AddComponent<engine::Animator>(engine::AnimatorController::load("scenery/practice_net.json"));
    return cloth;
}

// Posts down both sides and rails along the top and across the roof, which the netting hangs
// from. Drawn only: the ball meets the walls.
void buildFrame(GameObject* net) {
    auto metal = std::make_shared<engine::Material>("net frame");
    metal->color = engine::Color::rgb8(70, 74, 78);
    constexpr int kBays = 3;
    for (int i = 0; i <= kBays; ++i) {
        const float z = kBack + kLength * static_cast<float>(i) / kBays;
        for (float side : {-kHalfWidth, kHalfWidth})
            node("NetPost", net, {side, kHalf, z})
                ->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::cylinder(0.04f, kHeight), metal);
        node("NetBar", net, {0, kHeight, z})
            ->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::box({2 * kHalfWidth, 0.06f, 0.06f}), metal);
    }
    for (float side : {-kHalfWidth, kHalfWidth})
        node("NetRail", net, {side, kHeight, kMiddleZ})
            ->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::box({0.06f, 0.06f, kLength}), metal);
}
} // namespace

GameObject* PracticeNetBuilder::build(GameObject* root, Vector3 stumps, GameObject& ball) {
    GameObject* net = node("PracticeNet", root, stumps);
    buildWalls(net);
    buildCloth(net);
    buildFrame(net);
    ball.AddComponent<NetAnimations>();
    net->SetActive(false);
    return net;
}
