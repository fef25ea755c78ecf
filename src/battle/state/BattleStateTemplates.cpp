/*
 * Registers what a battle creates and plays by path: burst effects, sound clips and the level-up
 * offer popup. Effects are registered as builder functions under "Effect/", which assemble the
 * object when the resource system runs them, while clips are stored as finished values under
 * "Sound/". RegisterBattleStateTemplates must have run before the battle first asks for one of
 * these paths.
 */
#include "battle/state/BattleStateTemplates.h"

#include <string>

#include "battle_ui/pickskill/PopupPickSkill.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace {

// The effect templates of the shipped skills whose passives show one: "{base}_{EffectIDX}".
constexpr const char* kKnockBackEffects[] = {"Skill_06_NockBack_100002", "Skill_06_NockBack_100006"};
constexpr const char* kInvincibilityEffects[] = {"Invincibility_100005", "Invincibility_999"};

// A burst of particles in one colour; the pool's timed return ends it.
engine::GameObject* BuildBurst(const std::string& name, engine::Color color, float size, bool loop) {
    // The object carries the bare effect name; the "Effect/" prefix belongs to the registration
    // path alone.
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* particles = root->AddComponent<engine::ParticleSystem>();
    particles->duration = 0.6f;
    // The invincibility effects loop and the others play once.
    particles->loop = loop;
    particles->startLifetime = 0.6f;
    particles->emissionRate = 30.0f;
    auto* look = root->AddComponent<engine::Renderer>();
    look->shape = engine::RenderShape::Sphere;
    look->color = color;
    look->size = engine::Vector3(size, size, size);
    return root;
}

void RegisterEffect(const std::string& name, engine::Color color, float size, bool loop) {
    // The lambda captures by value because it runs after this call has returned, when a reference
    // to the caller's name string could dangle.
    engine::Resources::RegisterTemplate("Effect/" + name,
                                        [=] { return BuildBurst(name, color, size, loop); });
}

void RegisterClip(const std::string& name, float length) {
    // The clip keeps the bare name too: "KnockBack" is found at "Sound/KnockBack".
    engine::Resources::Register("Sound/" + name, engine::AudioClip{name, length});
}

}  // namespace

void RegisterBattleStateTemplates() {
    RegisterEffect("AbilityLevelUp_01", engine::Color(0.4f, 0.8f, 1.0f, 1.0f), 1.2f, false);
    RegisterEffect("AbilityLevelUp_02", engine::Color(0.5f, 1.0f, 0.5f, 1.0f), 1.2f, false);
    RegisterEffect("AbilityLevelUp_03", engine::Color(1.0f, 0.8f, 0.3f, 1.0f), 1.2f, false);
    for (const char* name : kKnockBackEffects)
        RegisterEffect(name, engine::Color(0.9f, 0.9f, 1.0f, 0.7f), 6.0f, false);
    for (const char* name : kInvincibilityEffects)
        RegisterEffect(name, engine::Color(1.0f, 0.95f, 0.4f, 0.5f), 2.0f, true);
    RegisterClip("Tower_LvUp", 1.0f);
    RegisterClip("KnockBack", 0.6f);
    RegisterClip("Invincibility", 0.8f);
    PopupPickSkill::RegisterTemplate();
}
