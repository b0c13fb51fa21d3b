/*
 * Drives one frame of the game: it sets the clock, then calls the world, the scheduler and the
 * registered hooks in a fixed order. Hooks share one list and are picked out by stage. Scaled time
 * left over from physics stays in the accumulator for the next frame.
 */
#include "engine/core/GameLoop.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

namespace {
struct Entry {
    int id;
    GameLoop::Stage stage;
    GameLoop::Hook hook;
};
std::vector<Entry> gHooks;
int gNextId = 1;
double gAccumulator = 0;

void run(GameLoop::Stage stage) {
    for (size_t i = 0; i < gHooks.size(); ++i)
        if (gHooks[i].stage == stage) gHooks[i].hook();
}
} // namespace

int GameLoop::addHook(Stage stage, Hook hook) {
    // Ids start at 1 and are not reused after clearHooks(), so an old id cannot remove a newer
    // hook.
    gHooks.push_back({gNextId, stage, std::move(hook)});
    return gNextId++;
}

void GameLoop::removeHook(int id) {
    std::erase_if(gHooks, [id](const Entry& e) { return e.id == id; });
}

bool GameLoop::hookExists(int id) {
    return std::any_of(gHooks.begin(), gHooks.end(), [id](const Entry& e) { return e.id == id; });
}

void GameLoop::clearHooks() { gHooks.clear(); }

void GameLoop::resetAccumulator() { gAccumulator = 0; }

void GameLoop::runFrame(float unscaledSeconds) {
    World& world = World::get();
    unscaledSeconds = std::clamp(unscaledSeconds, 0.0f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime = unscaledSeconds;
    Time::deltaTime = unscaledSeconds * Time::timeScale;
    Time::unscaledTime += unscaledSeconds;
    Time::realtimeSinceStartup += unscaledSeconds;
    Time::time += Time::deltaTime;
    ++Time::frameCount;
    // Kept because the physics steps below overwrite Time::deltaTime with the fixed step; it is
    // put back before Update.
    const float frameDelta = Time::deltaTime;

    run(Stage::Input);
    world.runStarts();

    gAccumulator += frameDelta;
    int steps = 0;
    // The small slack lets a step run when rounding has left the bank just short of it.
    while (gAccumulator + 1e-7 >= Time::fixedDeltaTime) {
        // With a limit of 8, eight steps run; if a ninth is still due, the whole bank is dropped.
        if (steps++ == maxFixedStepsPerFrame) {
            gAccumulator = 0;
            break;
        }
        gAccumulator -= Time::fixedDeltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        world.fixedUpdate();
        run(Stage::FixedStep);
    }
    Time::deltaTime = frameDelta;

    world.runStarts();
    world.update();
    world.scheduler().tick();
    run(Stage::Animate);
    world.lateUpdate();

    world.flushDestroyed();
    // After the destroys and before rendering, so the scene is not swapped while behaviours are
    // being updated.
    SceneManager::processPendingLoad();

    run(Stage::Render);
}

} // namespace engine
