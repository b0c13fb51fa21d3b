// The reference for the headless match: the match's bodies in a plain Bullet world, no game and
// no engine around them. The same ground, field-sized ground-hit box and boundary rope (triggers
// that see only the ball), 36 boards and 36 stand walls, eight fielders' kinematic capsules that
// run at the ball, the bat, both sets of stumps and the ball, struck into the field every three
// seconds. Frames of 1/60 s with 0.02 s physics steps, as the game runs them.
//   bare_bullet_bench [--frames N]
// Prints one JSON line: frames, wall_s, fps, frame_p50_us, frame_p99_us, peak_memory_mb.
#include <btBulletDynamicsCommon.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStep = 0.02f;
constexpr float kBoundary = 65.0f, kFence = 68.0f;
// Collision groups: what the match's layers amount to.
constexpr int kBall = 1, kFielders = 2, kSensors = 4, kScenery = 8, kBatsman = 16;

// Bullet keeps plain pointers to what it is given, so growing a vector must not move the shapes,
// objects and motion states; only their unique_ptr moves. The world is built from the four parts
// before it, so they are declared first.
struct World {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;

    template <class Shape, class... Args>
    Shape* shape(Args&&... args) {
        shapes.push_back(std::make_unique<Shape>(std::forward<Args>(args)...));
        return static_cast<Shape*>(shapes.back().get());
    }

    // A trigger's overlaps are still found, so it costs collision work, but it pushes nothing
    // away.
    btCollisionObject* fixed(btCollisionShape* s, const btTransform& pose, int group, int mask, bool trigger = false) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(s);
        o->setWorldTransform(pose);
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        world.addCollisionObject(o.get(), group, mask);
        objects.push_back(std::move(o));
        return objects.back().get();
    }

    // A mass of 0 makes a body that the main loop moves: Bullet takes its pose from the motion
    // state at each step, and it must not fall asleep, or that pose would no longer be read. A
    // body with mass is moved by forces and contacts.
    btRigidBody* body(btCollisionShape* s, const btTransform& pose, float mass, int group, int mask) {
        motions.push_back(std::make_unique<btDefaultMotionState>(pose));
        btVector3 inertia(0, 0, 0);
        if (mass > 0) s->calculateLocalInertia(mass, inertia);
        auto rb = std::make_unique<btRigidBody>(mass, motions.back().get(), s, inertia);
        if (mass == 0) {
            rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            rb->setActivationState(DISABLE_DEACTIVATION);
        }
        world.addRigidBody(rb.get(), group, mask);
        btRigidBody* raw = rb.get();
        objects.push_back(std::move(rb));
        return raw;
    }
};

btTransform at(float x, float y, float z, float yawDegrees = 0) {
    return btTransform(btQuaternion(btVector3(0, 1, 0), yawDegrees * kPi / 180.0f), btVector3(x, y, z));
}

double peakMemoryMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char** argv) {
    long frames = 40000;
    // Stops one short of the end so that a value follows. At least one frame is run, as text that
    // is no number reads as 0 and the percentiles need an entry.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1L, std::atol(argv[i + 1]));

    World w;
    w.world.setGravity(btVector3(0, -9.81f, 0));
    // A pair is tested only if each side's mask holds the other's group. The ground therefore
    // meets the ball, but not the fielders, whose own mask leaves out kScenery.
    const int solid = kBall | kFielders | kBatsman;
    // Bullet's boxes take half sizes: this one is 1 m thick and centred at -0.5, so its top is at
    // height 0.
    w.fixed(w.shape<btBoxShape>(btVector3(100, 0.5f, 100)), at(0, -0.5f, 0), kScenery, solid);
    w.fixed(w.shape<btBoxShape>(btVector3(kBoundary + 2, 0.15f, kBoundary + 2)), at(0, 0.15f, 0), kSensors, kBall,
            true);
    w.fixed(w.shape<btCapsuleShape>(kBoundary, 600.0f), at(0, 0, 0), kSensors, kBall | kFielders, true);
    btBoxShape* board = w.shape<btBoxShape>(btVector3(6.0f, 0.5f, 0.15f));
    btBoxShape* stand = w.shape<btBoxShape>(btVector3(7.0f, 10.0f, 0.5f));
    for (int i = 0; i < 36; ++i) {
        const float degrees = 10.0f * static_cast<float>(i), a = degrees * kPi / 180.0f;
        // Position and yaw use the same angle, so each board faces the middle: at i = 9 it stands
        // at x = 68, z = 0 with its length along z. Twelve metres of board every 10 degrees leave
        // no gap, as a closed ring needs 2 * 68 * tan(5 degrees), about 11.9.
        w.fixed(board, at(kFence * std::sin(a), 0.5f, kFence * std::cos(a), degrees), kScenery, kBall);
        w.fixed(stand, at((kFence + 8) * std::sin(a), 10.0f, (kFence + 8) * std::cos(a), degrees), kScenery, kBall);
    }
    btBoxShape* stump = w.shape<btBoxShape>(btVector3(0.02f, 0.36f, 0.02f));
    for (float z : {-10.0f, 10.0f})
        for (float x : {-0.11f, 0.0f, 0.11f}) w.fixed(stump, at(x, 0.36f, z), kScenery, kBall);

    // Fielders: a capsule a metre up inside a compound, as a figure's reach sits above his feet.
    btCapsuleShape* reach = w.shape<btCapsuleShape>(0.6f, 0.8f);
    std::vector<btRigidBody*> fielders;
    for (int i = 0; i < 8; ++i) {
        auto* compound = w.shape<btCompoundShape>();
        compound->addChildShape(at(0, 1.0f, 0), reach);
        const float a = static_cast<float>(i) * kPi / 4.0f;
        fielders.push_back(w.body(compound, at(30 * std::sin(a), 0, 30 * std::cos(a)), 0, kFielders, kBall | kSensors));
    }
    btRigidBody* bat =
        w.body(w.shape<btBoxShape>(btVector3(0.055f, 0.4f, 0.05f)), at(-0.3f, 0.8f, -9.5f), 0, kBatsman, kBall);
    btRigidBody* ball = w.body(w.shape<btSphereShape>(0.036f), at(0, 0.8f, -9), 0.16f, kBall,
                               kScenery | kFielders | kSensors | kBatsman);
    // At 20 m/s the ball moves 0.4 m in a step, ten times the 0.04 m of a stump, and could pass it
    // between two steps. Beyond 0.036 m of movement Bullet sweeps the ball along its path instead.
    ball->setCcdMotionThreshold(0.036f);
    ball->setCcdSweptSphereRadius(0.036f);
    ball->setRestitution(0.6f);
    ball->setFriction(0.6f);
    ball->setRollingFriction(0.02f);

    const btVector3 strokes[] = {{9.0f, 1.5f, 14.0f}, {-10.0f, 1.0f, 12.0f}, {2.0f, 2.0f, 20.0f}};
    std::vector<double> times;
    times.reserve(static_cast<size_t>(frames));
    float accumulator = 0;
    long step = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long f = 0; f < frames; ++f) {
        const auto t0 = std::chrono::steady_clock::now();
        if (f % 180 == 0) { // struck again from the crease
            ball->setWorldTransform(at(0, 0.8f, -9));
            ball->getMotionState()->setWorldTransform(at(0, 0.8f, -9));
            // Frames 0, 180 and 360 take the three strokes in turn, and 540 the first again.
            ball->setLinearVelocity(strokes[(f / 180) % 3]);
            ball->setAngularVelocity(btVector3(0, 0, 0));
            // A ball that has come to rest may be asleep and would not move with its new velocity.
            ball->activate(true);
        }
        accumulator += kFrame;
        // A frame is shorter than a step, so it runs one step or none: five steps in about six
        // frames.
        while (accumulator >= kStep) {
            accumulator -= kStep;
            const btVector3 target = ball->getWorldTransform().getOrigin();
            for (btRigidBody* fielder : fielders) { // run at the ball, 7 m/s
                btTransform pose;
                fielder->getMotionState()->getWorldTransform(pose);
                btVector3 to = target - pose.getOrigin();
                to.setY(0);
                // Under 1 cm there is no direction worth normalising. A step covers 7 * 0.02 =
                // 0.14 m, or the rest of the way if that is less, so a fielder does not run past
                // the ball.
                if (to.length2() > 1e-4f)
                    pose.setOrigin(pose.getOrigin() + to.normalized() * std::min(7.0f * kStep, to.length()));
                fielder->getMotionState()->setWorldTransform(pose);
            }
            btTransform swing = at(-0.3f, 0.8f, -9.5f, 40.0f * std::sin(static_cast<float>(step++) * 0.3f));
            bat->getMotionState()->setWorldTransform(swing);
            // With 0 substeps Bullet takes the given time as one step and does no accumulating of
            // its own; the loop above does it.
            w.world.stepSimulation(kStep, 0);
        }
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::sort(times.begin(), times.end());
    // Needs the sorted list: for 40000 frames the median is entry 19999 and p99 entry 39599.
    auto pct = [&](double p) { return times[static_cast<size_t>(p * static_cast<double>(times.size() - 1))]; };
    std::printf("{\"frames\": %ld, \"wall_s\": %.4f, \"fps\": %.0f, \"frame_p50_us\": %.2f, \"frame_p99_us\": %.2f, "
                "\"peak_memory_mb\": %.1f}\n",
                frames, wall, static_cast<double>(frames) / wall, pct(0.5), pct(0.99), peakMemoryMb());
    return 0;
}
