/*
 * Builds the skill effects' objects in code and registers their builders under "Effect/" keys,
 * with the sounds under "Sound/". Two tables drive it: kFamilies joins a base name to look
 * indices, a builder and a hit effect, and kStarters lists the objects that hold anchors or a
 * launch point. NameStore and RegisterSkillTemplates walk the same tables, so a new row is both
 * named and registered. Registration hands over functions, not finished objects; each builder
 * assembles one root and wires the fields of its component.
 */
#include "forces/skills/SkillTemplates.h"

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "forces/bullets/NormalBullet.h"
#include "forces/bullets/RailGunBullet.h"
#include "forces/skills/SkillAreaDamage.h"
#include "forces/skills/SkillAttackDrone.h"
#include "forces/skills/SkillAttackDroneStarter.h"
#include "forces/skills/SkillBase.h"
#include "forces/skills/SkillBlackHole.h"
#include "forces/skills/SkillDefenseDroneStarter.h"
#include "forces/skills/SkillFireball.h"
#include "forces/skills/SkillForceArea.h"
#include "forces/skills/SkillLightSaberStarter.h"
#include "forces/skills/SkillMissile.h"
#include "forces/skills/SkillRepulsorStarter.h"
#include "forces/skills/SkillWheel.h"
#include "forces/skills/SkillWheelStarter.h"
#include "framework/templates/EffectParts.h"

