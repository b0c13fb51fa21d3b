/*
 * Owns the game objects and drives the life cycle of their components: Awake, OnEnable, Start, the
 * per-frame passes, OnDisable and OnDestroy. A new component comes in through attached(), is woken
 * and enabled once its object is active, and if it is a behaviour then waits in pendingStart_ for
 * runStarts(). The passes call only behaviours that have started. Destruction is queued by
 * requestDestroy() and carried out by flushDestroyed(), which marks things destroyed and leaves
 * the freeing to compact().
 */
#include "engine/core/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

World& World::get() {
    static World world;
    return world;
}

// Runs one callback so that a failure is logged and the caller's loop goes on to the next
// component. Only exceptions derived from std::exception are caught; others pass through.
template <class F>
void World::guarded(Component* c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::get("core")->error("{} of '{}' failed: {}", what, c->gameObject().name, e.what());
    }
}

// The returned pointer stays good while objects_ grows, because the list holds owning pointers and
// the object itself does not move. A child is linked directly, without SetParent, so its local
// pose is left as constructed.
GameObject* World::create(const std::string& name, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(name)));
    GameObject* obj = objects_.back().get();
    obj->sceneHandle_ = sceneHandle_;
    if (parent) {
        parent->settleContent(); // a child joins after the parent's own content
        obj->transform_.parent_ = parent;
        parent->children_.push_back(&obj->transform_);
        obj->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
        obj->sceneHandle_ = parent->gameObject().sceneHandle_;
    }
    return obj;
}

// While building_ is set, attached() only queues components. The scene handle stays in force after
// endBuild(), so later objects without a parent get it too.
void World::beginBuild(int sceneHandle) {
    building_ = true;
    sceneHandle_ = sceneHandle;
}

void World::endBuild() {
    // Cleared before the batch runs, so a component added by one of these callbacks is woken at
    // once instead of landing in a queue already taken.
    building_ = false;
    // Every object of the scene exists now: wake them in creation order.
    std::vector<Component*> batch;
    batch.swap(pendingWake_);
    // Two loops, so every Awake in the batch has run before its first OnEnable. Each loop tests
    // again, as an earlier callback may have destroyed or hidden a later component.
    for (Component* c : batch) {
        if (c->destroyed_ || !c->owner_->activeInHierarchy_) continue;
        wake(c);
    }
    for (Component* c : batch) {
        if (c->destroyed_ || !c->owner_->activeInHierarchy_) continue;
        enable(c);
    }
}

void World::attached(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        // The number rises with each behaviour attached and fixes its place in the passes, however
        // often it is switched off and on.
        b->order_ = nextOrder_++;
        behaviours_.push_back(b);
    }
    if (building_) {
        pendingWake_.push_back(c);
        return;
    }
    if (!c->owner_->activeInHierarchy_) return; // woken on first activation
    wake(c);
    enable(c);
}

void World::wake(Component* c) {
    if (c->awoken_) return;
    // Set before the call, so Awake runs at most once even if it throws or leads back here.
    c->awoken_ = true;
    guarded(c, "Awake", [&] { c->Awake(); });
}

void World::enable(Component* c) {
    if (c->enabledNotified_ || !c->isEnabledSelf() || c->destroyed_) return;
    if (!c->owner_->activeInHierarchy_) return;
    // Records that OnEnable was given, so that disable() answers it with exactly one OnDisable and
    // a repeated enable() does nothing.
    c->enabledNotified_ = true;
    guarded(c, "OnEnable", [&] { c->OnEnable(); });
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (!b->started_ && std::find(pendingStart_.begin(), pendingStart_.end(), b) == pendingStart_.end())
            pendingStart_.push_back(b);
        joinPasses(b);
    }
}

// A component that never got OnEnable gets no OnDisable. The passes are left first, before the
// callback runs.
void World::disable(Component* c) {
    if (!c->enabledNotified_) return;
    c->enabledNotified_ = false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) leavePasses(b);
    guarded(c, "OnDisable", [&] { c->OnDisable(); });
}

void World::joinPasses(Behaviour* b) {
    // Changing a list while runPass() walks it would shift its entries, so the change is noted and
    // made after the pass.
    if (inPass_) {
        passChanges_.emplace_back(b, true);
        return;
    }
    const std::pair<std::vector<Behaviour*>*, uint8_t> passes[] = {{&fixedUpdaters_, Behaviour::kFixedUpdate},
                                                                   {&updaters_, Behaviour::kUpdate},
                                                                   {&lateUpdaters_, Behaviour::kLateUpdate}};
    for (auto [list, flag] : passes) {
        if (!(b->perFrame_ & flag)) continue;
        // The lists stay sorted by order_, so a binary search finds the place: order 5 goes
        // between 3 and 7. An entry already there is not added twice.
        auto at = std::lower_bound(list->begin(), list->end(), b,
                                   [](const Behaviour* x, const Behaviour* y) { return x->order_ < y->order_; });
        if (at == list->end() || *at != b) list->insert(at, b);
    }
}

