#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale relative to a parent. Child order is authored and meaningful.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Hierarchy
    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as game code that re-parents figures expects.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    // Each look at the children first makes the object's deferred content (GameObject::deferContent).
    int childCount() const {
        settleContent();
        return static_cast<int>(children_.size());
    }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const {
        settleContent();
        return children_;
    }
    // Direct child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Transform& root();
    const Transform& root() const;
    bool IsChildOf(const Transform& other) const;

    // Local pose
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();
    Vector3 localEulerAngles() const {
        settle();
        return localRotation.eulerAngles();
    }
    void setLocalEulerAngles(const Vector3& e) {
        settle();
        localRotation = Quaternion::Euler(e);
    }

    // Parts posed on demand (a headless animator poses only what is read): the animator that
    // still owes this part its pose, by slot, and the call that settles it. Every world read
    // and every write through these operations settles the part (and the parts above it) first.
    uint32_t pendingPose() const { return pendingPose_; }
    void setPendingPose(uint32_t slot) { pendingPose_ = slot; }
    static inline void (*settlePendingPose)(Transform& part, uint32_t slot) = nullptr;
    // The local fields are plain: code that reads an animated part's local pose directly settles it first.
    void settlePose() const { settle(); }

    // World pose (scale is taken as positive and axis-aligned, as the game uses it)
    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& e) { setRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(rotation()) * world; }

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDeg, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float angleDeg);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

private:
    friend class GameObject;
    // Position, rotation and scale in the world in one walk from the root down (the same
    // operations in the same order as composing them parent by parent).
    void worldPose(Vector3& position, Quaternion& rotation, Vector3& scale) const;

    friend class World;
    void detachFromParent();
    void settle() const {
        if (pendingPose_ && settlePendingPose) settlePendingPose(const_cast<Transform&>(*this), pendingPose_);
    }
    void settleContent() const {
        if (contentPending_) makePendingContent();
    }
    void makePendingContent() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint32_t pendingPose_ = 0;
    bool contentPending_ = false; // mirrors the owner's deferred content, for the inline checks
};

} // namespace engine
