/*
 * Builds the bullet templates in code and registers them with the effects they use under "Effect/"
 * plus their name. A builder makes a pooled root, adds the look, the collider and the behaviour
 * component, and then stores those parts in the component's fields, so the set-up of the bullet
 * kinds does not have to search for them. Effects without behaviour come from a table that one
 * loop turns into registrations. The link between a bullet and its hit effect is the text in
 * explosionName, which has to match a registered name exactly.
 */
#include "forces/bullets/BulletTemplates.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "forces/bullets/FlameBullet.h"
#include "forces/bullets/NormalBullet.h"
#include "forces/bullets/RailGunBullet.h"
#include "forces/bullets/WalkBullet.h"
#include "forces/skills/SkillAreaDamage.h"
#include "framework/templates/EffectParts.h"

namespace {

using effect_parts::Body;
using effect_parts::Look;
using effect_parts::Trigger;

// Kept by hand in step with RegisterBulletTemplates: the five builders and the six rows of kBursts
// make these eleven names. A template added there but not here is registered yet missing from
// BulletTemplateNames.
constexpr std::string_view kNames[] = {
    "Normal_Bullet_Short_Red_06",
    "Normal_Bullet_Short_Red_06_ex",
    "Normal_Bullet_Short_Red_06_hit",
    "Normal_Bullet_Short_Laser_06",
    "Normal_Bullet_Short_Laser_06_hit",
    "01_Player_M_W_R06",
    "Normal_Bullet_Short_Boom_06_hit",
    "DeadExplosion_Combine",
    "Normal_Bullet_Short_Fire_Combine",
    "Normal_Bullet_Short_Fire_Combine_hit",
    "GoldDungeon_Hit",
};

// The effects without behaviour: name, colour and size.
struct Burst {
    // Points at a string literal, so copying a row copies just the pointer and the text stays
    // valid for the whole run.
    const char* name;
    engine::Color color;
    float size;
};
// A new row is registered by the loop below without further code, but its name has to be added to
// kNames as well.
const Burst kBursts[] = {
    {"Normal_Bullet_Short_Red_06_ex", {1.0f, 0.6f, 0.2f, 0.9f}, 0.4f},
    {"Normal_Bullet_Short_Red_06_hit", {1.0f, 0.3f, 0.2f, 0.8f}, 0.6f},
    {"Normal_Bullet_Short_Laser_06_hit", {0.4f, 0.8f, 1.0f, 0.8f}, 0.7f},
    {"Normal_Bullet_Short_Boom_06_hit", {1.0f, 0.7f, 0.2f, 0.8f}, 0.8f},
    {"Normal_Bullet_Short_Fire_Combine_hit", {1.0f, 0.45f, 0.1f, 0.8f}, 0.6f},
    {"GoldDungeon_Hit", {1.0f, 0.85f, 0.2f, 0.8f}, 0.6f},
};

engine::GameObject* BuildGatlingBullet() {
    engine::GameObject* root = effect_parts::PooledRoot("Normal_Bullet_Short_Red_06");
    Look(root, engine::RenderShape::Capsule, {1.0f, 0.3f, 0.2f, 1.0f}, {0.12f, 0.12f, 0.5f});
    auto* col = Trigger(root, 0.15f);
    auto* body = Body(root);
    auto* b = root->AddComponent<NormalBullet>();
    // The launch speed is this times multipleSpd: with a factor of 1.5 the shot leaves at 30.
    b->speed = 20.0f;
    // A hit sends the shot straight back to its pool, unless SetPierce was called after arming.
    b->returnType = eBulletReturnType::Immediate;
    b->explosionName = "Normal_Bullet_Short_Red_06_hit";
    b->col = engine::Ref<engine::Collider>(col);
    b->rigidBody = engine::Ref<engine::Rigidbody>(body);
    return root;
}

// The beam's box runs along its forward axis from the muzzle; the visible beam is scaled on z.
engine::GameObject* BuildRailgunBeam() {
    engine::GameObject* root = effect_parts::PooledRoot("Normal_Bullet_Short_Laser_06");
    engine::GameObject* laser = engine::GameObject::Create("Laser", root->transform());
    Look(laser, engine::RenderShape::Line, {0.4f, 0.8f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f});
    // It has to be a box: RailGunBullet::InitBullet casts col to BoxCollider and leaves any other
    // shape at its old size.
    auto* col = root->AddComponent<engine::BoxCollider>();
    col->isTrigger = true;
    auto* b = root->AddComponent<RailGunBullet>();
    b->laserTrans = engine::Ref<engine::Transform>(laser->transform());
    // Has to name the axis along which the line look is long, here z, because InitBullet stretches
    // just that one and sets the other two to 1.
    b->useScale = RailUseScale::Z;
    // The reach used when no one calls SetDistance. InitBullet reads it, so a different reach has
    // to be set before arming.
    b->distance = 30.0f;
    b->explosionName = "Normal_Bullet_Short_Laser_06_hit";
    b->col = engine::Ref<engine::Collider>(col);
    return root;
}

engine::GameObject* BuildWalkingBomb() {
    engine::GameObject* root = effect_parts::PooledRoot("01_Player_M_W_R06");
    Look(root, engine::RenderShape::Sphere, {0.7f, 0.7f, 0.75f, 1.0f}, {0.5f, 0.5f, 0.5f});
    auto* anim = root->AddComponent<engine::Animation>();
    anim->AddClip(engine::AnimationClip::Make("Run", 0.5f, engine::WrapMode::Loop));
    anim->AddClip(engine::AnimationClip::Make("Idle", 1.0f, engine::WrapMode::Loop));
    engine::GameObject* idle = engine::GameObject::Create("IdleEffect", root->transform());
    Look(idle, engine::RenderShape::Ring, {1.0f, 0.4f, 0.1f, 0.8f}, {0.8f, 0.8f, 0.8f});
    // Starts switched off, so a fresh copy does not show the ring until something activates it.
    idle->SetActive(false);
    // The weapon sets the radius from the bomb's scale as it fires.
    auto* col = Trigger(root, 0.1f);
    auto* body = Body(root);
    auto* b = root->AddComponent<WalkBullet>();
    b->speed = 6.0f;
    b->anim = engine::Ref<engine::Animation>(anim);
    // Kept as a reference because the ring is a child object, not a component on the root.
    b->idleEffect = engine::Ref<engine::GameObject>(idle);
    b->explosionName = "Normal_Bullet_Short_Boom_06_hit";
    b->col = engine::Ref<engine::Collider>(col);
    b->rigidBody = engine::Ref<engine::Rigidbody>(body);
    return root;
}

// The combined bomb's blast: the dead explosion's damage area in a hotter colour.
engine::GameObject* BuildCombinedBlast() {
    engine::GameObject* root = effect_parts::PooledRoot("DeadExplosion_Combine");
    auto* particles = root->AddComponent<engine::ParticleSystem>();
    particles->duration = 0.6f;
    particles->startLifetime = 0.6f;
    particles->emissionRate = 30.0f;
    Look(root, engine::RenderShape::Sphere, {1.0f, 0.35f, 0.1f, 0.7f}, {3.0f, 3.0f, 3.0f});
    // The radius is half the look's scale of 3, so change the two together to keep the damage area
    // in proportion to the visible blast.
    auto* col = Trigger(root, 1.5f);
    auto* area = root->AddComponent<SkillAreaDamage>();
    area->col = engine::Ref<engine::Collider>(col);
    return root;
}

// The flame's box and look start at unit length; SetDistance scales both to the reach.
engine::GameObject* BuildCombinedFlame() {
    engine::GameObject* root = effect_parts::PooledRoot("Normal_Bullet_Short_Fire_Combine");
    engine::GameObject* flame = engine::GameObject::Create("Flame", root->transform());
    Look(flame, engine::RenderShape::Cylinder, {1.0f, 0.5f, 0.1f, 0.7f}, {0.6f, 0.6f, 1.0f});
    // FlameBullet::SetDistance resizes col only if it is a box; with another collider the flame
    // would be drawn longer but hit no further.
    auto* col = root->AddComponent<engine::BoxCollider>();
    col->isTrigger = true;
    auto* b = root->AddComponent<FlameBullet>();
    b->flameTrans = engine::Ref<engine::Transform>(flame->transform());
    // Doubles the box width in SetDistance: at a length of 4 the box is 2 * 4 * 0.3 = 2.4 wide
    // instead of 1.2.
    b->isCombineEffect = true;
    b->explosionName = "Normal_Bullet_Short_Fire_Combine_hit";
    b->col = engine::Ref<engine::Collider>(col);
    return root;
}

// The builder is handed over as a function pointer and is not called here. The name is made a
// std::string first because a literal and a string_view cannot be joined with +.
void Register(std::string_view name, engine::GameObject* (*build)()) {
    engine::Resources::RegisterTemplate("Effect/" + std::string(name), build);
}

}  // namespace

// The span refers to the static array without copying it, so a caller may keep it.
std::span<const std::string_view> BulletTemplateNames() {
    return kNames;
}

void RegisterBulletTemplates() {
    Register("Normal_Bullet_Short_Red_06", BuildGatlingBullet);
    Register("Normal_Bullet_Short_Laser_06", BuildRailgunBeam);
    Register("01_Player_M_W_R06", BuildWalkingBomb);
    Register("DeadExplosion_Combine", BuildCombinedBlast);
    Register("Normal_Bullet_Short_Fire_Combine", BuildCombinedFlame);
    for (const Burst& b : kBursts) {
        // The lambda outlives this loop, so it takes its own copy of the row rather than a
        // reference to the loop variable.
        const Burst copy = b;
        engine::Resources::RegisterTemplate("Effect/" + std::string(b.name), [copy] {
            return effect_parts::Burst(copy.name, copy.color, copy.size, 0.4f);
        });
    }
}
