/*
 * Runs delayed calls and coroutine routines on behalf of Behaviours. A routine runs inside start
 * up to its first wait; the awaitable records that wait in the promise, and tick later asks step
 * whether it is over. Each tick handles due calls first, then routines. The scheduler owns the
 * coroutine frames, and resumingId_ marks the routine being resumed, so a routine that stops
 * itself is only flagged and gets destroyed after it suspends.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    // The wait is stored as an absolute end time: 0.5 seconds awaited at game time 10 ends at
    // 10.5.
    h.promise().wait = {RoutineWait::Kind::GameSeconds, Time::time + seconds, {}};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::RealSeconds, Time::realtimeSinceStartup + seconds, {}};
}

Scheduler::~Scheduler() { clear(); }

void Scheduler::invoke(Behaviour* owner, std::string key, std::function<void()> fn, float delay) {
    // A negative delay counts as zero, and even then the call runs from tick, not from here.
    invokes_.push_back({owner, std::move(key), std::move(fn), Time::time + std::max(0.0f, delay)});
}

void Scheduler::cancelInvoke(const Behaviour* owner, const std::string* key) {
    // A null key matches all calls of the owner.
    std::erase_if(invokes_, [&](const PendingInvoke& p) { return p.owner == owner && (!key || p.key == *key); });
}

bool Scheduler::isInvoking(const Behaviour* owner, const std::string* key) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const PendingInvoke& p) { return p.owner == owner && (!key || p.key == *key); });
}

Coroutine Scheduler::start(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    uint64_t id = nextId_++;
    // Listed before the first resume, so the routine can be found if its own body stops it or its
    // owner's routines.
    routines_.push_back({owner, h, id, Time::frameCount});
    // Runs synchronously to its first wait, as a routine started inside Update expects.
    uint64_t outer = std::exchange(resumingId_, id);
    h.resume();
    resumingId_ = outer;
    // Looked up only now, because a routine started by the body may have grown the vector and
    // moved its entries.
    Running* entry = find(id);
    if (h.promise().error) reportError(*entry, h.promise().error);
    if (h.done() || entry->stopRequested) {
        destroyChain(h);
        std::erase_if(routines_, [&](const Running& r) { return r.id == id; });
        // A routine that finished, failed or stopped itself during its first run yields an empty
        // handle, as nothing is left to stop.
        return {};
    }
    return {id};
}

// The pointer holds only until routines_ changes, so look the entry up again after resuming a
// routine.
Scheduler::Running* Scheduler::find(uint64_t id) {
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](const Running& r) { return r.id == id; });
    return it == routines_.end() ? nullptr : &*it;
}

void Scheduler::destroyChain(Routine::Handle h) {
    while (h) {
        // The child handle lives in the parent's frame and must be read before that frame is
        // destroyed. Awaiting released the child from its Routine object, so the parent's
        // destruction does not free it too.
        Routine::Handle child = h.promise().child;
        h.destroy();
        h = child;
    }
}

void Scheduler::stop(Coroutine handle) {
    if (!handle) return;
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](const Running& r) { return r.id == handle.id; });
    if (it == routines_.end()) return;
    // A coroutine frame must not be destroyed while its code is executing, so start or step
    // removes the entry once control returns.
    if (it->id == resumingId_) {
        it->stopRequested = true; // destroyed after it suspends
        return;
    }
    destroyChain(it->top);
    routines_.erase(it);
}

void Scheduler::stopAll(const Behaviour* owner) {
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (it->owner != owner) {
            ++it;
        } else if (it->id == resumingId_) {
            it->stopRequested = true;
            ++it;
        } else {
            destroyChain(it->top);
            it = routines_.erase(it);
        }
    }
}

bool Scheduler::isRunning(Coroutine handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const Running& r) { return r.id == handle.id && !r.stopRequested; });
}

void Scheduler::forget(const Behaviour* owner) {
    cancelInvoke(owner, nullptr);
    stopAll(owner);
}

void Scheduler::clear() {
    invokes_.clear();
    for (auto& r : routines_) destroyChain(r.top);
    routines_.clear();
}

void Scheduler::reportError(const Running& entry, std::exception_ptr error) const {
    try {
        // Rethrowing is the way to get at the message inside an exception_ptr.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::get("core")->error("routine of '{}' failed: {}", entry.owner->gameObject().name, e.what());
    } catch (...) {
        Log::get("core")->error("routine of '{}' failed", entry.owner->gameObject().name);
    }
}

// Advances one routine if its wait is over. False tells tick to destroy it; true means leave it
// alone, which includes an id already removed by an earlier routine in the same pass.
bool Scheduler::step(uint64_t id) {
    Running* entry = find(id);
    if (!entry) return true;
    const Routine::Handle top = entry->top;
    // Walk to the innermost routine being awaited.
    Routine::Handle h = top;
    while (h.promise().wait.kind == RoutineWait::Kind::Child && h.promise().child) h = h.promise().child;
    const RoutineWait& w = h.promise().wait;
    switch (w.kind) {
    case RoutineWait::Kind::NextFrame:
        // A routine started earlier this frame holds until the next one. Nested routines are
        // exempt, because a newly awaited child carries the default NextFrame wait and has yet to
        // run its first line.
        if (entry->startedFrame == Time::frameCount && h == top) return true;
        break;
    case RoutineWait::Kind::GameSeconds:
        // The small tolerance keeps a rounding error from costing an extra pass.
        if (Time::time + 1e-9 < w.until) return true;
        break;
    case RoutineWait::Kind::RealSeconds:
        if (Time::realtimeSinceStartup + 1e-9 < w.until) return true;
        break;
    case RoutineWait::Kind::Until:
        if (!w.ready || !w.ready()) return true;
        break;
    case RoutineWait::Kind::Child: break;
    }
    // Loops so that a parent continues in the same pass in which its child ends; returning from a
    // nested routine costs no frame.
    for (;;) {
        uint64_t outer = std::exchange(resumingId_, id);
        h.resume();
        resumingId_ = outer;
        // The routine may have started others (the list may have moved) or stopped itself.
        entry = find(id);
        if (entry->stopRequested) return false;
        // An error in a nested routine ends the whole chain, since it is not passed to the parent
        // to catch.
        if (h.promise().error) {
            reportError(*entry, h.promise().error);
            return false;
        }
        if (!h.done()) return true;
        if (h == top) return false;
        // A nested routine ended: hand control back to the routine that awaited it.
        Routine::Handle parent = top;
        while (parent.promise().child != h) parent = parent.promise().child;
        h.destroy();
        // Both are reset before the parent resumes, so neither the walk above nor destroyChain
        // follows the destroyed handle.
        parent.promise().child = {};
        parent.promise().wait = {};
        h = parent;
    }
}

void Scheduler::tick() {
    // Invokes due now; ones scheduled by these calls wait for a later pass.
    if (!invokes_.empty()) {
        // Due calls are moved out first, so they may schedule or cancel others without disturbing
        // this loop. They run in the order they were scheduled, not by due time.
        std::vector<PendingInvoke> due;
        for (auto it = invokes_.begin(); it != invokes_.end();) {
            if (it->due <= Time::time + 1e-9) {
                due.push_back(std::move(*it));
                it = invokes_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& call : due) {
            try {
                call.fn();
            } catch (const std::exception& e) {
                Log::get("core")->error("invoke on '{}' failed: {}", call.owner->gameObject().name, e.what());
            }
        }
    }
    // Routines; ones started during this pass are first resumed in the next.
    if (routines_.empty()) return;
    // Stepping can add or remove routines, so the pass goes over a copy of the ids rather than the
    // list itself.
    tickIds_.clear();
    for (const Running& r : routines_) tickIds_.push_back(r.id);
    for (uint64_t id : tickIds_) {
        if (step(id)) continue;
        if (Running* entry = find(id)) {
            destroyChain(entry->top);
            std::erase_if(routines_, [&](const Running& r) { return r.id == id; });
        }
    }
}

} // namespace engine