void World::leavePasses(Behaviour* b) {
    if (inPass_) {
        passChanges_.emplace_back(b, false);
        return;
    }
    for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) {
        auto at = std::lower_bound(list->begin(), list->end(), b,
                                   [](const Behaviour* x, const Behaviour* y) { return x->order_ < y->order_; });
        if (at != list->end() && *at == b) list->erase(at);
    }
}

void World::applyPassChanges() {
    // A change may be for a behaviour destroyed since; the passes never hold destroyed ones.
    std::vector<std::pair<Behaviour*, bool>> changes;
    // Replayed in the order they were made, so a behaviour switched on and then off during the
    // pass ends up outside the lists.
    changes.swap(passChanges_);
    for (auto [b, join] : changes) {
        if (join && (b->destroyed_ || !b->enabledNotified_)) continue;
        if (join)
            joinPasses(b);
        else
            leavePasses(b);
    }
}

void World::setActive(GameObject* obj, bool on) {
    if (obj->activeSelf_ == on) return;
    // Shown at last: its content is made first, whether or not a parent still hides it.
    if (on) obj->ensureContent();
    obj->activeSelf_ = on;
    Transform* parent = obj->transform_.parent_;
    // Under a hidden parent only activeSelf_ changes; the object then shows when the parent does.
    refreshActive(obj, parent ? parent->gameObject().activeInHierarchy_ : true);
}

void World::parentChanged(GameObject* obj) {
    Transform* parent = obj->transform_.parent_;
    refreshActive(obj, parent ? parent->gameObject().activeInHierarchy_ : true);
}

// Works from the top down: an object's own components are told before its children are visited. A
// branch whose state stays the same is cut off at once.
void World::refreshActive(GameObject* obj, bool parentActive) {
    bool now = parentActive && obj->activeSelf_;
    if (now == obj->activeInHierarchy_) return; // nor has any child's changed
    if (now) obj->ensureContent(); // made while still inactive, so it wakes with the rest below
    obj->activeInHierarchy_ = now;
    // During a scene build the batch at the end wakes everything that ends up active.
    if (!building_ || !now) {
        // Index loop: an Awake or OnEnable may add a component to this object, which moves the
        // list (the new one is woken as it is added; the calls below then pass it by).
        for (size_t i = 0; i < obj->components_.size(); ++i) {
            Component* c = obj->components_[i].get();
            if (c->destroyed_) continue;
            if (now) {
                if (!building_) {
                    wake(c);
                    enable(c);
                }
            } else {
                disable(c);
                // Going inactive stops the owner's routines; merely disabling a behaviour does not
                // come through here and leaves them running.
                if (Behaviour* b = c->asBehaviour()) scheduler_.stopAll(b);
            }
        }
    }
    // Copy: a callback above may re-parent children.
    std::vector<Transform*> kids = obj->transform_.children_;
    for (Transform* child : kids) refreshActive(&child->gameObject(), now);
}

// Before Awake or under an inactive object the change needs no action, because enable() reads the
// switch itself when the object becomes active.
void World::behaviourEnabledChanged(Behaviour* b) {
    if (!b->awoken_ || !b->owner_->activeInHierarchy_) return;
    if (b->enabled_)
        enable(b);
    else
        disable(b);
}

void World::makeAllDeferredContent() {
    // Index loop: content made here may defer content of its own.
    for (size_t i = 0; i < objects_.size(); ++i)
        if (!objects_[i]->destroyed_) objects_[i]->ensureContent();
}

void World::runStarts() {
    // Index loop: a Start may create objects whose Start joins this pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i];
        if (b->destroyed_ || b->started_ || !b->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not tried again and the behaviour still
        // joins the passes.
        b->started_ = true;
        guarded(b, "Start", [&] { b->Start(); });
    }
    // Behaviours disabled before their Start keep waiting for it.
    std::erase_if(pendingStart_, [](Behaviour* b) { return b->destroyed_ || b->started_; });
}