namespace {

using effect_parts::Body;
using effect_parts::Look;
using effect_parts::Particles;
using effect_parts::Trigger;
using engine::Color;
using engine::GameObject;
using engine::RenderShape;
using engine::Vector3;

// The looks of each skill: the pick skill's own row, then its evolution.
constexpr int kMissile[] = {1010, 1019};
// The last digit matters: Tint takes 9 as the mark of an evolved look. The whole number ends the
// template name, as in Skill_02_Fireball_1029.
constexpr int kFireball[] = {1020, 1029};
constexpr int kThunder[] = {1030, 1039};
constexpr int kForceArea[] = {1040, 1049};
constexpr int kDefenseDrone[] = {1050, 1059};
constexpr int kAttackDrone[] = {1070, 1079};
constexpr int kLightSaber[] = {1080, 1089};
constexpr int kRepulsor[] = {1090, 1099};
constexpr int kBlackHole[] = {1100, 1109};
constexpr int kWheel[] = {1110, 1119};
constexpr int kHeal[] = {100007};
// The shield's invincibility look, shown by its passive row.
constexpr int kShield[] = {1060, 1069};

struct Clip {
    const char* name;
    float length;
};
// The names repeat kSoundNames. A sound added to one table has to be added to the other, or it is
// registered without being listed, or listed without being registered here.
constexpr Clip kClips[] = {
    {"Skill_FireBall", 0.8f}, {"Skill_EarthQuake", 1.2f}, {"Skill_Thunder", 0.8f}, {"Heal", 1.0f}};
constexpr std::string_view kSoundNames[] = {"Skill_FireBall", "Skill_EarthQuake", "Skill_Thunder", "Heal"};

std::string Named(const char* base, int idx) {
    return std::string(base) + "_" + std::to_string(idx);
}

// Builders store this name in explosionName and RegisterSkillTemplates registers the hit effect
// under it, so both have to form it here: Skill_01_Missile_1010 gives Skill_01_Missile_1010_hit.
std::string HitOf(std::string_view name) {
    return std::string(name) + "_hit";
}

// An evolved look burns brighter.
Color Tint(Color c, int idx) {
    // 1019 % 10 is 9, so a red of 0.2 becomes 0.2 × 0.5 + 0.5 = 0.6, while 1010 keeps 0.2. A
    // channel moves halfway to 1 and, starting at 1 or less, cannot pass it; alpha is kept.
    if (idx % 10 != 9) return c;
    return {c.r * 0.5f + 0.5f, c.g * 0.5f + 0.5f, c.b * 0.5f + 0.5f, c.a};
}

// Anchors under a turning pivot: the cast lays the anchors out, the clip turns the pivot.
engine::Animation* TurningAnchors(GameObject* root, int count, float period,
                                  std::vector<engine::Ref<engine::Transform>>& posList) {
    GameObject* pivot = GameObject::Create("Pivot", root->transform());
    for (int i = 0; i < count; ++i)
        posList.emplace_back(
            GameObject::Create("Anchor_" + std::to_string(i), pivot->transform())->transform());
    auto clip = engine::AnimationClip::Make("Spin", period, engine::WrapMode::Loop);
    // The curve finds its target by name, so "Pivot" must match the child created above. The two
    // ends, 0 and 360 degrees, are the same pose, so the loop repeats without a jump.
    clip->AddCurve("Pivot", engine::AnimatedProperty::LocalEulerAngles,
                   {{0.0f, {0.0f, 0.0f, 0.0f}}, {period, {0.0f, 360.0f, 0.0f}}});
    auto* anim = root->AddComponent<engine::Animation>();
    // StartAnimation sets the speed and then plays, so the clip must not start by itself.
    anim->playAutomatically = false;
    // The starters play the first clip, so the spin has to stay the first one added.
    anim->AddClip(clip);
    return anim;
}

// Anchors fanned around the starter's forward, half a unit out.
void FannedAnchors(GameObject* root, std::initializer_list<float> yaws,
                   std::vector<engine::Ref<engine::Transform>>& posList) {
    int i = 0;
    for (float yaw : yaws) {
        GameObject* a = GameObject::Create("Anchor_" + std::to_string(i++), root->transform());
        a->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
        // Turning half a unit of forward by the yaw puts the anchor on an arc: yaw 30 gives about
        // (0.25, 0, 0.43), yaw 0 gives (0, 0, 0.5). The rotation must be set first, as it is read
        // back here.
        a->transform()->SetLocalPosition(a->transform()->localRotation() * Vector3(0.0f, 0.0f, 0.5f));
        posList.emplace_back(a->transform());
    }
}

// Only a look is added, with no trigger, skill component or explosionName, which is why its family
// row can have a hit size of 0.
GameObject* BuildMissileScope(std::string_view name, int idx) {
    GameObject* root = effect_parts::PooledRoot(name);
    Look(root, RenderShape::Ring, Tint({1.0f, 0.2f, 0.2f, 0.8f}, idx), {1.0f, 0.02f, 1.0f});
    return root;
}

GameObject* BuildMissileAir(std::string_view name, int idx) {
    GameObject* root = effect_parts::PooledRoot(name);
    Particles(root, 1.0f, 10.0f);
    Look(root, RenderShape::Quad, Tint({0.7f, 0.7f, 0.8f, 0.5f}, idx), {2.0f, 2.0f, 2.0f});
    return root;
}

GameObject* BuildMissile(std::string_view name, int idx) {
    GameObject* root = effect_parts::PooledRoot(name);
    Look(root, RenderShape::Capsule, Tint({0.8f, 0.8f, 0.85f, 1.0f}, idx), {0.2f, 0.2f, 0.7f});
    auto* col = Trigger(root, 0.3f);
    auto* body = Body(root);
    auto* s = root->AddComponent<SkillMissile>();
    // Replaces SkillMissile's default of 10; the launch multiplies it by multipleSpd.
    s->speed = 30.0f;
    s->explosionName = HitOf(name);
    s->skillInfo.isTriggerDestroy = true;
    s->col = engine::Ref<engine::Collider>(col);
    s->rigidBody = engine::Ref<engine::Rigidbody>(body);
    return root;
}

GameObject* BuildFireball(std::string_view name, int idx) {
    GameObject* root = effect_parts::PooledRoot(name);
    Look(root, RenderShape::Sphere, Tint({1.0f, 0.45f, 0.1f, 0.9f}, idx), {1.0f, 1.0f, 1.0f});
    auto* col = Trigger(root, 1.0f);
    auto* anim = root->AddComponent<engine::Animation>();
    anim->playAutomatically = false;
    // The clip has no curves, so playing it moves nothing. SkillFireball::InitSkill plays the
    // first clip and skips that step when there is none.
    anim->AddClip(engine::AnimationClip::Make("Fall", 0.5f, engine::WrapMode::Once));
    auto* s = root->AddComponent<SkillFireball>();
    s->ani = engine::Ref<engine::Animation>(anim);
    s->explosionName = HitOf(name);
    s->col = engine::Ref<engine::Collider>(col);
    return root;
}

GameObject* BuildLightningStrike(std::string_view name, int idx) {
    GameObject* root = effect_parts::PooledRoot(name);
    Look(root, RenderShape::Cylinder, Tint({0.6f, 0.8f, 1.0f, 0.9f}, idx), {0.3f, 4.0f, 0.3f});
    auto* col = Trigger(root, 0.6f);
    auto* s = root->AddComponent<SkillBase>();
    s->explosionName = HitOf(name);
    s->col = engine::Ref<engine::Collider>(col);
    return root;
}

GameObject* BuildForceArea(std::string_view name, int idx) {
    GameObject* root = effect_parts::PooledRoot(name);
    Look(root, RenderShape::Ring, Tint({0.3f, 0.6f, 1.0f, 0.5f}, idx), {2.0f, 0.05f, 2.0f});
    GameObject* combine = GameObject::Create("Combine", root->transform());
    Look(combine, RenderShape::Ring, {0.9f, 0.5f, 1.0f, 0.6f}, {2.2f, 0.05f, 2.2f});
    // Starts hidden; SetCombineSkill shows it and InitSkill hides it again, so a reused area does
    // not keep a combined look. As a child it follows the area's scale.
    combine->SetActive(false);
    auto* col = Trigger(root, 1.0f);
    auto* s = root->AddComponent<SkillForceArea>();
    s->combineObj = engine::Ref<GameObject>(combine);
    s->explosionName = HitOf(name);
    (void)col;
    return root;
}

GameObject* BuildBlackHole(std::string_view name, int idx) {
    GameObject* root = effect_parts::PooledRoot(name);
    Look(root, RenderShape::Sphere, Tint({0.15f, 0.05f, 0.25f, 0.9f}, idx), {1.0f, 1.0f, 1.0f});
    GameObject* loop = GameObject::Create("Loop", root->transform());
    Particles(loop, 1.0f, 20.0f);
    Look(loop, RenderShape::Ring, {0.6f, 0.3f, 1.0f, 0.7f}, {2.0f, 0.05f, 2.0f});
    loop->SetActive(false);
    GameObject* combine = GameObject::Create("Combine", root->transform());
    Look(combine, RenderShape::Ring, {1.0f, 0.4f, 0.8f, 0.7f}, {2.4f, 0.05f, 2.4f});
    // Loop and Combine both start inactive, so a fresh black hole shows only its sphere until they
    // are turned on.
    combine->SetActive(false);
    Trigger(root, 1.0f);
    auto* s = root->AddComponent<SkillBlackHole>();
    s->loopObj = engine::Ref<GameObject>(loop);
    s->combineObj = engine::Ref<GameObject>(combine);
    s->explosionName = HitOf(name);
    return root;
}

GameObject* BuildDefenseDrone(std::string_view name, int idx) {
    GameObject* root = effect_parts::PooledRoot(name);
    Look(root, RenderShape::Box, Tint({0.4f, 0.9f, 0.6f, 1.0f}, idx), {0.4f, 0.2f, 0.4f});
    auto* col = Trigger(root, 0.35f);
    auto* body = Body(root);
    // Kinematic with speed 0: the drone is carried by the anchor it hangs on, where a dynamic body
    // would be moved by physics.
    body->isKinematic = true;
    auto* b = root->AddComponent<NormalBullet>();
    b->speed = 0.0f;
    b->returnType = eBulletReturnType::Loop;
    b->explosionName = HitOf(name);
    b->col = engine::Ref<engine::Collider>(col);
    b->rigidBody = engine::Ref<engine::Rigidbody>(body);
    return root;
}

GameObject* BuildAttackDrone(std::string_view name, int idx) {
    GameObject* root = effect_parts::PooledRoot(name);
    Look(root, RenderShape::Box, Tint({0.9f, 0.6f, 0.2f, 1.0f}, idx), {0.35f, 0.15f, 0.45f});
    auto* col = Trigger(root, 0.3f);
    auto* body = Body(root);
    auto* d = root->AddComponent<SkillAttackDrone>();
    d->explosionName = HitOf(name);
    d->col = engine::Ref<engine::Collider>(col);
    d->rigidBody = engine::Ref<engine::Rigidbody>(body);
    return root;
}

// The blade cuts through every enemy on its way: it never returns on a hit.
GameObject* BuildLightSaber(std::string_view name, int idx) {
    GameObject* root = effect_parts::PooledRoot(name);
    Look(root, RenderShape::Box, Tint({0.3f, 1.0f, 0.5f, 0.9f}, idx), {1.2f, 0.1f, 0.2f});
    auto* col = root->AddComponent<engine::BoxCollider>();
    col->isTrigger = true;
    // The box has the blade's width of 1.2 but stands 0.5 high against the visible 0.1, so enemies
    // a little above or below the blade are still touched.
    col->size = {1.2f, 0.5f, 0.3f};
    auto* body = Body(root);
    auto* b = root->AddComponent<NormalBullet>();
    b->speed = 6.0f;
    b->returnType = eBulletReturnType::Loop;
    b->explosionName = HitOf(name);
    b->col = engine::Ref<engine::Collider>(col);
    b->rigidBody = engine::Ref<engine::Rigidbody>(body);
    return root;
}

GameObject* BuildRepulsorLaser(std::string_view name, int idx) {
    GameObject* root = effect_parts::PooledRoot(name);
    GameObject* laser = GameObject::Create("Laser", root->transform());
    Look(laser, RenderShape::Line, Tint({1.0f, 0.9f, 0.3f, 1.0f}, idx), {0.12f, 0.12f, 1.0f});
    auto* col = root->AddComponent<engine::BoxCollider>();
    col->isTrigger = true;
    auto* b = root->AddComponent<RailGunBullet>();
    b->laserTrans = engine::Ref<engine::Transform>(laser->transform());
    // Z is the axis the line runs along: its look is 0.12 thick and 1 long there.
    b->useScale = RailUseScale::Z;
    b->distance = 3.0f;
    b->explosionName = HitOf(name);
    b->col = engine::Ref<engine::Collider>(col);
    return root;
}

GameObject* BuildWheel(std::string_view name, int idx) {
    GameObject* root = effect_parts::PooledRoot(name);
    Look(root, RenderShape::Cylinder, Tint({0.8f, 0.8f, 0.3f, 1.0f}, idx), {0.8f, 0.2f, 0.8f});
    auto* col = Trigger(root, 0.45f);
    auto* body = Body(root);
    auto* w = root->AddComponent<SkillWheel>();
    w->explosionName = HitOf(name);
    w->col = engine::Ref<engine::Collider>(col);
    w->rigidBody = engine::Ref<engine::Rigidbody>(body);
    return root;
}

GameObject* BuildHeal(std::string_view name, int idx) {
    GameObject* root = effect_parts::PooledRoot(name);
    Particles(root, 1.0f, 20.0f);
    Look(root, RenderShape::Ring, Tint({0.3f, 1.0f, 0.4f, 0.7f}, idx), {1.5f, 0.05f, 1.5f});
    return root;
}

// A bubble that glows for as long as the invincibility lasts; its pool's timed return ends it.
GameObject* BuildShield(std::string_view name, int idx) {
    GameObject* root = effect_parts::PooledRoot(name);
    auto* p = root->AddComponent<engine::ParticleSystem>();
    p->duration = 0.6f;
    // Looping carries the glow past the 0.6 duration. At 30 particles a second, each living 0.6
    // seconds, about 18 are alive at once.
    p->loop = true;
    p->startLifetime = 0.6f;
    p->emissionRate = 30.0f;
    Look(root, RenderShape::Sphere, Tint({1.0f, 0.95f, 0.4f, 0.5f}, idx), {2.0f, 2.0f, 2.0f});
    return root;
}

GameObject* BuildDefenseDroneStarter() {
    GameObject* root = effect_parts::PooledRoot("SkillDefenseDroneStarter");
    auto* s = root->AddComponent<SkillDefenseDroneStarter>();
    // The component has to exist first, since TurningAnchors fills its posList. A turn takes 2
    // seconds at multipleSpd 1 and 1 second at 2.
    s->ani = engine::Ref<engine::Animation>(TurningAnchors(root, 4, 2.0f, s->posList));
    return root;
}

GameObject* BuildRepulsorStarter() {
    GameObject* root = effect_parts::PooledRoot("SkillRepulsorStarter");
    auto* s = root->AddComponent<SkillRepulsorStarter>();
    // Half the defense drones' period, so these four anchors turn twice as fast at the same
    // multipleSpd.
    s->ani = engine::Ref<engine::Animation>(TurningAnchors(root, 4, 1.0f, s->posList));
    return root;
}

GameObject* BuildAttackDroneStarter() {
    GameObject* root = effect_parts::PooledRoot("SkillAttackDroneStarter");
    GameObject* launch = GameObject::Create("LaunchPoint", root->transform());
    launch->transform()->SetLocalPosition({0.0f, 1.0f, 0.5f});
    auto* s = root->AddComponent<SkillAttackDroneStarter>();
    s->childTrans = engine::Ref<engine::Transform>(launch->transform());
    return root;
}

GameObject* BuildLightSaberStarter() {
    GameObject* root = effect_parts::PooledRoot("SkillLightSaberStarter");
    auto* s = root->AddComponent<SkillLightSaberStarter>();
    // Neighbouring blades leave 30 degrees apart, with the middle one straight ahead.
    FannedAnchors(root, {-30.0f, 0.0f, 30.0f}, s->posList);
    return root;
}

GameObject* BuildWheelStarter() {
    GameObject* root = effect_parts::PooledRoot("SkillWheelStarter");
    auto* s = root->AddComponent<SkillWheelStarter>();
    // A narrower fan than the light saber's, with 20 degrees between neighbours.
    FannedAnchors(root, {-20.0f, 0.0f, 20.0f}, s->posList);
    return root;
}

// One row yields a template per look, plus a hit template per look when hitSize is above 0. build
// receives the finished name, not base, so that it can derive the hit name from it.
struct Family {
    const char* base;
    // Refers to the constexpr arrays above, which last as long as the program; a span over a
    // temporary would dangle.
    std::span<const int> looks;
    GameObject* (*build)(std::string_view name, int idx);
    // The hit effect or explosion: colour and size; none when size is 0.
    Color hitColor;
    // Has to be above 0 when the builder sets explosionName, or the stored name gets no template
    // in RegisterSkillTemplates.
    float hitSize;
};

// Row order is also the order of the names. The 14 families give 27 looks, as Heal has one and the
// others two; ten of them have a hit effect, which adds 20 names.
const Family kFamilies[] = {
    {"Skill_01_MissileScope", kMissile, BuildMissileScope, {}, 0.0f},
    {"Skill_01_MissileAir", kMissile, BuildMissileAir, {}, 0.0f},
    {"Skill_01_Missile", kMissile, BuildMissile, {1.0f, 0.5f, 0.1f, 0.9f}, 1.2f},
    {"Skill_02_Fireball", kFireball, BuildFireball, {1.0f, 0.35f, 0.05f, 0.9f}, 2.0f},
    {"Skill_04_LightningStrike", kThunder, BuildLightningStrike, {0.7f, 0.9f, 1.0f, 0.8f}, 0.8f},
    {"SkillForceArea", kForceArea, BuildForceArea, {0.4f, 0.7f, 1.0f, 0.7f}, 0.6f},
    {"SkillDefenseDrone", kDefenseDrone, BuildDefenseDrone, {0.5f, 1.0f, 0.6f, 0.8f}, 0.6f},
    {"SkillAttackDrone", kAttackDrone, BuildAttackDrone, {1.0f, 0.7f, 0.3f, 0.8f}, 0.6f},
    {"SkillLightSaber", kLightSaber, BuildLightSaber, {0.4f, 1.0f, 0.5f, 0.8f}, 0.6f},
    {"SkillRepulsor_laser", kRepulsor, BuildRepulsorLaser, {1.0f, 0.9f, 0.4f, 0.8f}, 0.6f},
    {"SkillBlackHole", kBlackHole, BuildBlackHole, {0.7f, 0.3f, 1.0f, 0.9f}, 3.0f},
    {"SkillWheel", kWheel, BuildWheel, {0.9f, 0.9f, 0.4f, 0.8f}, 0.6f},
    {"Heal", kHeal, BuildHeal, {}, 0.0f},
    {"Invincibility", kShield, BuildShield, {}, 0.0f},
};

// Starters have no looks: one template each, under a fixed name that its builder repeats for the
// root. A rename has to change both places.
struct Starter {
    const char* name;
    GameObject* (*build)();
};
const Starter kStarters[] = {
    {"SkillDefenseDroneStarter", BuildDefenseDroneStarter},
    {"SkillAttackDroneStarter", BuildAttackDroneStarter},
    {"SkillLightSaberStarter", BuildLightSaberStarter},
    {"SkillRepulsorStarter", BuildRepulsorStarter},
    {"SkillWheelStarter", BuildWheelStarter},
};

// Owns the strings that the views in SkillTemplateNames point into. The list is built on first use
// and is const from then on, so no string moves and the views stay valid.
const std::vector<std::string>& NameStore() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Family& f : kFamilies) {
            for (int idx : f.looks) {
                out.push_back(Named(f.base, idx));
                // HitOf finishes its new string before push_back can reallocate, so out.back() is
                // still valid when it is read.
                if (f.hitSize > 0.0f) out.push_back(HitOf(out.back()));
            }
        }
        // 27 looks, 20 hit effects and 5 starters make 52 names.
        for (const Starter& s : kStarters) out.emplace_back(s.name);
        return out;
    }();
    return names;
}

}  // namespace

