/*
 * Registers effects and sounds under resource paths. The effects go in as builder functions that
 * create a new object on each call, while the sounds go in as ready clip values. One burst helper
 * makes both the stage flashes and the rocket's flame, so a change to it shows in both.
 */
#include "battle/modes/IngameModeTemplates.h"

#include <string>

#include "battle/modes/IngameModeBase.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/values/Format.h"

namespace {

engine::GameObject* BuildBurst(const std::string& name, engine::Color color, float size, float duration) {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* particles = root->AddComponent<engine::ParticleSystem>();
    particles->duration = duration;
    particles->loop = false;
    // The same value sets how long the system emits and how long a particle lives, so a longer
    // burst also has longer-lived particles.
    particles->startLifetime = duration;
    particles->emissionRate = 30.0f;
    auto* look = root->AddComponent<engine::Renderer>();
    look->shape = engine::RenderShape::Sphere;
    look->color = color;
    look->size = engine::Vector3(size, size, size);
    return root;
}

// The rocket that carries the character home: a tall box with its flame below.
engine::GameObject* BuildRocket() {
    engine::GameObject* root = engine::GameObject::Create("ReturnRocket");
    auto* body = root->AddComponent<engine::Renderer>();
    body->shape = engine::RenderShape::Box;
    body->color = engine::Color(0.85f, 0.85f, 0.9f, 1.0f);
    body->size = engine::Vector3(1.0f, 3.0f, 1.0f);
    engine::GameObject* flame = BuildBurst("Flame", engine::Color(1.0f, 0.55f, 0.1f, 0.9f), 0.8f, 2.4f);
    flame->transform()->SetParent(root->transform(), false);
    // Set after parenting, so the offset is relative to the rocket and the flame moves with it.
    flame->transform()->SetLocalPosition({0.0f, -1.8f, 0.0f});
    return root;
}

}  // namespace

void RegisterIngameModeTemplates() {
    for (int32_t k = 0; k < IngameModeBase::kCombineStages; ++k) {
        const std::string name = engine::Format("TransferCharacter_{0}", k);
        // Brighter with each combine stage.
        const float shade = 0.5f + 0.1f * static_cast<float>(k);
        // The name and shade are captured by value because the builder can run long after this
        // loop's locals are gone. Stage 0 gets shade 0.5 and stage 3 gets 0.8; blue stays at 1.0
        // throughout.
        engine::Resources::RegisterTemplate("Effect/" + name, [name, shade] {
            return BuildBurst(name, engine::Color(shade, shade, 1.0f, 0.9f), 2.5f, 1.0f);
        });
    }
    engine::Resources::RegisterTemplate("Effect/ReturnRocket", BuildRocket);
    engine::Resources::Register("Sound/T-Minus-Three_00", engine::AudioClip{"T-Minus-Three_00", 2.0f});
    engine::Resources::Register("Sound/JetEngine", engine::AudioClip{"JetEngine", 1.4f});
}
