/*
 * Keeps a tree of local poses and works out world poses from it on each call, with no stored world
 * values. Reads compose the local poses along the parent chain; writes go the other way and turn a
 * world value into a local one through the parent's inverse. Both settle an owed pose first, since
 * the local fields may be stale until then. Hierarchy edits keep parent_ and the parent's
 * children_ list in step.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

void Transform::makePendingContent() const { owner_.makeContent(); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Walks one name at a time: for "a/b" it looks for a among the direct children, then for b among
// the children of a. The first match in child order wins, and a missing name ends the walk with
// null.
Transform* Transform::Find(const std::string& path) const {
    const Transform* node = this;
    size_t start = 0;
    while (node && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : node->children()) {
            if (c->gameObject().name == part) {
                next = c;
                break;
            }
        }
        node = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(node == this ? nullptr : node);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    // Taken out first, so the index counts places in the list without this one: moving A to 2 in
    // A, B, C leaves B, C and then gives B, C, A.
    list.erase(std::find(list.begin(), list.end(), this));
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

// The count is one place too far once this one is taken out; the clamp in SetSiblingIndex brings
// it back.
void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

const Transform& Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// A transform counts as a child of itself, so SetParent also refuses to make it its own parent.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return; // would make a cycle
    // A child joins after the parent's own content, in the order an eager build gives.
    if (newParent) newParent->settleContent();
    // Read while the old parent is still in place; after detachFromParent() the same calls would
    // give a different pose.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    detachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        // The old world scale is divided by the new parent's, axis by axis: 2 under a parent of 4
        // becomes 0.5. An axis the parent flattens to 0 gets 0 instead of a division by zero.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                      ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    owner_.onParentChanged();
}

void Transform::worldPose(Vector3& position, Quaternion& rotation, Vector3& scale) const {
    constexpr int kMaxDepth = 64;
    const Transform* chain[kMaxDepth];
    int depth = 0;
    const Transform* top = this;
    // Gathers this transform and up to 63 ancestors, settling each one before its local fields are
    // read below.
    for (; top && depth < kMaxDepth; top = top->parent_) {
        top->settle();
        chain[depth++] = top;
    }
    if (top) {
        top->worldPose(position, rotation, scale); // deeper than any figure: finish above it
    } else {
        const Transform* root = chain[--depth];
        position = root->localPosition;
        rotation = root->localRotation;
        scale = root->localScale;
    }
    while (depth > 0) {
        const Transform* t = chain[--depth];
        // Position goes first: it needs the rotation and scale of the level above, which the next
        // two lines replace.
        position = position + rotation * Vector3::Scale(scale, t->localPosition);
        rotation = rotation * t->localRotation;
        scale = Vector3::Scale(scale, t->localScale);
    }
}

Vector3 Transform::position() const {
    settle();
    if (!parent_) return localPosition;
    Vector3 p, s;
    Quaternion r;
    // A part's own rotation and scale do not move its origin, so the parent's pose is enough.
    parent_->worldPose(p, r, s);
    return p + r * Vector3::Scale(s, localPosition);
}

void Transform::setPosition(const Vector3& p) {
    settle();
    localPosition = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
    settle();
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::setRotation(const Quaternion& q) {
    settle();
    // Solves parent * local = q for local; normalizing keeps rounding from pulling the result off
    // unit length.
    localRotation = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q;
}

Vector3 Transform::lossyScale() const {
    settle();
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p, s;
    Quaternion r;
    worldPose(p, r, s);
    return p + r * Vector3::Scale(s, local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 origin, s;
    Quaternion r;
    worldPose(origin, r, s);
    // Undoes TransformPoint in reverse order: offset, then rotation, then scale.
    Vector3 p = Quaternion::Inverse(r) * (world - origin);
    return {s.x != 0 ? p.x / s.x : 0, s.y != 0 ? p.y / s.y : 0, s.z != 0 ? p.z / s.z : 0};
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // A local delta is turned but not scaled, so its length stays in world units.
    setPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const Vector3& eulerDeg, bool worldSpace) {
    settle();
    Quaternion r = Quaternion::Euler(eulerDeg);
    if (worldSpace)
        setRotation(r * rotation());
    else
        localRotation = (localRotation * r).normalized();
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDeg) {
    Quaternion r = Quaternion::AngleAxis(angleDeg, axis);
    // Swings the offset from the point: (2,0,0) turned 180 degrees about y around (1,0,0) lands on
    // (0,0,0).
    setPosition(point + r * (position() - point));
    setRotation(r * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - position();
    // Nearer than about 1e-6 there is no usable direction, so the rotation is kept.
    if (dir.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::LookRotation(dir, worldUp));
}

} // namespace engine
