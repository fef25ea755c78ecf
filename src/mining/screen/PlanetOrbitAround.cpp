/*
 * Each frame the offset from the planet and the object's own rotation get the same turn, so the
 * object keeps its distance and the side it shows the planet.
 */
#include "mining/screen/PlanetOrbitAround.h"

#include "mining/screen/PlanetRotation.h"

void PlanetOrbitAround::InitOrbitAround(PlanetRotation* t) {
    target = engine::Ref<PlanetRotation>(t);
}

void PlanetOrbitAround::Update() {
    const PlanetRotation* planet = target.Get();
    if (!planet) return;
    // The axis is taken in world space; negating it reverses the orbit.
    const engine::Vector3 axis = isReverse ? planet->rotationAxis * -1.0f : planet->rotationAxis;
    const engine::Quaternion turn =
        engine::Quaternion::AngleAxis(orbitSpeed * engine::Time::deltaTime(), axis);
    const engine::Vector3 centre = planet->transform()->position();
    engine::Transform* t = transform();
    t->SetPosition(centre + turn * (t->position() - centre));
    t->SetRotation(turn * t->rotation());
}
