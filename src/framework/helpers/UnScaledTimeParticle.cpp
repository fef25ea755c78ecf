/*
 * Collects the particle systems below it once, inactive ones included, and steps them by unscaled
 * time while the time scale is 0.
 */
#include "framework/helpers/UnScaledTimeParticle.h"

void UnScaledTimeParticle::Awake() {
    particles.clear();
    for (engine::ParticleSystem* p : GetComponentsInChildren<engine::ParticleSystem>(true))
        particles.emplace_back(p);
}

void UnScaledTimeParticle::Update() {
    if (engine::Time::timeScale() > 0.0f) return;
    const float dt = engine::Time::unscaledDeltaTime();
    for (const auto& ref : particles)
        if (engine::ParticleSystem* p = ref.Get()) p->Simulate(dt, true, false);
}