// Shared body of the three passes; list and flag select the behaviours and call is the method to
// run. Joins and leaves are held back by inPass_, so the first n entries keep their places
// throughout.
void World::runPass(std::vector<Behaviour*>& list, uint8_t flag, const char* what, void (Behaviour::*call)()) {
    // Behaviours switched on during the pass wait for the next one.
    const size_t n = list.size();
    bool dropped = false;
    inPass_ = true;
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        // A behaviour without the flag has no part in this pass; it is only noted here and removed
        // after the loop, when no index depends on the list.
        if (!(b->perFrame_ & flag)) {
            dropped = true;
            continue;
        }
        // Tested at the moment of the call, so one switched off or destroyed earlier in the same
        // pass is skipped.
        if (b->started_ && !b->destroyed_ && b->isActiveAndEnabled()) guarded(b, what, [&] { (b->*call)(); });
    }
    // Has to be cleared before applyPassChanges(), or joinPasses() and leavePasses() would only
    // queue the changes again.
    inPass_ = false;
    if (dropped) std::erase_if(list, [flag](Behaviour* b) { return !(b->perFrame_ & flag); });
    applyPassChanges();
}

void World::fixedUpdate() { runPass(fixedUpdaters_, Behaviour::kFixedUpdate, "FixedUpdate", &Behaviour::FixedUpdate); }

void World::update() { runPass(updaters_, Behaviour::kUpdate, "Update", &Behaviour::Update); }

void World::lateUpdate() { runPass(lateUpdaters_, Behaviour::kLateUpdate, "LateUpdate", &Behaviour::LateUpdate); }

void World::requestDestroy(GameObject* obj) {
    if (!obj || obj->destroyed_) return;
    if (std::find(destroyQueue_.begin(), destroyQueue_.end(), obj) == destroyQueue_.end()) destroyQueue_.push_back(obj);
}

void World::requestDestroy(Component* c) {
    if (!c || c->destroyed_) return;
    // A component may be queued twice; destroyComponentNow() passes over the second entry.
    componentDestroyQueue_.push_back(c);
}

void World::destroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    // OnDisable comes before OnDestroy, and a component that was never woken gets no OnDestroy.
    // destroyed_ is set after both.
    disable(c);
    if (c->awoken_) guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
    c->destroyed_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) scheduler_.forget(b);
    needsCompact_ = true;
}

void World::destroyNow(GameObject* obj) {
    if (obj->destroyed_) return;
    // Content never made is never made now.
    obj->deferred_ = nullptr;
    obj->transform_.contentPending_ = false;
    // Children first, as their callbacks may still look at the parent.
    std::vector<Transform*> kids = obj->transform_.children_;
    for (Transform* child : kids) destroyNow(&child->gameObject());
    for (size_t i = 0; i < obj->components_.size(); ++i) destroyComponentNow(obj->components_[i].get());
    obj->destroyed_ = true;
    obj->transform_.detachFromParent();
    needsCompact_ = true;
}

void World::compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    // The lists of plain pointers are swept before the owners are freed: their tests read
    // destroyed_ from the component, which must still exist.
    for (auto* list : {&behaviours_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
        std::erase_if(*list, [](Behaviour* b) { return b->destroyed_; });
    std::erase_if(pendingStart_, [](Behaviour* b) { return b->destroyed_; });
    std::erase_if(pendingWake_, [](Component* c) { return c->destroyed_; });
    for (auto& obj : objects_) {
        if (!obj->destroyed_)
            std::erase_if(obj->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

// Returns whether anything was queued. Within a round components go before objects, and nothing is
// freed until the queues are empty, so a pointer queued twice can still be tested.
bool World::flushDestroyed() {
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return false;
    // Destroying may queue more (OnDestroy destroying others): loop until quiet.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue_);
        for (Component* c : comps) destroyComponentNow(c);
        std::vector<GameObject*> objs;
        objs.swap(destroyQueue_);
        for (GameObject* o : objs) destroyNow(o);
    }
    compact();
    return true;
}

void World::unloadScene() {
    flushDestroyed();
    // Roots are gathered first because destroying changes the hierarchy and callbacks may create
    // objects. Only a root's persistent_ counts: it keeps the whole tree below it, while a flagged
    // child goes with its root.
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform_.parent_ && !o->persistent_) roots.push_back(o.get());
    for (GameObject* r : roots) destroyNow(r);
    compact();
}

// Takes down persistent objects too. Requests still queued are dropped, since every tree is
// destroyed here anyway.
void World::clear() {
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform_.parent_) roots.push_back(o.get());
    for (GameObject* r : roots) destroyNow(r);
    needsCompact_ = true;
    compact();
    // Also frees objects that an OnDestroy created during the loop. The lists below are then
    // emptied without reading what they pointed to.
    objects_.clear();
    for (auto* list : {&behaviours_, &fixedUpdaters_, &updaters_, &lateUpdaters_}) list->clear();
    passChanges_.clear();
    inPass_ = false;
    pendingStart_.clear();
    pendingWake_.clear();
    scheduler_.clear();
    building_ = false;
    sceneHandle_ = 0;
}

} // namespace engine
