#pragma once
#include "engine/core/Scheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;

// Owns every game object and runs the component lifecycle:
//   Awake when created (deferred to first activation for inactive objects, and to the end of a
//   scene build so that every object of the scene exists first), OnEnable, Start before the first
//   FixedUpdate/Update, then FixedUpdate, Update, LateUpdate; OnDisable, OnDestroy.
// Callbacks that throw are logged and the frame goes on, so one faulty component cannot stop play.
class World {
public:
    static World& get();

    GameObject* create(const std::string& name, Transform* parent);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Makes every object's deferred content now: for checks and look-ups over the whole scene.
    void makeAllDeferredContent();
    Scheduler& scheduler() { return scheduler_; }

    // Scene building: objects created between these two calls are awoken together at the end.
    void beginBuild(int sceneHandle);
    void endBuild();
    bool building() const { return building_; }
    int activeSceneHandle() const { return sceneHandle_; }

    // The loop's passes
    void runStarts();
    void fixedUpdate();
    void update();
    void lateUpdate();
    // Applies pending destroys; returns whether anything was removed.
    bool flushDestroyed();
    // Destroys every object not marked to survive scene loads (immediately, with callbacks).
    void unloadScene();
    // Destroys everything and forgets all state (tests, shutdown).
    void clear();

    // Lifecycle entry points used by GameObject and Behaviour
    void attached(Component* c);
    void setActive(GameObject* obj, bool on);
    void parentChanged(GameObject* obj);
    void behaviourEnabledChanged(Behaviour* b);
    void requestDestroy(GameObject* obj);
    void requestDestroy(Component* c);

    size_t behaviourCount() const { return behaviours_.size(); }

private:
    World() = default;
    void refreshActive(GameObject* obj, bool parentActive);
    void wake(Component* c);
    void enable(Component* c);
    void disable(Component* c);
    void destroyNow(GameObject* obj);
    void destroyComponentNow(Component* c);
    void compact();
    template <class F>
    void guarded(Component* c, const char* what, F&& f);
    // One per-frame pass over the behaviours that may answer `flag`; those found not to are
    // dropped from `list` afterwards.
    void runPass(std::vector<Behaviour*>& list, uint8_t flag, const char* what, void (Behaviour::*call)());
    // A behaviour switched on or off joins or leaves the per-frame passes; during a pass the
    // change waits until the pass is over, so the pass's order is never shifted under it.
    void joinPasses(Behaviour* b);
    void leavePasses(Behaviour* b);
    void applyPassChanges();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_; // creation order: the update order
    // The behaviours switched on (enabled, their object active), in creation order, less those
    // that have shown they do not answer that call: in a typical frame a few dozen of thousands.
    std::vector<Behaviour*> fixedUpdaters_, updaters_, lateUpdaters_;
    std::vector<std::pair<Behaviour*, bool>> passChanges_; // joins (true) and leaves during a pass
    bool inPass_ = false;
    uint64_t nextOrder_ = 0;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Component*> pendingWake_; // created during a scene build
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    Scheduler scheduler_;
    bool building_ = false;
    bool needsCompact_ = false;
    int sceneHandle_ = 0;
};

} // namespace engine
