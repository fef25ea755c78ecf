/*
 * Handles sibling order, lookup by path and conversion between local and world space. Local
 * position, rotation and scale are what is stored; world values come from walking up the parents,
 * and world setters turn their input back into local values. A cached world value carries the
 * clock at which it was taken and holds while no transform from here to the root has a later
 * stamp. Code that writes local fields directly must therefore call Touch, as World does.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/core/World.h"
#include "engine/values/Math.h"

namespace engine {

using detail::World;

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    World::SetParent(this, parent, worldPositionStays);
}

// Stops below the template holder, so the top object of a template counts as a root.
Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ && !t->parent_->gameObject()->isHolder_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

namespace {

// Roots are siblings of the other roots of their scene.
std::vector<GameObject*> SceneRoots(const GameObject* of) {
    std::vector<GameObject*> out;
    int scene = World::SceneOf(of);
    for (GameObject* r : World::roots)
        if (World::SceneOf(r) == scene) out.push_back(r);
    return out;
}

}  // namespace

// A root's index counts the roots of its own scene: with World::roots holding A, K, B and K in
// another scene, B is at 1, not 2.
int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    auto peers = SceneRoots(gameObject());
    auto it = std::find(peers.begin(), peers.end(), gameObject());
    return it == peers.end() ? 0 : static_cast<int>(it - peers.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        // Moved within the list by a rotation, one pass instead of an erase and an insert: pooled HUD
        // objects go to the end of long panels at every hit.
        auto& list = parent_->children_;
        auto at = std::find(list.begin(), list.end(), this);
        if (at == list.end()) return;
        const auto from = at - list.begin();
        const auto to = static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1));
        // In a, b, c, d, moving a to 2 gives b, c, a, d, and moving d to 1 gives a, d, b, c.
        if (to > from)
            std::rotate(at, at + 1, list.begin() + to + 1);
        else if (to < from)
            std::rotate(list.begin() + to, at, at + 1);
        return;
    }
    GameObject* self = gameObject();
    auto peers = SceneRoots(self);
    peers.erase(std::remove(peers.begin(), peers.end(), self), peers.end());
    index = std::clamp(index, 0, static_cast<int>(peers.size()));
    auto& roots = World::roots;
    roots.erase(std::remove(roots.begin(), roots.end(), self), roots.end());
    // Turns the index among the scene's roots into a place in the mixed list: before the peer now
    // holding that index, or at the very end. The erase above comes first because it would
    // invalidate this iterator.
    auto at = index < static_cast<int>(peers.size())
                  ? std::find(roots.begin(), roots.end(), peers[static_cast<size_t>(index)])
                  : roots.end();
    roots.insert(at, self);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

// Takes the first direct child that matches each part and does not go back: if two children are
// named a and just the second holds b, "a/b" finds nothing. One trailing slash makes no
// difference.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : at->children_)
            if (child->gameObject()->name == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::DetachChildren() {
    // A copy: each SetParent takes the child out of this list.
    std::vector<Transform*> kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

// A value cached at 5 is stale once this transform or an ancestor is stamped 7. Link and Unlink
// touch just the transform that moved, so the whole chain has to be looked at.
bool Transform::FreshSince(uint64_t at) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t->stamp_ > at) return false;
    return true;
}

const RotationMatrix& Transform::LocalMatrix() const {
    if (matrixAt_ != stamp_) {
        matrix_ = RotationMatrix::Of(localRotation_);
        matrixAt_ = stamp_;
    }
    return matrix_;
}

const RotationMatrix& Transform::InverseLocalMatrix() const {
    if (inverseAt_ != stamp_) {
        inverse_ = RotationMatrix::Of(Quaternion::Inverse(localRotation_));
        inverseAt_ = stamp_;
    }
    return inverse_;
}

Vector3 Transform::WalkPoint(Vector3 local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parent_)
        p = t->LocalMatrix() * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    return p;
}

// A read stamps nothing, so a cache taken at the current clock is good without a walk.
Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    if (positionAt_ == clock_ || FreshSince(positionAt_)) return position_;
    // Starts at the parent, since a transform's own rotation and scale do not move its origin.
    // Under an unrotated root at x 10 with scale 2, local x 1 gives 10 + 2 * 1 = 12.
    position_ = parent_->WalkPoint(localPosition_);
    positionAt_ = clock_;
    return position_;
}

void Transform::SetPosition(Vector3 world) {
    Assign(localPosition_, parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    if (rotationAt_ == clock_ || FreshSince(rotationAt_)) return rotation_;
    rotation_ = parent_->rotation() * localRotation_;
    rotationAt_ = clock_;
    return rotation_;
}

void Transform::SetRotation(Quaternion world) {
    // World is parent * local, so local is inverse(parent) * world. Normalizing keeps rounding
    // errors from building up over repeated turns.
    Assign(localRotation_,
           parent_ ? (Quaternion::Inverse(parent_->rotation()) * world).normalized() : world.normalized());
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 d = target - position();
    if (d.sqrMagnitude() == 0.0f) return;
    // The turn is a function of the direction, up and the parent's rotation alone: the same bits in
    // give the same local rotation out (an enemy facing an unmoved target each frame).
    const bool parented = parent_ != nullptr;
    const Quaternion parentRotation = parented ? parent_->rotation() : Quaternion::identity();
    LookCache& c = look_;
    // A root and the child of an unrotated parent both have identity as parentRotation, yet
    // SetRotation takes a different path for each, so parented is part of the key.
    if (c.valid && c.parented == parented && SameBits(c.direction, d) && SameBits(c.up, worldUp) &&
        SameBits(c.parentRotation, parentRotation)) {
        // Assigned even on a hit, because a Rotate or SetRotation since the last call may have
        // turned this transform away.
        Assign(localRotation_, c.local);
        return;
    }
    SetRotation(Quaternion::LookRotation(d, worldUp));
    c = {d, worldUp, parentRotation, localRotation_, parented, true};
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return WalkPoint(local);
}

// Undoes WalkPoint from the root down, and within a level in reverse order: position, rotation,
// scale. For a root at x 10 with scale 2, world x 14 gives (14 - 10) / 2 = 2. An axis of scale 0
// cannot be undone and gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = InverseLocalMatrix() * (p - localPosition_);
    // A division by exactly one gives the dividend's bits back (it comes out of arithmetic, so it is
    // never a signalling NaN): the common unit scale skips the division, which each level waits on.
    auto div = [](float a, float b) { return b == 1.0f ? a : b != 0.0f ? a / b : 0.0f; };
    return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

// Subtracting the image of the origin cancels the positions and leaves rotation and scale: at x 10
// with scale 2, a vector of 3 gives 16 - 10 = 6.
Vector3 Transform::TransformVector(Vector3 local) const {
    return TransformPoint(local) - TransformPoint(Vector3::zero());
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    return InverseTransformPoint(world) - InverseTransformPoint(Vector3::zero());
}

void Transform::Translate(Vector3 delta, Space space) {
    // The step is added in world space, so a parent's scale does not stretch it: under scale 2, a
    // world step of 1 changes the local position by 0.5.
    if (space == Space::Self)
        SetPosition(position() + TransformDirection(delta));
    else
        SetPosition(position() + delta);
}

void Transform::Rotate(Vector3 eulerDeg, Space space) {
    Quaternion q = Quaternion::Euler(eulerDeg);
    // Multiplying on the right turns about the transform's own axes and needs no parent; the world
    // case multiplies on the left of the world rotation and lets SetRotation convert back.
    if (space == Space::Self)
        Assign(localRotation_, (localRotation_ * q).normalized());
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angleDeg, Space space) {
    if (space == Space::Self)
        Assign(localRotation_, (localRotation_ * Quaternion::AngleAxis(angleDeg, axis)).normalized());
    else
        SetRotation(Quaternion::AngleAxis(angleDeg, axis) * rotation());
}

}  // namespace engine
