#pragma once
#include "engine/core/GameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

// Every engine test starts from an empty world at time zero and drives frames itself.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { resetEngine(); }
    void TearDown() override { resetEngine(); }
    static void resetEngine() {
        engine::World::get().clear();
        engine::SceneManager::clearRegistry();
        engine::GameLoop::clearHooks();
        engine::GameLoop::resetAccumulator();
        engine::Time::reset();
    }
    static void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine::GameLoop::runFrame(dt);
    }
};
