#pragma once
// The pieces the battle's object templates are made of: a pooled root, a drawn shape, a short particle
// burst, a body moved by velocity alone and a sphere trigger.
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace effect_parts {

// A root with its pool-return component on the template, so the object's set-up finds it.
engine::GameObject* PooledRoot(std::string_view name);
engine::Renderer* Look(engine::GameObject* go, engine::RenderShape shape, engine::Color color,
                       engine::Vector3 size);
void Particles(engine::GameObject* go, float life, float rate);
// A pooled sphere that bursts for `life` seconds: the look of a hit or an explosion.
engine::GameObject* Burst(std::string_view name, engine::Color color, float size, float life);
// No gravity: moved by velocity alone.
engine::Rigidbody* Body(engine::GameObject* go);
engine::SphereCollider* Trigger(engine::GameObject* go, float radius);

}  // namespace effect_parts
