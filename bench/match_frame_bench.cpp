// What a headless frame of the match costs: the real match scene entered from the real menu
// scene, the opening played through, then one frame at a time of 1/60 s
//   - with a delivery in flight and the fielders standing (bowled again whenever it has passed
//     the batsman), and
//   - with a struck ball rolling into the field and the fielders running after it (struck again
//     every three seconds from the crease).
// Each benchmark iteration is one frame: input, physics, updates, timers, animators, late updates.
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServiceConfig.h"
#include "engine/ui/UiInput.h"
#include "game/core/MenuManger.h"
#include "game/match/Ball.h"
#include "game/match/DeliveryTable.h"
#include "game/match/FieldingManager.h"
#include "game/match/GameManager.h"
#include "game/scenes/CricketGame.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void frames(int n) {
    for (int i = 0; i < n; ++i) engine::GameLoop::runFrame(kFrame);
}

// The match of a new player's quick match, past its opening and at the first delivery.
GameManager& enterMatch() {
    static bool entered = false;
    if (!entered) {
        engine::Application::assetPath = ENGINE_ASSET_DIR;
        engine::ServiceConfig::load(engine::Application::assetPath / "config" / "services.json");
        engine::Random::InitState(1);
        engine::PlayerPrefs::SetInt("Tutorial", 1); // the start-of-match help already read
        CricketGame::registerScenes();
        engine::PhysicsWorld::install();
        engine::Animator::install();
        engine::UiInput::install();
        engine::SceneManager::LoadScene("MainMenu");
        frames(2);
        engine::SceneManager::LoadScene("cricket ground plane stadium");
        for (int i = 0; i < 60 * 60 && !(GameManager::instance && GameManager::instance->BallScript &&
                                         GameManager::instance->BallScript->state == Ball::BallState::throww);
             ++i)
            frames(1);
        if (!GameManager::instance || GameManager::instance->BallScript->state != Ball::BallState::throww)
            throw std::runtime_error("the match never reached its first delivery");
        // From here the benchmark bowls and strikes by hand; the innings must not move on.
        GameManager::instance->isGameRunning = false;
        entered = true;
    }
    return *GameManager::instance;
}

void bowl(Ball& ball, int draw) {
    const DeliveryTable::Delivery d = *DeliveryTable::forDraw(draw);
    ball.powerState = d.type;
    ball.offsetz = d.offsetz;
    ball.offsety = d.offsety;
    ball.rand = 2; // never bowled out: the flight goes on to the keeper
    ball.Hide();
    ball.reset();
    ball.show();
    ball.throwBall();
}

void BM_FrameWithTheBallInFlight(benchmark::State& state) {
    GameManager& gm = enterMatch();
    Ball& ball = *gm.BallScript;
    if (FieldingManager::instance)
        FieldingManager::instance->changestate(static_cast<int>(FieldingManager::ControlllerState::OFF));
    int draw = 0;
    for (auto _ : state) {
        if (ball.state != Ball::BallState::throww || ball.transform().position().z < -11.0f) {
            state.PauseTiming();
            engine::Time::timeScale = 1.0f;
            bowl(ball, draw);
            draw = (draw + 1) % 10;
            state.ResumeTiming();
        }
        engine::GameLoop::runFrame(kFrame);
    }
}
BENCHMARK(BM_FrameWithTheBallInFlight)->Iterations(6000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTheFieldersChasing(benchmark::State& state) {
    GameManager& gm = enterMatch();
    Ball& ball = *gm.BallScript;
    FieldingManager* fielding = FieldingManager::instance;
    if (!fielding) {
        state.SkipWithError("no fielding controller in the scene");
        return;
    }
    // Struck from the crease into the off side, along the ground, and then into the leg side.
    const engine::Vector3 strokes[] = {{9.0f, 1.5f, 14.0f}, {-10.0f, 1.0f, 12.0f}, {2.0f, 2.0f, 20.0f}};
    int frame = 0, stroke = 0;
    for (auto _ : state) {
        if (frame++ % 180 == 0) {
            state.PauseTiming();
            engine::Time::timeScale = 1.0f;
            fielding->idleallfielders();
            ball.Hide();
            ball.reset();
            ball.show();
            ball.transform().setPosition({0.0f, 0.8f, -9.0f});
            ball.rb->setVelocity(strokes[stroke]);
            stroke = (stroke + 1) % 3;
            ball.state = Ball::BallState::moving;
            ball.gotHit = true;
            fielding->changestate(static_cast<int>(FieldingManager::ControlllerState::ON));
            state.ResumeTiming();
        }
        engine::GameLoop::runFrame(kFrame);
    }
}
BENCHMARK(BM_FrameWithTheFieldersChasing)->Iterations(6000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
