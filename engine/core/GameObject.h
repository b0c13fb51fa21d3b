#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// A named node of a scene: a transform, a tag, a layer, an active flag and its components.
// Objects are owned by the World; game code holds plain pointers, valid until Destroy takes
// effect at the end of the frame.
class GameObject {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    // Never moved, rotated or scaled after its scene is built (boards, stands, the ground): the
    // physics world places its colliders once instead of checking their pose every step.
    bool isStatic = false;

    // Creation: a new object in the active scene, optionally under a parent.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    static GameObject* Create(const std::string& name, GameObject* parent) {
        return Create(name, parent ? &parent->transform() : nullptr);
    }

    // Look-ups over active objects. Find takes a name or a path "Root/Child".
    static GameObject* Find(const std::string& nameOrPath);
    // The same over inactive objects too, for checks of authored wiring.
    static GameObject* FindIncludingInactive(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Lifetime: destroyed with its subtree at the end of the frame.
    static void Destroy(GameObject* obj);
    static void Destroy(Component* component);
    // Keeps the object's root across scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool CompareTag(const std::string& t) const { return tag == t; }
    bool isDestroyed() const { return destroyed_; }
    bool isPersistent() const;

    // Content made when it is first needed: `make` adds the object's components and children the
    // first time the object is switched on or anything looks inside it (its components, its
    // children, a message to it). A screen nobody opens then costs nothing to load, and to the
    // code around it the object looks as if it had been built whole from the start.
    void deferContent(std::function<void(GameObject&)> make);
    bool hasDeferredContent() const { return static_cast<bool>(deferred_); }
    void ensureContent() const {
        if (deferred_) makeContent();
    }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        ensureContent();
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        ensureContent();
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const {
        ensureContent();
        return components_;
    }

    // Calls the named operation on every behaviour of this object that exposes it.
    bool SendMessage(const std::string& message, const MessageArg& arg = {});
    // Whether a behaviour here exposes the message. Behaviours expose theirs in Awake, which an
    // object that was never active has not had yet.
    bool hasReceiver(const std::string& message) const;

    // Path from the root, "Canvas/MainMenuPanel/Play".
    std::string path() const;

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string n) : name(std::move(n)), transform_(*this) {}
    void attach(std::unique_ptr<Component> c);
    void onParentChanged();
    void makeContent() const;
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject().collectInChildren<T>(out, includeInactive);
    }

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false; // root marked to survive scene loads
    int sceneHandle_ = 0;
    // Made on first need from const look-ups too, hence mutable.
    mutable std::function<void(GameObject&)> deferred_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

} // namespace engine
