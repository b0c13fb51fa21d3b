#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Scene {
    std::string name;
    int buildIndex = -1;
    bool isValid() const { return buildIndex >= 0; }
};

// A load in progress. Activation happens at the end of a frame once the progress reaches 0.9
// and allowSceneActivation is set.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    int framesLeft_ = 0;
};

// Scenes are registered in build order with a builder that creates their objects.
// A load takes effect at the end of the frame: every object not kept with DontDestroyOnLoad is
// destroyed, then the builder runs and the new objects wake together.
class SceneManager {
public:
    using Builder = std::function<void()>;
    using LoadedCallback = std::function<void(const Scene&)>;

    static void registerScene(const std::string& name, Builder builder);
    static int sceneCountInBuildSettings();
    static void clearRegistry();

    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene GetActiveScene();
    // Scenes activated so far: lets a caller notice a load without comparing names each frame.
    static uint64_t loadCount();
    static Scene GetSceneByBuildIndex(int buildIndex);

    // Called after a scene's objects have woken.
    static void addSceneLoadedListener(LoadedCallback cb);

    // The loop's end-of-frame step: performs a due load. Returns whether a scene was loaded.
    static bool processPendingLoad();
    // Frames an asynchronous load takes before it can activate (loading "over several frames").
    static inline int asyncLoadFrames = 3;
};

} // namespace engine
