/*
 * Passes enabling and coroutine calls on to the World and answers name and tag queries from the
 * host object, with fixed fallbacks while there is none.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

Component::Component() = default;
// Only the enabled flag is carried over here; host, routines and lifecycle flags keep their
// defaults, so a copy starts as not yet awoken.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
Component::~Component() = default;

void Component::Update() {
    noUpdate_ = true;
}
void Component::LateUpdate() {
    noLateUpdate_ = true;
}

const std::string& Component::name() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->name : empty;
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag : untagged;
}

bool Component::CompareTag(std::string_view t) const {
    return gameObject_ ? gameObject_->tag == t : tag() == t;
}

void Component::SetEnabled(bool enabled) {
    if (IsDestroyed()) return;
    // Without a host there is no lifecycle to run, so the flag is just stored.
    if (!gameObject_) {
        enabled_ = enabled;
        return;
    }
    detail::World::SetEnabled(this, enabled);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return detail::World::StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle routine) {
    detail::World::StopRoutine(this, routine);
}
void Component::StopAllCoroutines() {
    detail::World::StopRoutines(this);
}

}  // namespace engine
