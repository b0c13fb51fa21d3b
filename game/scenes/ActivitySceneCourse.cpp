/*
 * Lays out the warm-up's pieces as objects with colliders, tags and plainly coloured meshes. Small
 * helpers make the repeated parts, and each course builder starts from task(), adds its parts and
 * returns the task object still inactive. Tags tell what a collider stands for; lines, edges and
 * pick-ups are triggers that can be run through, while cones and stumps are solid. The throw also
 * fills a Throw with the figures, the ball and the wicket bodies, for the scene builder to wire up
 * afterwards.
 */
#include "game/scenes/ActivitySceneCourse.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/activity/ActivityTags.h"
#include "game/activity/ActivityTuning.h"
#include "game/activity/CandySpawner.h"
#include "game/activity/ColliderManager.h"
#include "game/activity/RunnerMovement.h"
#include "game/scenes/CutSceneKit.h"
#include "game/scenes/FigureBuilder.h"
#include "game/scenes/SceneColliders.h"

#include <map>
#include <memory>
#include <string>

using CutSceneKit::node;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kBallRadius = 0.036f;
constexpr float kStumpHeight = 0.71f;

// Returns one shared material per name, kept in a static map across scene reloads. The first
// colour given for a name wins: a later call with the same name and another colour gets the old
// material, so a new colour needs a new name. Changing a returned material changes everything
// drawn with it.
std::shared_ptr<engine::Material> colour(const std::string& name, Color c) {
    static std::map<std::string, std::shared_ptr<engine::Material>> made;
    auto& m = made[name];
    if (!m) {
        m = std::make_shared<engine::Material>("activity/" + name);
        m->color = c;
    }
    return m;
}

using SceneColliders::box;

// Draws a mesh on the object itself, or on a child named "mesh" when there is an offset. The child
// lets the object's own origin stay on the ground, at the foot of a cone or stump, while a mesh
// centred on its middle is lifted by half its height.
void draw(GameObject* g, std::shared_ptr<engine::Mesh> mesh, const std::string& material, Color c,
          Vector3 offset = Vector3::zero()) {
    GameObject* holder = g;
    if (offset != Vector3::zero()) {
        holder = node("mesh", g, offset);
    }
    holder->AddComponent<engine::MeshRenderer>(std::move(mesh), colour(material, c));
}

// The task object gets no offset of its own, so the courses give their parts in the root's
// coordinates. The scene builder relies on this when it copies the local position of "Start"
// straight to the runner, whose parent is the root.
GameObject* task(GameObject* root, const char* name, Vector3 start, float yaw) {
    GameObject* t = node(name, root);
    GameObject* s = node("Start", t, start);
    s->transform().localRotation = engine::Quaternion::Euler(0, yaw, 0);
    t->SetActive(false);
    return t;
}

// A line across the way, with its trigger: a success when the runner reaches it.
void finishLine(GameObject* parent, Vector3 at, float width) {
    GameObject* line = node("FinishLine", parent, at);
    line->tag = ActivityTags::FinishLine;
    draw(line, engine::MeshLibrary::box({width, 0.02f, 0.5f}), "finish", Color::rgb8(250, 250, 250), {0, 0.01f, 0});
    for (float side : {-1.0f, 1.0f})
        draw(line, engine::MeshLibrary::cylinder(0.06f, 2.2f), "flagpole", Color::rgb8(255, 206, 60),
             {side * width * 0.5f, 1.1f, 0});
    // The trigger stands on the ground and reaches 2 m up, well above the flat strip that is
    // drawn, so it meets the runner's body and not just his feet.
    box(line, {width, 2.0f, 0.5f}, {0, 1.0f, 0}, true);
}

// A cone the runner must not knock: a light body of its own, so a touch is a collision.
void cone(GameObject* parent, Vector3 at) {
    GameObject* c = node("Cone", parent, at);
    c->tag = ActivityTags::Cones;
    draw(c, engine::MeshLibrary::cylinder(0.16f, 0.5f), "cone", Color::rgb8(255, 120, 20), {0, 0.25f, 0});
    box(c, {0.3f, 0.5f, 0.3f}, {0, 0.25f, 0});
    c->AddComponent<engine::Rigidbody>()->setMass(2.0f);
}

// A stop line is a trigger, not an obstacle: it can be entered, and its tag marks the contact.
// Just a 3 cm strip is drawn on the ground, while the trigger rises to size.y, so a tall size
// catches things in the air too.
GameObject* wall(GameObject* parent, const char* name, Vector3 at, Vector3 size) {
    GameObject* w = node(name, parent, at);
    w->tag = ActivityTags::Stop;
    draw(w, engine::MeshLibrary::box({size.x, 0.03f, size.z}), "stopline", Color::rgb8(200, 40, 40), {0, 0.015f, 0});
    box(w, size, {0, size.y * 0.5f, 0}, true);
    return w;
}

