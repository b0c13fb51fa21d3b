#pragma once
#include <string>

namespace engine {

class Behaviour;
class GameObject;
class Transform;

// Anything attached to a game object. Components without per-frame behaviour (colliders,
// renderers, rect transforms) derive from this directly; game code derives from Behaviour.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Lifecycle hooks shared by every component; the world calls them at the documented moments.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Whether the component takes part in enable/disable (Behaviours can be switched off).
    virtual bool isEnabledSelf() const { return true; }
    // Destroyed, waiting for the end of the frame to go.
    bool isDestroyed() const { return destroyed_; }
    // The component as a Behaviour, or null: the hot paths (contact delivery, messages) ask this
    // instead of a run-time type look-up.
    virtual Behaviour* asBehaviour() { return nullptr; }
    virtual const Behaviour* asBehaviour() const { return nullptr; }

protected:
    Component() = default;
    GameObject* owner_ = nullptr;

private:
    friend class GameObject;
    friend class World;
    bool awoken_ = false;
    bool enabledNotified_ = false; // OnEnable delivered and no OnDisable since
    bool destroyed_ = false;
};

} // namespace engine
