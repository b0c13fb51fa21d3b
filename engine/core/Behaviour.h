#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include <cstdint>

#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

class Collider;
struct Collision;

// Argument carried by a named message (animation events, button bindings by name).
using MessageArg = std::variant<std::monostate, int, float, std::string>;

// A component the loop calls every frame and on contacts, with timers and routines of its own.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    // Switched off: no Update/FixedUpdate/LateUpdate; routines and invokes go on.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isEnabledSelf() const override { return enabled_; }
    Behaviour* asBehaviour() override { return this; }
    const Behaviour* asBehaviour() const override { return this; }
    bool isActiveAndEnabled() const;

    // Per frame and per physics step. A behaviour that does not override one of the three is
    // told so by the first call of its empty default, and the loop stops calling it: most
    // behaviours (renderers, colliders, controls) have none of them.
    virtual void Start() {}
    virtual void FixedUpdate() { perFrame_ &= static_cast<uint8_t>(~kFixedUpdate); }
    virtual void Update() { perFrame_ &= static_cast<uint8_t>(~kUpdate); }
    virtual void LateUpdate() { perFrame_ &= static_cast<uint8_t>(~kLateUpdate); }

    // Contacts, delivered after each physics step
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnCollisionStay(Collision&) {}
    virtual void OnCollisionExit(Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // One-shot timers on game time, keyed by the member operation they call.
    template <class T>
    void Invoke(void (T::*method)(), float delaySeconds) {
        invokeKeyed(
            keyOf(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delaySeconds);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        cancelInvokeKeyed(keyOf(method));
    }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return isInvokingKeyed(keyOf(method));
    }
    void CancelInvoke();
    bool IsInvoking() const;

    // Routines: run at once until their first wait, then resumed by the scheduler.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine handle);
    void StopAllCoroutines();

    // Named operations, called by animation events and by controls bound by name.
    void exposeMessage(const std::string& name, std::function<void(const MessageArg&)> fn);
    void exposeMessage(const std::string& name, std::function<void()> fn);
    bool receiveMessage(const std::string& name, const MessageArg& arg);
    bool answers(const std::string& name) const { return messages_.count(name) != 0; }

protected:
    Behaviour() = default;

private:
    friend class World;
    template <class M>
    static std::string keyOf(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    void invokeKeyed(std::string key, std::function<void()> fn, float delay);
    void cancelInvokeKeyed(const std::string& key);
    bool isInvokingKeyed(const std::string& key) const;

    static constexpr uint8_t kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4;
    bool enabled_ = true;
    bool started_ = false;
    uint8_t perFrame_ = kFixedUpdate | kUpdate | kLateUpdate; // the per-frame calls it may answer
    uint64_t order_ = 0; // creation order, which is the update order
    std::unordered_map<std::string, std::function<void(const MessageArg&)>> messages_;
};

} // namespace engine
