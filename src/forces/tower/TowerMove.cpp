/*
 * Walks the tower along the way points one frame step at a time. Init takes the list and turns the
 * tower to its current point; UpdateTic moves, turns and then advances the index. With no current
 * point, UpdateTic does nothing.
 */
#include "forces/tower/TowerMove.h"

namespace {
// Closer than this to a way point counts as reached.
constexpr float kReachDistance = 0.1f;

void FaceAtOwnHeight(engine::Transform* self, engine::Vector3 target) {
    target.y = self->position().y;
    // A target straight above, below or at the tower leaves no direction to face, so the rotation
    // is kept.
    if (engine::Vector3::Distance(target, self->position()) > 0.0f) self->LookAt(target);
}
}  // namespace

engine::Transform* TowerMove::CurrentWaypoint() const {
    if (currentWaypointIndex < 0 || currentWaypointIndex >= static_cast<int32_t>(waypoints.size()))
        return nullptr;
    return waypoints[static_cast<size_t>(currentWaypointIndex)].Get();
}

void TowerMove::Init(std::vector<engine::Ref<engine::Transform>> way, float mVal) {
    TowerBase::Init(way, mVal);
    waypoints = std::move(way);
    if (engine::Transform* w = CurrentWaypoint()) FaceAtOwnHeight(transform(), w->position());
}

void TowerMove::UpdateTic(float sec) {
    (void)sec;
    engine::Transform* w = CurrentWaypoint();
    if (!w) return;
    engine::Vector3 target = w->position();
    engine::Vector3 offset = target - transform()->position();
    // Measured before the step, so a point that this step first brings into reach advances the
    // index on a later frame.
    const float dist = offset.magnitude();
    transform()->SetPosition(transform()->position() +
                             offset.normalized() * speed * engine::Time::deltaTime());
    FaceAtOwnHeight(transform(), target);
    // With three points the index stops at 2.
    if (dist < kReachDistance && currentWaypointIndex < static_cast<int32_t>(waypoints.size()) - 1)
        ++currentWaypointIndex;
}
