#pragma once
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Behaviour;

// Timed calls and routines of every behaviour, resumed once a frame after Update.
class Scheduler {
public:
    ~Scheduler();

    // Invoke
    void invoke(Behaviour* owner, std::string key, std::function<void()> fn, float delay);
    void cancelInvoke(const Behaviour* owner, const std::string* key); // all of the owner's when key is null
    bool isInvoking(const Behaviour* owner, const std::string* key) const;

    // Routines
    Coroutine start(Behaviour* owner, Routine routine);
    void stop(Coroutine handle);
    void stopAll(const Behaviour* owner);
    bool isRunning(Coroutine handle) const;
    size_t routineCount() const { return routines_.size(); }

    // The frame's pass: due invokes, then routines whose wait has ended.
    void tick();
    // Drops everything of an owner being destroyed.
    void forget(const Behaviour* owner);
    void clear();

private:
    struct PendingInvoke {
        Behaviour* owner;
        std::string key;
        std::function<void()> fn;
        double due;
    };
    struct Running {
        Behaviour* owner;
        Routine::Handle top;
        uint64_t id;
        uint64_t startedFrame;
        bool stopRequested = false;
    };

    // Resumes `entry` if its innermost wait has ended; returns false once the routine is over.
    bool step(uint64_t id);
    Running* find(uint64_t id);
    static void destroyChain(Routine::Handle h);
    void reportError(const Running& entry, std::exception_ptr error) const;

    std::vector<PendingInvoke> invokes_;
    std::vector<Running> routines_;
    std::vector<uint64_t> tickIds_; // kept between frames so an idle pass allocates nothing
    uint64_t nextId_ = 1;
    uint64_t resumingId_ = 0; // the routine currently executing, which cannot be destroyed mid-run
};

} // namespace engine
