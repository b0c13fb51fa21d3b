#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// A component of which the process keeps one: `Instance()` gives the live one, creating an object
// named after the type when there is none. Each marks its object to survive scene loads; a second
// one created later (by a scene built again) removes its own object and the first stays.
// T names itself with `static constexpr const char* kTypeName`.
template <class T>
class GenericSingletonClass : public engine::Behaviour {
public:
    static T* Instance() {
        if (!instance_) engine::GameObject::Create(T::kTypeName)->template AddComponent<T>();
        return instance_;
    }
    static bool exists() { return instance_ != nullptr; }

    void Awake() override {
        if (instance_ && instance_ != this) {
            engine::GameObject::Destroy(&gameObject());
            return;
        }
        engine::GameObject::DontDestroyOnLoad(&gameObject());
        instance_ = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline T* instance_ = nullptr;
};