std::span<const std::string_view> SkillTemplateNames() {
    // Static, because the returned span only refers to this vector and would dangle over a local
    // one. The names lack the "Effect/" prefix that registration adds.
    static const std::vector<std::string_view> views(NameStore().begin(), NameStore().end());
    return views;
}

std::span<const std::string_view> SkillSoundNames() {
    return kSoundNames;
}

void RegisterSkillTemplates() {
    for (const Family& f : kFamilies) {
        for (int idx : f.looks) {
            const std::string name = Named(f.base, idx);
            auto* build = f.build;
            // The stored builder can run after this pass of the loop has ended, so name and idx
            // are captured by value; a reference to name would dangle.
            engine::Resources::RegisterTemplate("Effect/" + name,
                                                [build, name, idx] { return build(name, idx); });
            if (f.hitSize <= 0.0f) continue;
            const std::string hit = HitOf(name);
            // The hit effect is brightened with its skill: for Skill_02_Fireball_1029 green goes
            // from 0.35 to 0.675, while 1020 keeps 0.35.
            const Color color = Tint(f.hitColor, idx);
            const float size = f.hitSize;
            engine::Resources::RegisterTemplate(
                "Effect/" + hit, [hit, color, size] { return effect_parts::Burst(hit, color, size, 0.5f); });
        }
    }
    for (const Starter& s : kStarters)
        engine::Resources::RegisterTemplate("Effect/" + std::string(s.name), s.build);
    for (const Clip& c : kClips)
        engine::Resources::Register("Sound/" + std::string(c.name), engine::AudioClip{c.name, c.length});
}