// Describes a sweet by its type, its height and a function that makes one. The height of 0.22 is
// twice the sphere's radius of 0.11, so the two must change together.
CandyTemplate candy(CandyType type, Color c) {
    CandyTemplate t;
    t.type = type;
    t.height = 0.22f;
    // The type and colour are captured by value because the function outlives this call, being
    // stored in the spawner's list.
    t.make = [type, c](engine::Transform* parent, bool collectable) {
        GameObject* g = GameObject::Create(candyTag(type), parent);
        g->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::sphere(0.11f),
                                              colour(std::string("sweet") + candyTag(type), c));
        // A sweet made as not collectable is a bare mesh: without tag or collider it cannot be
        // picked up again. The trigger's radius of 0.15 is a little more than the drawn 0.11,
        // which makes the pick-up forgiving.
        if (collectable) {
            g->tag = candyTag(type);
            auto* s = g->AddComponent<engine::SphereCollider>();
            s->setRadius(0.15f);
            s->setIsTrigger(true);
        }
        return g;
    };
    return t;
}
} // namespace

// A collider without a mesh. The slab is 1 m thick and centred at -0.5, which puts its top at
// exactly y = 0, the height the courses are laid out on.
void ActivitySceneCourse::ground(GameObject* root) {
    GameObject* g = node("ActivityGround", root);
    box(g, {200, 1, 200}, {0, -0.5f, 0});
}

GameObject* ActivitySceneCourse::runner(GameObject* root, float speed) {
    FigureSpec spec;
    spec.name = "Runner";
    spec.controller = "activity_runner.json";
    const CutSceneKit::Kit kit = CutSceneKit::playerKit();
    spec.shirt = kit.shirt;
    spec.body = kit.body;
    spec.tag = ActivityTags::Player;
    GameObject* r = FigureBuilder::build(spec, &root->transform());
    auto* capsule = r->AddComponent<engine::CapsuleCollider>();
    // Half the height of 1.8 is the centre's 0.9, so the capsule's foot rests at the figure's
    // origin.
    capsule->setRadius(0.35f);
    capsule->setHeight(1.8f);
    capsule->setCenter({0, 0.9f, 0});
    auto* rb = r->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so physics does not push or drop him; he moves only where
    // code puts him.
    rb->setIsKinematic(true);
    rb->setUseGravity(false);
    r->AddComponent<ColliderManager>();
    r->AddComponent<RunnerMovement>()->speed = speed;
    // Where the stack of sweets grows: held in front of the chest.
    node("CandyContainer", r, {0.0f, 0.55f, 0.45f});
    return r;
}

GameObject* ActivitySceneCourse::finishWithCones(GameObject* root) {
    GameObject* t = task(root, "FinishTheRun", {-25, 0, -20}, 0);
    finishLine(t, {-25, 0, 6}, 5.0f);
    // A lane of cones, and two in the way.
    for (int i = 0; i < 7; ++i)
        for (float side : {-2.6f, 2.6f}) cone(t, {-25 + side, 0, -16 + 3.0f * static_cast<float>(i)});
    // The side cones stand 5.2 m apart, centre to centre. This one, in the middle, leaves 2.6 -
    // 0.3 = 2.3 m clear on either side for a runner 0.7 m wide; the next leaves 1.5 m to the cone
    // at x = -22.4 and 3.1 m on the other side.
    cone(t, {-25, 0, -9});
    cone(t, {-24.2f, 0, -1});
    return t;
}

GameObject* ActivitySceneCourse::pickTheBall(GameObject* root) {
    GameObject* t = task(root, "PickTheBall", {25, 0, -20}, 0);
    GameObject* ball = node("BallToPick", t, {22, kBallRadius, -7});
    ball->tag = ActivityTags::PickBall;
    draw(ball, engine::MeshLibrary::sphere(kBallRadius * 2.5f), "pickball", Color::rgb8(196, 20, 28));
    GameObject* ring = node("Marker", t, {22, 0.01f, -7});
    draw(ring, engine::MeshLibrary::ring(0.7f, 0.05f), "marker", Color::rgb8(255, 206, 60));
    // The trigger is far larger than the ball, 0.8 m across and 1.6 m high, so running over the
    // spot is enough.
    box(ball, {0.8f, 1.6f, 0.8f}, {0, 0.8f, 0}, true);
    return t;
}

GameObject* ActivitySceneCourse::sweets(GameObject* root, const ActivityTuning& tuning) {
    GameObject* t = task(root, "CollectTheSweets", {-30, 0, 15}, 0);
    GameObject* spawnerObj = node("CandySpawner", t, {-40, 0, 19});
    auto* spawner = spawnerObj->AddComponent<CandySpawner>();
    spawner->Candies = {candy(CandyType::Candy, Color::rgb8(230, 40, 50)),
                        candy(CandyType::Candy1, Color::rgb8(60, 200, 80)),
                        candy(CandyType::Candy2, Color::rgb8(60, 120, 240))};
    spawner->NumberOfRows = tuning.sweetRows;
    spawner->DelayInSpawning = tuning.sweetDelay;
    // The line moves back a metre for each row of sweets: 10 rows put it at z = 19 + 10 + 2 = 31.
    finishLine(t, {-30, 0, 19.0f + static_cast<float>(tuning.sweetRows) + 2.0f}, 5.0f);
    return t;
}

