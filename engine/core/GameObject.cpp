/*
 * Implements look-up, lifetime, deferred content and messages for scene objects. Changes that
 * concern the whole scene, such as creation, destruction, activation and new parents, are passed
 * to the World, whose object list the look-ups scan. Content set by deferContent is made once,
 * when ensureContent first finds it pending.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) { return World::get().create(name, parent); }

namespace {
bool usable(const GameObject& o) { return !o.isDestroyed() && o.activeInHierarchy(); }

// Returns the first match in the World's list. A leading slash ties the search to a root:
// "/Canvas" matches only an object without a parent, while "Canvas" matches at any depth.
GameObject* find(const std::string& nameOrPath, bool includeInactive) {
    std::string path = nameOrPath;
    bool fromRoot = !path.empty() && path[0] == '/';
    if (fromRoot) path.erase(0, 1);
    size_t slash = path.rfind('/');
    std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
    for (auto& o : World::get().objects()) {
        // The cheap test on the last name comes first, so full paths are built only for likely
        // matches.
        if (o->name != leaf || o->isDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
        if (slash == std::string::npos) {
            if (!fromRoot || !o->transform().parent()) return o.get();
            continue;
        }
        // Match the parents' names upwards.
        std::string p = o->path();
        // Without a leading slash the path may match the tail of a longer one, but only at a whole
        // name: "MainMenuPanel/Play" finds "Canvas/MainMenuPanel/Play", and "Panel/Play" does not.
        if (p == path ||
            (!fromRoot && p.size() > path.size() && p.compare(p.size() - path.size(), path.size(), path) == 0 &&
             p[p.size() - path.size() - 1] == '/'))
            return o.get();
    }
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) { return find(nameOrPath, false); }
GameObject* GameObject::FindIncludingInactive(const std::string& nameOrPath) {
    // Must come before the scan, or objects still waiting inside deferred content would not be
    // found.
    World::get().makeAllDeferredContent();
    return find(nameOrPath, true);
}

GameObject* GameObject::FindWithTag(const std::string& t) {
    for (auto& o : World::get().objects())
        if (o->tag == t && usable(*o)) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
    std::vector<GameObject*> out;
    for (auto& o : World::get().objects())
        if (o->tag == t && usable(*o)) out.push_back(o.get());
    return out;
}

void GameObject::Destroy(GameObject* obj) { World::get().requestDestroy(obj); }
void GameObject::Destroy(Component* component) { World::get().requestDestroy(component); }

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // Only roots travel between scenes: the whole tree goes with its root.
    GameObject& root = obj->transform().root().gameObject();
    root.persistent_ = true;
}

// Asks the current root, so a child moved under another root takes on that root's answer.
bool GameObject::isPersistent() const { return transform_.root().gameObject().persistent_; }

void GameObject::SetActive(bool on) { World::get().setActive(this, on); }

// An empty function leaves nothing pending. The transform carries its own flag, which has to
// change together with deferred_.
void GameObject::deferContent(std::function<void(GameObject&)> make) {
    deferred_ = std::move(make);
    transform_.contentPending_ = static_cast<bool>(deferred_);
}

// Needs a pending function, which ensureContent checks before calling.
void GameObject::makeContent() const {
    // Cleared first: making the content looks inside the object itself.
    auto make = std::move(deferred_);
    deferred_ = nullptr;
    auto& self = const_cast<GameObject&>(*this);
    self.transform_.contentPending_ = false;
    make(self);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    ensureContent(); // added after the object's own content, as in an eager build
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // The World is told last, when the component already has its owner and its place in the list.
    World::get().attached(raw);
}

void GameObject::onParentChanged() { World::get().parentChanged(this); }

bool GameObject::SendMessage(const std::string& message, const MessageArg& arg) {
    ensureContent();
    bool handled = false;
    // Index loop: a receiver may add a component here, which moves the list.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        // receiveMessage stands on the left of the "or" so that it still runs once an earlier
        // behaviour has handled the message. Behaviours that are switched off receive it too.
        if (Behaviour* b = c->asBehaviour()) handled = b->receiveMessage(message, arg) || handled;
    }
    return handled;
}

bool GameObject::hasReceiver(const std::string& message) const {
    ensureContent();
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (const Behaviour* b = c->asBehaviour(); b && b->answers(message)) return true;
    }
    return false;
}

// Builds the name from the leaf upwards, in the same form that find compares against.
std::string GameObject::path() const {
    std::string p = name;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
    return p;
}

} // namespace engine
