/*
 * Each frame multiplies a small turn onto the right of the local rotation, so the axis is the
 * object's own, and StartRotation undoes the accumulated turns.
 */
#include "mining/screen/PlanetRotation.h"

void PlanetRotation::Awake() {
    initializeRot = transform()->localRotation();
}

void PlanetRotation::Update() {
    const float step = rotationSpeed * engine::Time::deltaTime();
    transform()->SetLocalRotation(transform()->localRotation() *
                                  engine::Quaternion::AngleAxis(step, rotationAxis));
}

void PlanetRotation::StartRotation() {
    transform()->SetLocalRotation(initializeRot);
}
