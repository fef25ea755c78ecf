/*
 * Moves a companion by one of two rules per step: a timed circle around a fixed centre while
 * isRotate is set, otherwise a straight walk toward the anchor. ForcedRotation fills the circle's
 * state and UpdateTic consumes and clears it.
 */
#include "forces/character/SubObject.h"

void SubObject::Init(engine::Transform* towerT, engine::Transform* parentT) {
    towerTrans = engine::Ref<engine::Transform>(towerT);
    parentTrans = engine::Ref<engine::Transform>(parentT);
}

void SubObject::UpdateTic(float sec) {
    engine::Transform* t = transform();
    if (isRotate) {
        // One turn is spread over rotationMaxSec: at 2 seconds, a step of 0.1 adds 360 / 2 * 0.1 =
        // 18 degrees.
        angle += 360.0f / rotationMaxSec * sec;
        if (angle >= 360.0f) angle -= 360.0f;
        const engine::Vector3 offset = engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) *
                                       (engine::Vector3::forward() * rotationDistance);
        t->SetPosition(rotationStartPos + offset);
        rotationCurSec += sec;
        // Time ends the circle, not the angle, because the angle starts at the companion's yaw and
        // wraps at 360.
        if (rotationCurSec >= rotationMaxSec) {
            rotationDistance = 0.0f;
            rotationMaxSec = 0.0f;
            rotationCurSec = 0.0f;
            angle = 0.0f;
            isRotate = false;
        }
        return;
    }
    engine::Transform* anchor = parentTrans.Get();
    if (!anchor) return;
    const engine::Vector3 to = anchor->position() - t->position();
    if (to.magnitude() <= kFollowDistance) return;
    t->SetPosition(t->position() + to.normalized() * (speed * sec));
}

void SubObject::ForcedRotation(float t, float dist) {
    // A circle of no time would divide by zero and leave the companion nowhere.
    if (!(t > 0.0f)) return;
    isRotate = true;
    rotationStartPos = transform()->position();
    angle = transform()->eulerAngles().y;
    rotationDistance = dist;
    rotationMaxSec = t;
    rotationCurSec = 0.0f;
}

void SubObject::RemapRefs(const engine::CloneMap& map) {
    parentTrans = map.Remap(parentTrans);
    towerTrans = map.Remap(towerTrans);
}
