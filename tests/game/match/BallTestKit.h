#pragma once
#include "../../engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/MenuManger.h"
#include "game/match/Ball.h"
#include "game/match/FieldingManager.h"
#include "game/match/GameManager.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/TitorialManager.h"

// The pieces the ball's tests build the match from: a real ground and ball on a fresh physics
// world and store, and the managers the ball reaches, switched off so only the ball acts.
class BallTest : public EngineTest {
public:
    static constexpr engine::Vector3 kRelease{0.62f, 1.72f, 8.23f};
    static constexpr float kBounciness = 0.6f; // the pitch and the ball

protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PhysicsWorld::reset();
        engine::PhysicsWorld::install();
        engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PhysicsWorld::reset();
        engine::PlayerPrefs::DeleteAll();
        GameManager::instance = nullptr;
        HudManager::instance = nullptr;
        FieldingManager::instance = nullptr;
        CutManager::instance = nullptr;
        TitorialManager::instance = nullptr;
        SoundManager::instance = nullptr;
        MenuManger::instancee = nullptr;
    }

    // The field, tagged "ground", its surface at y = 0.
    static engine::GameObject* ground(engine::Vector3 size) {
        engine::GameObject* g = engine::GameObject::Create("ground");
        g->tag = "ground";
        g->transform().localPosition = {0, -size.y / 2, 0};
        auto* box = g->AddComponent<engine::BoxCollider>();
        box->setSize(size);
        box->setMaterial({kBounciness, 0.6f, 0.0f});
        return g;
    }
    // The match ball as the scene builds it, at the bowler's release point.
    static Ball* matchBall() {
        engine::GameObject* b = engine::GameObject::Create("ball");
        b->tag = "ball";
        b->transform().localPosition = kRelease;
        auto* sphere = b->AddComponent<engine::SphereCollider>();
        sphere->setRadius(0.036f);
        sphere->setMaterial({kBounciness, 0.6f, 0.0f});
        auto* rb = b->AddComponent<engine::Rigidbody>();
        rb->setMass(0.16f);
        rb->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        return b->AddComponent<Ball>();
    }
    // A manager on an object of its own, switched off: it is the instance, but does nothing per frame.
    template <class T>
    static T* quiet(const char* name) {
        T* c = engine::GameObject::Create(name)->AddComponent<T>();
        c->setEnabled(false);
        return c;
    }
};
