/*
 * Keeps the list of scenes and switches between them. LoadScene and LoadSceneAsync only record a
 * request; processPendingLoad later carries it out through activate, which unloads the old scene,
 * runs the new builder and then calls the listeners. A scene's build index is its position in the
 * registration list, and the pending request, active scene and load count are shared state in this
 * source.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <chrono>
#include <stdexcept>

namespace engine {

namespace {
struct Registered {
    std::string name;
    SceneManager::Builder builder;
};
std::vector<Registered> gScenes;
std::vector<SceneManager::LoadedCallback> gListeners;
Scene gActive;
// -1 means no direct load is waiting. A later LoadScene before the next processing step overwrites
// an earlier one.
int gPendingIndex = -1;
uint64_t gLoadCount = 0;
std::shared_ptr<AsyncOperation> gAsync;
// Meaningful only while gAsync is set.
int gAsyncIndex = -1;

int indexOf(const std::string& name) {
    for (size_t i = 0; i < gScenes.size(); ++i)
        if (gScenes[i].name == name) return static_cast<int>(i);
    return -1;
}

// Rejects a bad name or index when the load is requested, so the exception reaches the requesting
// caller and a pending request stays as it was.
int checked(int index, const std::string& what) {
    if (index < 0 || index >= static_cast<int>(gScenes.size()))
        throw std::invalid_argument("no scene " + what + " in the build list");
    return index;
}

void activate(int index) {
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    const Clock::time_point start = Clock::now();
    World& world = World::get();
    world.unloadScene();
    const Clock::time_point unloaded = Clock::now();
    // Set before the builder runs, so code in the builder that asks for the active scene or load
    // count already sees the new one.
    gActive = {gScenes[static_cast<size_t>(index)].name, index};
    ++gLoadCount;
    Log::get("core")->info("scene '{}' loading", gActive.name);
    world.beginBuild(index + 1);
    try {
        gScenes[static_cast<size_t>(index)].builder();
    } catch (...) {
        // The build must be closed even when the builder throws. The exception then travels on,
        // and the listeners are not called.
        world.endBuild();
        throw;
    }
    world.endBuild();
    // Wall time, for the load figures in the README (a second match's load against the first).
    Log::get("core")->info("scene '{}' built in {:.2f} ms after {:.2f} ms unloading the last", gActive.name,
                           ms(Clock::now() - unloaded), ms(unloaded - start));
    for (auto& cb : gListeners) cb(gActive);
}
} // namespace

void SceneManager::registerScene(const std::string& name, Builder builder) {
    if (indexOf(name) >= 0) throw std::invalid_argument("scene '" + name + "' registered twice");
    gScenes.push_back({name, std::move(builder)});
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(gScenes.size()); }

void SceneManager::clearRegistry() {
    gScenes.clear();
    gListeners.clear();
    // Pending indices refer to the emptied list, so they are dropped as well. The load count is
    // kept, so callers comparing it never see it go backwards.
    gActive = {};
    gPendingIndex = -1;
    gAsync.reset();
    gAsyncIndex = -1;
}

void SceneManager::LoadScene(const std::string& name) { gPendingIndex = checked(indexOf(name), "'" + name + "'"); }
void SceneManager::LoadScene(int buildIndex) { gPendingIndex = checked(buildIndex, std::to_string(buildIndex)); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return LoadSceneAsync(checked(indexOf(name), "'" + name + "'"));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    gAsyncIndex = checked(buildIndex, std::to_string(buildIndex));
    gAsync = std::make_shared<AsyncOperation>();
    gAsync->framesLeft_ = asyncLoadFrames;
    return gAsync;
}

Scene SceneManager::GetActiveScene() { return gActive; }
uint64_t SceneManager::loadCount() { return gLoadCount; }

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    // Unlike LoadScene, an index out of range is not an error here; it yields a Scene whose
    // isValid is false.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(gScenes.size())) return {};
    return {gScenes[static_cast<size_t>(buildIndex)].name, buildIndex};
}

void SceneManager::addSceneLoadedListener(LoadedCallback cb) { gListeners.push_back(std::move(cb)); }

bool SceneManager::processPendingLoad() {
    if (gPendingIndex >= 0) {
        int index = gPendingIndex;
        // Cleared before activating, so a LoadScene made by the builder or a listener survives for
        // the next call.
        gPendingIndex = -1;
        // A direct load supersedes one in the background.
        if (gAsync) {
            // Releases code waiting on isDone, although the background scene itself is not
            // activated.
            gAsync->done_ = true;
            gAsync.reset();
        }
        activate(index);
        return true;
    }
    if (!gAsync) return false;
    if (gAsync->framesLeft_ > 0) {
        --gAsync->framesLeft_;
        // With three frames, progress reads 0.3, 0.6 and 0.9 over three calls, and the fourth call
        // can activate. The max avoids dividing by zero when asyncLoadFrames is 0.
        gAsync->progress_ =
            0.9f * (1.0f - static_cast<float>(gAsync->framesLeft_) / static_cast<float>(std::max(1, asyncLoadFrames)));
        return false;
    }
    gAsync->progress_ = 0.9f;
    if (!gAsync->allowSceneActivation) return false;
    // The local copy keeps the operation alive for the final updates, while clearing gAsync first
    // lets the new scene start its own background load during activation.
    auto op = gAsync;
    gAsync.reset();
    activate(gAsyncIndex);
    op->progress_ = 1.0f;
    op->done_ = true;
    return true;
}

} // namespace engine
