// One fixed physics step of a match scene: the ball, twelve fielders with catch triggers, the
// batsman and his bat, two sets of stumps, the ground, a ring of boundary boards, the
// field-sized ground-hit trigger and the boundary trigger, with layers set up as the match does
// (the big triggers see only the ball's layer).
//
// Counters: allocs/step counts C++ and Bullet heap allocations per step; the trigger counts show
// what the step reported.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> gAllocations{0};

void* countedAlloc(size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void countedFree(void* p) { std::free(p); }
} // namespace

// Replacement global allocation, counting: the pair is malloc/free by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    void* p = countedAlloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    return p;
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
using namespace engine;

constexpr int kBallLayer = 8;
constexpr int kFielderLayer = 9;
constexpr int kSensorLayer = 10;
constexpr int kBatsmanLayer = 11;
constexpr float kBallRadius = 0.036f;
constexpr Vector3 kRelease{0.62f, 1.72f, 8.23f};

// Counts what a trigger reports, as the match's ground-hit and boundary checks would.
class TriggerCount : public Behaviour {
public:
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerStay(Collider&) override { ++stays; }
    int enters = 0;
    int stays = 0;
};

GameObject* box(const char* name, const Vector3& position, const Vector3& size, int layer = 0, bool trigger = false) {
    GameObject* o = GameObject::Create(name);
    o->transform().localPosition = position;
    o->layer = layer;
    auto* b = o->AddComponent<BoxCollider>();
    b->setSize(size);
    b->setIsTrigger(trigger);
    return o;
}

GameObject* kinematicCapsule(const char* name, const Vector3& position, int layer) {
    GameObject* o = GameObject::Create(name);
    o->transform().localPosition = position;
    o->layer = layer;
    auto* c = o->AddComponent<CapsuleCollider>();
    c->setRadius(0.3f);
    c->setHeight(1.8f);
    c->setCenter({0, 0.9f, 0});
    o->AddComponent<Rigidbody>()->setIsKinematic(true);
    return o;
}

struct MatchScene {
    GameObject* ball = nullptr;
    Rigidbody* ballBody = nullptr;
    GameObject* bat = nullptr;
    TriggerCount* groundHits = nullptr;
    TriggerCount* boundary = nullptr;
    int step = 0;

    MatchScene() {
        World::get().clear();
        PhysicsWorld::reset();
        for (int other : {0, kFielderLayer, kSensorLayer, kBatsmanLayer})
            Physics::IgnoreLayerCollision(kSensorLayer, other);

        box("Ground", {0, -0.5f, 0}, {160, 1, 160})->GetComponent<BoxCollider>()->setMaterial({0.6f, 0.6f, 0.05f});
        for (float z : {-10.0f, 10.12f})
            for (float x : {-0.11f, 0.0f, 0.11f}) box("Stump", {x, 0.355f, z}, {0.035f, 0.71f, 0.035f});
        for (int i = 0; i < 32; ++i) {
            const float a = static_cast<float>(i) * 2.0f * 3.14159265f / 32.0f;
            GameObject* board = box("boundary_ad_fence", {65 * std::sin(a), 0.5f, 65 * std::cos(a)}, {12.8f, 1, 0.3f});
            board->transform().localRotation = Quaternion::Euler(0, a * 57.2957795f, 0);
        }
        groundHits =
            box("GroundHitChecker", {0, 0.05f, 0}, {130, 0.1f, 130}, kSensorLayer, true)->AddComponent<TriggerCount>();
        boundary = box("Boundary", {0, 20, 0}, {128, 40, 128}, kSensorLayer, true)->AddComponent<TriggerCount>();

        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * 2.0f * 3.14159265f / 11.0f;
            const Vector3 at = i == 11 ? Vector3{0, 0, -12} : Vector3{35 * std::sin(a), 0, 35 * std::cos(a)};
            GameObject* fielder = kinematicCapsule(i == 11 ? "Keeper" : "Fielder", at, kFielderLayer);
            GameObject* hands = GameObject::Create("CatchTrigger", fielder);
            hands->layer = kSensorLayer;
            hands->transform().localPosition = {0, 1.2f, 0.5f};
            auto* s = hands->AddComponent<SphereCollider>();
            s->setRadius(1.0f);
            s->setIsTrigger(true);
        }
        GameObject* batsman = kinematicCapsule("batman", {0.3f, 0, -9.3f}, kBatsmanLayer);
        bat = box("Bat", {-0.3f, 0.8f, 0.2f}, {0.11f, 0.8f, 0.1f}, kBatsmanLayer);
        bat->transform().SetParent(&batsman->transform());
        bat->AddComponent<Rigidbody>()->setIsKinematic(true);

        ball = GameObject::Create("Ball");
        ball->layer = kBallLayer;
        auto* sphere = ball->AddComponent<SphereCollider>();
        sphere->setRadius(kBallRadius);
        sphere->setMaterial({0.6f, 0.6f, 0.05f});
        ballBody = ball->AddComponent<Rigidbody>();
        ballBody->setMass(0.16f);
        ballBody->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
        launch();
        PhysicsWorld::get().step(Time::fixedDeltaTime); // builds the world
    }
    ~MatchScene() { World::get().clear(); }

    // A lofted ball: in the air for 1.6 s, relaunched well before it comes down.
    void launch() {
        ball->transform().localPosition = kRelease;
        ballBody->setVelocity({0.4f, 8.0f, -18.0f});
        ballBody->setAngularVelocity({0, 0, 0});
    }

    // One fixed step as the match runs it: the bat swings a little, the ball flies.
    void fixedStep(int relaunchEvery) {
        if (++step % relaunchEvery == 0) launch();
        bat->transform().localRotation = Quaternion::Euler(0, 0, 40.0f * std::sin(static_cast<float>(step) * 0.1f));
        PhysicsWorld::get().step(Time::fixedDeltaTime);
    }
};

void runSteps(benchmark::State& state, int relaunchEvery) {
    MatchScene scene;
    for (int i = 0; i < 100; ++i) scene.fixedStep(relaunchEvery); // warm up the caches and pools
    const uint64_t allocationsBefore = gAllocations.load();
    uint64_t steps = 0;
    for (auto _ : state) {
        scene.fixedStep(relaunchEvery);
        ++steps;
    }
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(gAllocations.load() - allocationsBefore) /
                                                       static_cast<double>(steps ? steps : 1));
    state.counters["boundary stays"] = scene.boundary->stays;
    state.counters["ground hits"] = scene.groundHits->enters;
}

// The ball in the air: no contact changes, the boundary trigger reporting a stay each step.
void BM_PhysicsStepBallInFlight(benchmark::State& state) { runSteps(state, 60); }

// Whole deliveries: flight, first bounce, rolling on, triggers entered and left, relaunch.
void BM_PhysicsStepThroughDeliveries(benchmark::State& state) { runSteps(state, 150); }
} // namespace

BENCHMARK(BM_PhysicsStepBallInFlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepThroughDeliveries)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    btAlignedAllocSetCustom(&countedAlloc, &countedFree);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