GameObject* ActivitySceneCourse::stayOnThePath(GameObject* root) {
    GameObject* t = task(root, "StayOnThePath", {30, 0, 12}, 0);
    // The path is 4 m wide; stepping over either edge is a miss.
    wall(t, "LeftEdge", {28.5f - 0.25f, 0, 26}, {0.5f, 2.0f, 30.0f});
    // Each edge is shifted outward by half its 0.5 m thickness, so the inner faces lie at x = 28.5
    // and 32.5, exactly on the borders of the drawn path.
    wall(t, "RightEdge", {32.5f + 0.25f, 0, 26}, {0.5f, 2.0f, 30.0f});
    draw(node("Path", t, {30.5f, 0.005f, 26}), engine::MeshLibrary::box({4.0f, 0.01f, 30.0f}), "path",
         Color::rgb8(214, 190, 140));
    finishLine(t, {31.5f, 0, 38}, 4.0f);
    return t;
}

// Expects a fresh Throw: the wicket bodies are appended to whatever the list already holds.
GameObject* ActivitySceneCourse::throwAtTheStumps(GameObject* root, Throw& out) {
    GameObject* t = task(root, "HitTheStumps", {10, 0, -30}, 0);
    const CutSceneKit::Kit kit = CutSceneKit::fieldingKit();
    FigureSpec thrower;
    thrower.name = "ThrowingFielder";
    thrower.controller = "activity_thrower.json";
    thrower.shirt = kit.shirt;
    thrower.body = kit.body;
    // The thrower is given no position here, unlike the catcher; the scene builder passes him on
    // as this task's player, together with its "Start".
    out.fielder = FigureBuilder::build(thrower, &t->transform());
    // Copying the thrower's spec keeps both fielders in the same kit; name, controller and props
    // are then replaced.
    FigureSpec catcher = thrower;
    catcher.name = "CatchingFielder";
    catcher.controller = "fielder.json";
    catcher.props = {"GloveL"};
    out.catcher = FigureBuilder::build(catcher, &t->transform());
    out.catcher->transform().localPosition = {10.8f, 0, -20.8f};
    out.catcher->transform().localRotation = engine::Quaternion::Euler(0, 180, 0);

    GameObject* b = node("ThrowBall", t, {10.25f, 1.2f, -29.4f});
    draw(b, engine::MeshLibrary::sphere(kBallRadius), "ball", Color::rgb8(196, 20, 28));
    b->AddComponent<engine::SphereCollider>()->setRadius(kBallRadius);
    auto* rb = b->AddComponent<engine::Rigidbody>();
    rb->setMass(1.0f);
    // The ball and the stumps' boxes are only centimetres thick. At 20 m/s a 0.02 s step covers
    // 0.4 m, so checking the end positions alone could let the ball jump past a stump.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    b->AddComponent<ColliderManager>();
    out.ball = b;

    // Three stumps and two bails, held until the ball breaks them.
    const Vector3 base{10.25f, 0, -22};
    // Centres 0.11 m apart: x = 10.14, 10.25 and 10.36, named Stump1 to Stump3.
    for (int i = -1; i <= 1; ++i) {
        GameObject* s = node("Stump" + std::to_string(i + 2), t, base + Vector3{0.11f * static_cast<float>(i), 0, 0});
        s->tag = ActivityTags::Wicket;
        draw(s, engine::MeshLibrary::cylinder(0.018f, kStumpHeight), "stump", Color::rgb8(236, 222, 184),
             {0, kStumpHeight * 0.5f, 0});
        box(s, {0.04f, kStumpHeight, 0.04f}, {0, kStumpHeight * 0.5f, 0});
        auto* body = s->AddComponent<engine::Rigidbody>();
        body->setMass(1.0f);
        body->setIsKinematic(true);
        out.wickets.push_back(body);
    }
    // Each bail bridges two stumps: the centres at -0.055 and +0.055 with a length of 0.11 span x
    // = 10.14 to 10.25 and 10.25 to 10.36. The 0.012 lift less half the 0.02 thickness leaves 2 mm
    // above the stumps, so the boxes do not start out overlapping.
    for (int i = 0; i < 2; ++i) {
        GameObject* bail = node("Bail" + std::to_string(i + 1), t,
                                base + Vector3{-0.055f + 0.11f * static_cast<float>(i), kStumpHeight + 0.012f, 0});
        bail->tag = ActivityTags::Wicket;
        draw(bail, engine::MeshLibrary::box({0.11f, 0.02f, 0.02f}), "bail", Color::rgb8(226, 208, 166));
        box(bail, {0.11f, 0.02f, 0.02f});
        auto* body = bail->AddComponent<engine::Rigidbody>();
        body->setMass(0.5f);
        body->setIsKinematic(true);
        out.wickets.push_back(body);
    }
    // Behind the stumps: a ball that gets past them is a miss.
    wall(t, "MissedLine", {10.25f, 0, -18}, {24.0f, 6.0f, 1.0f});
    return t;
}
