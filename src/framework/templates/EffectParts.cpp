/*
 * Each function adds one engine component with its starting values, or a new object, and hands
 * back the pointer for more tuning; Burst joins PooledRoot, Particles and Look on a single object.
 */
#include "framework/templates/EffectParts.h"

#include <string>

#include "engine/render/ParticleSystem.h"
#include "framework/pooling/ObjectPoolReturn.h"

namespace effect_parts {

engine::GameObject* PooledRoot(std::string_view name) {
    engine::GameObject* root = engine::GameObject::Create(std::string(name));
    root->AddComponent<ObjectPoolReturn>();
    return root;
}

engine::Renderer* Look(engine::GameObject* go, engine::RenderShape shape, engine::Color color,
                       engine::Vector3 size) {
    auto* look = go->AddComponent<engine::Renderer>();
    look->shape = shape;
    look->color = color;
    look->size = size;
    return look;
}

void Particles(engine::GameObject* go, float life, float rate) {
    auto* p = go->AddComponent<engine::ParticleSystem>();
    // One value fills both the duration and the particle lifetime, so a caller always changes the
    // two together.
    p->duration = life;
    p->startLifetime = life;
    p->emissionRate = rate;
}

engine::GameObject* Burst(std::string_view name, engine::Color color, float size, float life) {
    engine::GameObject* root = PooledRoot(name);
    Particles(root, life, 30.0f);
    // The same size on all three axes keeps the sphere round.
    Look(root, engine::RenderShape::Sphere, color, {size, size, size});
    return root;
}

engine::Rigidbody* Body(engine::GameObject* go) {
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    return body;
}

engine::SphereCollider* Trigger(engine::GameObject* go, float radius) {
    auto* col = go->AddComponent<engine::SphereCollider>();
    // As a trigger it reports overlaps and does not push bodies apart.
    col->isTrigger = true;
    col->radius = radius;
    return col;
}

}  // namespace effect_parts