// Stands outside kFamilies, so RegisterSkillTemplates does not cover it. The caller gives the
// name, no look index reaches Tint, and no explosionName is set.
GameObject* BuildEarthQuakeTemplate(std::string_view name) {
    GameObject* root = effect_parts::PooledRoot(name);
    Particles(root, 1.0f, 30.0f);
    Look(root, RenderShape::Ring, {0.7f, 0.5f, 0.3f, 0.7f}, {2.0f, 0.05f, 2.0f});
    auto* col = Trigger(root, 1.0f);
    auto* s = root->AddComponent<SkillBase>();
    s->col = engine::Ref<engine::Collider>(col);
    return root;
}

// Also outside the tables. It differs from the earthquake in its component: SkillAreaDamage takes
// the place of the plain SkillBase.
GameObject* BuildPoisonFieldTemplate(std::string_view name) {
    GameObject* root = effect_parts::PooledRoot(name);
    Particles(root, 1.0f, 15.0f);
    Look(root, RenderShape::Ring, {0.4f, 0.9f, 0.2f, 0.6f}, {2.0f, 0.05f, 2.0f});
    auto* col = Trigger(root, 1.0f);
    auto* s = root->AddComponent<SkillAreaDamage>();
    s->col = engine::Ref<engine::Collider>(col);
    return root;
}
