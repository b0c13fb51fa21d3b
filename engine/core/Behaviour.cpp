/*
 * Ties a component to its owning object and to the world's scheduler. Timers and routines are
 * handed on with this behaviour as their owner, so no timing state is kept here. Messages take the
 * other path: they are registered by name in a local table, and receiveMessage looks them up
 * there.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name; }
const std::string& Component::tag() const { return owner_->tag; }
bool Component::CompareTag(const std::string& t) const { return owner_->tag == t; }

Behaviour::~Behaviour() = default;

// The world is told only of real changes. Without an owner just the flag is stored.
void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_) World::get().behaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Behaviour::invokeKeyed(std::string key, std::function<void()> fn, float delay) {
    World::get().scheduler().invoke(this, std::move(key), std::move(fn), delay);
}
// A key pointer narrows the call to one method's timer; the overloads without a key pass null
// instead.
void Behaviour::cancelInvokeKeyed(const std::string& key) { World::get().scheduler().cancelInvoke(this, &key); }
bool Behaviour::isInvokingKeyed(const std::string& key) const {
    return World::get().scheduler().isInvoking(this, &key);
}
void Behaviour::CancelInvoke() { World::get().scheduler().cancelInvoke(this, nullptr); }
bool Behaviour::IsInvoking() const { return World::get().scheduler().isInvoking(this, nullptr); }

Coroutine Behaviour::StartCoroutine(Routine routine) {
    // Only the owner's active state counts here: a behaviour that is merely switched off can still
    // start routines.
    if (!owner_ || !owner_->activeInHierarchy()) {
        Log::get("core")->error("routine not started: '{}' is inactive", owner_ ? owner_->name : "?");
        return {};
    }
    return World::get().scheduler().start(this, std::move(routine));
}
void Behaviour::StopCoroutine(Coroutine handle) { World::get().scheduler().stop(handle); }
void Behaviour::StopAllCoroutines() { World::get().scheduler().stopAll(this); }

// Registering a name again replaces its earlier handler, in either overload.
void Behaviour::exposeMessage(const std::string& name, std::function<void(const MessageArg&)> fn) {
    messages_[name] = std::move(fn);
}
void Behaviour::exposeMessage(const std::string& name, std::function<void()> fn) {
    messages_[name] = [f = std::move(fn)](const MessageArg&) { f(); };
}
// False means that the name is unknown here, which lets SendMessage report whether anything
// answered.
bool Behaviour::receiveMessage(const std::string& name, const MessageArg& arg) {
    auto it = messages_.find(name);
    if (it == messages_.end()) return false;
    it->second(arg);
    return true;
}

} // namespace engine
