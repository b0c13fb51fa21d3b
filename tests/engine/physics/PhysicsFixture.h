/*
 * Gives physics tests a fresh world, ready-made ground and ball objects, and a component that
 * turns contact callbacks into lines of text. A test builds its objects, attaches recorders with
 * record(), advances with steps(), then compares the log or counts its lines. Recorders attached
 * through the fixture append to one vector, so the log also shows the order of callbacks between
 * objects.
 */
#pragma once
#include "../core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::GameObject;

// Writes every contact callback it receives as "object:Event:other" into a shared log.
class ContactRecorder : public engine::Behaviour {
public:
    // Keeps only the pointer, so the vector must outlive the component.
    explicit ContactRecorder(std::vector<std::string>* log) : log_(log) {}

    void OnCollisionEnter(engine::Collision& c) override {
        record("CollisionEnter", c);
        // Must follow record(), which has just filled the last* members; a later stay or exit
        // overwrites those but leaves this copy alone.
        enter = lastCollision;
        enterContacts = lastContacts;
    }
    void OnCollisionStay(engine::Collision& c) override { record("CollisionStay", c); }
    void OnCollisionExit(engine::Collision& c) override { record("CollisionExit", c); }
    void OnTriggerEnter(engine::Collider& c) override { add("TriggerEnter", c); }
    void OnTriggerStay(engine::Collider& c) override { add("TriggerStay", c); }
    void OnTriggerExit(engine::Collider& c) override { add("TriggerExit", c); }

    engine::Collision enter; // the last enter, contacts copied to enterContacts
    std::vector<engine::ContactPoint> enterContacts;
    engine::Collision lastCollision;
    std::vector<engine::ContactPoint> lastContacts;

private:
    void record(const char* what, engine::Collision& c) {
        add(what, *c.collider);
        lastCollision = c;
        lastContacts.assign(c.contacts.begin(), c.contacts.end());
        // The points now live in lastContacts, so a saved collision has no contacts of its own:
        // read enterContacts, not enter.contacts.
        lastCollision.contacts = {};
    }
    void add(const char* what, engine::Collider& other) {
        // Names the object holding the collider, not the body's: a ball landing on a bat under a
        // batsman logs "ball:CollisionEnter:bat", though enter.gameObject is the batsman.
        log_->push_back(gameObject().name + ":" + what + ":" + other.gameObject().name);
    }
    std::vector<std::string>* log_;
};

// A fresh physics world per test, stepped by the loop's fixed-step hook.
class PhysicsTest : public EngineTest {
protected:
    static constexpr float kBallRadius = 0.036f;

    void SetUp() override {
        EngineTest::SetUp();
        engine::PhysicsWorld::reset();
        engine::PhysicsWorld::install();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PhysicsWorld::reset();
    }

    // Frames of exactly one fixed step each.
    static void steps(int n) { frames(n, engine::Time::fixedDeltaTime); }

    // A 40 x 1 x 40 box whose top face is at y = 0.
    static GameObject* makeGround(float bounciness = 0.0f, float friction = 0.6f) {
        GameObject* g = GameObject::Create("ground");
        // The centre sits half the box's height down: -0.5 + 0.5 puts the top at 0.
        g->transform().localPosition = {0, -0.5f, 0};
        auto* box = g->AddComponent<engine::BoxCollider>();
        box->setSize({40, 1, 40});
        box->setMaterial({bounciness, friction, 0.0f});
        return g;
    }

    // A cricket ball: 0.036 m, 0.16 kg, continuous.
    static GameObject* makeBall(const engine::Vector3& position, float bounciness = 0.0f) {
        GameObject* b = GameObject::Create("ball");
        b->transform().localPosition = position;
        auto* sphere = b->AddComponent<engine::SphereCollider>();
        sphere->setRadius(kBallRadius);
        sphere->setMaterial({bounciness, 0.6f, 0.0f});
        auto* rb = b->AddComponent<engine::Rigidbody>();
        rb->setMass(0.16f);
        rb->setAngularDrag(0.0f);
        // At 40 m/s the ball covers 0.8 m a step, so without a sweep it could jump a 0.1 m wall.
        rb->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        return b;
    }

    ContactRecorder* record(GameObject* o) { return o->AddComponent<ContactRecorder>(&log); }
    // Matches whole lines only, so the object, event and other name must all be given.
    int count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

    // Nothing here empties it between cases, so a test looping over several clears it itself.
    std::vector<std::string> log;
};
