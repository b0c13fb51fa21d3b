#pragma once
#include "MenuSceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiInput.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"

// The real match scene "cricket ground plane stadium", entered from the real menu scene with the
// mode already chosen, on a fresh store with the start-of-match help already read.
class MatchSceneTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        engine::PhysicsWorld::reset();
        installSystems();
    }
    void TearDown() override {
        MenuSceneTest::TearDown();
        engine::PhysicsWorld::reset();
    }
    static void installSystems() {
        engine::PhysicsWorld::install();
        engine::Animator::install();
        engine::UiInput::install();
    }

    // Loads the match in `mode` and runs its first frames: the controller has set up the innings.
    GameManager& loadMatch(MenuManger::GAMEMODE mode, MenuManger::GAMEMODE higherMode = MenuManger::GAMEMODE::OFF) {
        MenuManger& mm = loadMenu();
        mm.mode = mode;
        mm.higherMode = higherMode;
        engine::PlayerPrefs::SetInt("Tutorial", 1);
        engine::SceneManager::LoadScene("cricket ground plane stadium");
        frames(2);
        EXPECT_NE(GameManager::instance, nullptr);
        return *GameManager::instance;
    }
    Ball& ball() { return *GameManager::instance->BallScript; }
};
