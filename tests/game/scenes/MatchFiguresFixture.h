#pragma once
#include "../../engine/core/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/match/Ball.h"
#include "game/match/Bowler.h"
#include "game/match/DeliveryTable.h"
#include "game/match/GameManager.h"
#include "game/match/Keeper.h"
#include "game/match/Player.h"
#include "game/match/Umpire.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/TitorialManager.h"
#include "game/scenes/MatchFigures.h"

// The pitch of the match scene with its figures: the ground, the batsman's stumps, a physics ball
// at the release point, the figures MatchFigures builds and a match controller wired to them.
// The controller is quiet (its own set-up and frames do not run); its operations are real.
class MatchFiguresTest : public EngineTest {
protected:
    static constexpr engine::Vector3 kRelease{0.62f, 1.72f, 8.23f};

    void SetUp() override {
        EngineTest::SetUp();
        engine::PhysicsWorld::reset();
        engine::PhysicsWorld::install();
        engine::Animator::install();
        engine::PlayerPrefs::DeleteAll();

        engine::GameObject* ground = engine::GameObject::Create("ground");
        ground->tag = "ground";
        auto* turf = ground->AddComponent<engine::BoxCollider>();
        turf->setSize({200, 1, 200});
        turf->setCenter({0, -0.5f, 0});
        turf->setMaterial(kTurf);
        stamp = engine::GameObject::Create("stamp");
        stamp->transform().localPosition = {0, 0, -10};

        gm = quiet<GameManager>("GameManager");
        figures = MatchFigures::build(nullptr);
        ball = makeBall();
        gm->ball = &ball->gameObject();
        gm->BallScript = ball;
        gm->stamp = stamp;
        gm->batman = figures.batman;
        gm->BatScript = figures.batman->GetComponent<Player>();
        gm->bowler = figures.bowler;
        gm->BowlerScript = figures.bowler->GetComponent<Bowler>();
        gm->keeper = figures.keeper;
        gm->KeeperScript = figures.keeper->GetComponent<Keeper>();
        gm->umpire = figures.umpire;
        gm->UmpireScript = figures.umpire->GetComponent<Umpire>();
        gm->bowlercam = hidden("bowlercam");
        gm->UmpireCam = hidden("UmpireCam");
        gm->outcam = hidden("outcam");
        frames(1);
    }

    void TearDown() override {
        EngineTest::TearDown();
        engine::PhysicsWorld::reset();
        engine::PlayerPrefs::DeleteAll();
        GameConstants::boundaryCount = 0;
        GameManager::instance = nullptr;
        HudManager::instance = nullptr;
        CutManager::instance = nullptr;
        TitorialManager::instance = nullptr;
        MenuManger::instancee = nullptr;
    }

    template <class T>
    static T* quiet(const char* name) {
        T* c = engine::GameObject::Create(name)->AddComponent<T>();
        c->setEnabled(false);
        return c;
    }
    static engine::GameObject* hidden(const char* name) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->SetActive(false);
        return g;
    }

    // The delivery `type` in the bowler's hand, drawn as an easy ball (one that never bowls the
    // batsman), so a miss goes through to the keeper.
    void prepare(BallThrowPower type) {
        for (int d = 0; d < 12; ++d)
            if (const auto delivery = DeliveryTable::forDraw(d); delivery && delivery->type == type) {
                ball->powerState = type;
                ball->offsetz = delivery->offsetz;
                ball->offsety = delivery->offsety;
            }
        ball->rand = 2;
        ball->Hide();
        ball->reset();
    }

    // Throws the ball from `from` at `velocity`, as if it had come that far on its own.
    void launch(const engine::Vector3& from, const engine::Vector3& velocity, Ball::BallState state) {
        ball->show();
        ball->transform().setPosition(from);
        ball->rb->setVelocity(velocity);
        ball->state = state;
    }

    GameManager* gm = nullptr;
    Ball* ball = nullptr;
    engine::GameObject* stamp = nullptr;
    MatchFigures::Objects figures;

private:
    static constexpr engine::PhysicMaterial kTurf{0.6f, 0.6f, 0.02f};

    Ball* makeBall() {
        engine::GameObject* b = engine::GameObject::Create("Ball");
        b->tag = "ball";
        b->transform().localPosition = kRelease;
        auto* sphere = b->AddComponent<engine::SphereCollider>();
        sphere->setRadius(0.036f);
        sphere->setMaterial(kTurf);
        auto* rb = b->AddComponent<engine::Rigidbody>();
        rb->setMass(0.16f);
        rb->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        Ball* component = b->AddComponent<Ball>();
        component->stamp = stamp;
        component->fakeball = figures.fakeball;
        component->keepball = figures.keepball;
        return component;
    }
};
