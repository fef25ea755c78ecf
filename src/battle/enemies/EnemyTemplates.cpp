/*
 * Registers builders for the enemies, their effects and skill objects, plus ready-made sound
 * clips, under the "Monster/", "Effect/" and "Sound/" paths. RegisterEnemyTemplates is the entry
 * point: it walks EnemyPrefabNames and the tables and stores one builder per name, and a builder
 * assembles its object from engine components when it is run. Names tie this code to the enemy's
 * behaviour, which finds clips, shot objects, effects and sounds by the same strings. A name
 * changed in a table therefore has to change where it is asked for as well.
 */
#include "battle/enemies/EnemyTemplates.h"

#include "battle/enemies/EnemyWall.h"
#include "battle/enemies/Enemy_Melee.h"
#include "engine/animation/Animation.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "forces/character/AnimationData.h"
#include "forces/skills/SkillAreaDamage.h"

namespace {

// The monster rows' prefab bases; each row's PrefabName is "{base}_{chapter}" (dungeon kinds 90 up).
constexpr const char* kChapterKinds[] = {"Mon_Melee", "Mon_Runner", "Mon_Ranged", "Mon_Fodder"};
// Indexed by chapter in EnemyPrefabNames, so this table and kBosses each need six entries, in the
// order of the number that ends the name.
constexpr const char* kSpecials[] = {"Mon_Unique_0", "Mon_Splitter_1", "Mon_Shield_2",
                                     "Mon_Cheer_3",  "Mon_Warning_4",  "Mon_Elite_5"};
constexpr const char* kBosses[] = {"Boss_Guard_0",  "Boss_Revival_1",   "Boss_Wall_2",
                                   "Boss_Shaman_3", "Boss_Supporter_4", "Boss_Berserker_5"};
constexpr const char* kDungeonKinds[] = {"Mon_Melee_90", "Mon_Runner_91", "Mon_Melee_92", "Mon_Runner_93",
                                         "Mon_Melee_94", "Mon_Runner_95", "Mon_Melee_96"};
// The splitting kinds, whose children use "{PrefabName}_01".
constexpr const char* kSplitters[] = {"Mon_Splitter_1"};

// Clips and their lengths in seconds; looping ones repeat until replaced.
struct Clip {
    const char* name;
    float length;
    bool loop;
};
// The names must match what the enemy's clip lookup builds from a kind, such as "Attack_01" for
// Attack. "Skill_01" is found by containing "Skill". There is no "Idle_02", and the diamond
// runner's idle show does not pick that number.
constexpr Clip kClips[] = {{"Battle_Idle_01", 1.0f, true},
                           {"Run", 0.8f, true},
                           {"Attack_01", 1.0f, false},
                           {"Die", 1.0f, false},
                           {"Down_E", 0.8f, false},
                           {"Spawn", 0.6f, false},
                           {"Skill_01", 1.2f, false},
                           {"Idle_01", 1.0f, false},
                           {"Idle_03", 1.0f, false},
                           {"Idle_04", 1.0f, false},
                           {"Rolling_Start", 0.5f, false},
                           {"Rolling", 0.6f, true},
                           {"Idle", 1.0f, true}};

// The lobby's idles, played by the planet display when a monster has them.
constexpr Clip kLobbyClips[] = {{"Battle_Idle_01_Lobby", 1.6f, true}, {"Idle_Lobby", 2.0f, true}};

// Effects the enemies show: name, colour and size.
struct Effect {
    const char* name;
    engine::Color color;
    float size;
};
// Each entry is registered as "Effect/" plus its name and built by BuildBurst. The idle effects
// skip 02 just as the clips do.
const Effect kEffects[] = {
    {"Magiccard_State_Paralyzed", {1.0f, 1.0f, 0.3f, 0.8f}, 0.8f},
    {"Special_Split_skill_effect", {0.6f, 1.0f, 0.6f, 0.8f}, 1.5f},
    {"Boss_Skill_Revival_Effect", {1.0f, 0.9f, 0.5f, 0.8f}, 2.5f},
    {"Boss_Skill_Berserk_Effect", {1.0f, 0.2f, 0.1f, 0.6f}, 2.5f},
    {"Revival_Effect", {0.8f, 0.9f, 1.0f, 0.8f}, 1.5f},
    {"death_effect", {0.9f, 0.4f, 0.2f, 0.8f}, 1.2f},
    {"GoldDungeon_Death", {1.0f, 0.85f, 0.2f, 0.8f}, 1.2f},
    {"Special_Support_skill_effect", {0.5f, 0.8f, 1.0f, 0.8f}, 1.5f},
    {"Special_Skill_Support_Effect_1", {0.5f, 0.8f, 1.0f, 0.3f}, 3.0f},
    {"Boss_Skill_Cheer_Effect", {0.4f, 1.0f, 0.8f, 0.8f}, 2.0f},
    {"Boss_Skill_Support_Effect_1", {0.4f, 1.0f, 0.8f, 0.3f}, 3.0f},
    {"Effect_Dia_Boss_death", {0.6f, 0.9f, 1.0f, 0.8f}, 2.0f},
    {"Effect_Idle_Attack_01", {0.5f, 0.9f, 1.0f, 0.8f}, 1.0f},
    {"Effect_Idle_Attack_03", {0.5f, 0.9f, 1.0f, 0.8f}, 1.0f},
    {"Effect_Idle_Attack_04", {0.5f, 0.9f, 1.0f, 0.8f}, 1.0f},
    {"Effect_Robot_Rolling", {0.7f, 0.8f, 1.0f, 0.5f}, 1.2f},
};
// Sounds and their lengths.
struct Sound {
    const char* name;
    float length;
};
constexpr Sound kSounds[] = {{"Monster_Die03", 0.4f}, {"MT_Boss_Supporter", 1.0f}, {"Skill_Thunder", 0.8f}};

// The shade goes into "_ColorDim", the property the enemy's tint fade works on. Each call makes a
// new material, so tinting one enemy does not colour another built from the same template.
std::shared_ptr<engine::Material> EnemyMaterial(engine::Color shade) {
    auto m = std::make_shared<engine::Material>("Toon/Outline");
    m->SetColor("_ColorDim", shade);
    m->SetColor("_OutlineColor", engine::Color::black());
    m->SetFloat("_OutlineWidth", 2.0f);
    return m;
}

// An enemy body: clips, a hit point and a shot start, an "Enemy" trigger and one outlined material.
template <typename T>
engine::GameObject* BuildEnemy(const std::string& name, engine::Color shade) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->tag = "Enemy";
    auto* anim = root->AddComponent<engine::Animation>();
    // Looping clips run until another replaces them; the others stop by themselves, and for Skill,
    // Down_E and Spawn the enemy's step waits for that end.
    for (const Clip& c : kClips)
        anim->AddClip(engine::AnimationClip::Make(c.name, c.length,
                                                  c.loop ? engine::WrapMode::Loop : engine::WrapMode::Once));
    // Bosses pose on the lobby's planets with calmer idles of their own.
    if (name.rfind("Boss_", 0) == 0)
        for (const Clip& c : kLobbyClips)
            anim->AddClip(engine::AnimationClip::Make(c.name, c.length, engine::WrapMode::Loop));
    engine::GameObject* hit = engine::GameObject::Create("HitPoint", root->transform());
    hit->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    engine::GameObject* shot = engine::GameObject::Create("BulletStarter", root->transform());
    shot->transform()->SetLocalPosition({0.0f, 1.0f, 0.5f});
    // The attack clip's shot component: the enemy's shot leaves through it.
    engine::GameObject* attack = engine::GameObject::Create("Attack_01", root->transform());
    auto* shotData = attack->AddComponent<AnimationData>();
    // rfind with position 0 tests for a prefix, so "Boss_Wall_2" gets the boss bullet and
    // "Mon_Melee_3" the common one.
    shotData->eData.eName = name.rfind("Boss_", 0) == 0 ? "Monster_Bullet_Boss" : "Monster_Bullet_01";
    shotData->SetBulletStarter(shot->transform());
    auto* col = root->AddComponent<engine::SphereCollider>();
    col->isTrigger = true;
    // Centre and radius are both 0.5, so the trigger sphere rests on the ground and reaches a
    // height of 1, where the hit point sits.
    col->center = {0.0f, 0.5f, 0.0f};
    col->radius = 0.5f;
    auto* body = root->AddComponent<engine::Renderer>();
    body->shape = engine::RenderShape::Capsule;
    body->color = shade;
    body->SetMaterial(EnemyMaterial(shade));
    // T must offer the four members set below. They hand the behaviour the parts just built: its
    // clip player, hit point, shot start and trigger.
    auto* e = root->AddComponent<T>();
    e->anim = engine::Ref<engine::Animation>(anim);
    e->hitTrans = engine::Ref<engine::Transform>(hit->transform());
    e->BulletStarter = engine::Ref<engine::Transform>(shot->transform());
    e->col = engine::Ref<engine::Collider>(col);
    return root;
}

// A stand-alone effect: a particle emitter plus a coloured sphere of the same size on each axis.
// Nothing here ends it, so its time on screen is up to whoever spawns it.
engine::GameObject* BuildBurst(const std::string& name, engine::Color color, float size) {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* particles = root->AddComponent<engine::ParticleSystem>();
    particles->duration = 0.6f;
    particles->startLifetime = 0.6f;
    particles->emissionRate = 30.0f;
    auto* look = root->AddComponent<engine::Renderer>();
    look->shape = engine::RenderShape::Sphere;
    look->color = color;
    look->size = engine::Vector3(size, size, size);
    return root;
}

// A skill object with a trigger of this radius.
template <typename T>
engine::GameObject* BuildSkill(const std::string& name, float radius, engine::Color color) {
    // The size is a width and the radius half of one, hence the doubling: a trigger radius of 1.5
    // is shown as a sphere of size 3.
    engine::GameObject* root = BuildBurst(name, color, radius * 2.0f);
    auto* col = root->AddComponent<engine::SphereCollider>();
    col->isTrigger = true;
    col->radius = radius;
    auto* skill = root->AddComponent<T>();
    skill->col = engine::Ref<engine::Collider>(col);
    return root;
}

// The builder runs after this function has returned, so it captures the name and shade by value;
// references would dangle.
void RegisterEnemy(const std::string& name, engine::Color shade) {
    engine::Resources::RegisterTemplate("Monster/" + name,
                                        [=] { return BuildEnemy<Enemy_Melee>(name, shade); });
}

}  // namespace

// Built on the first call and kept, so the returned reference stays valid. Chapters 0 to 5 come
// first, each with its common kinds, special and boss, followed by the dungeon kinds. That makes
// 23 common, 12 special and boss, and 7 dungeon names, 42 in total.
const std::vector<std::string>& EnemyPrefabNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (int c = 0; c < 6; ++c) {
            for (const char* k : kChapterKinds) {
                // Chapter 0 has no fodder kind, so its list starts with melee, runner and ranged.
                // The std::string makes this a comparison of text; two plain char pointers would
                // be compared by address.
                if (c == 0 && std::string(k) == "Mon_Fodder") continue;
                out.push_back(std::string(k) + "_" + std::to_string(c));
            }
            out.push_back(kSpecials[c]);
            out.push_back(kBosses[c]);
        }
        for (const char* k : kDungeonKinds) out.push_back(k);
        return out;
    }();
    return names;
}

// Fills the resource registry, so it has to run before an enemy, effect or sound listed here is
// requested.
void RegisterEnemyTemplates() {
    for (const std::string& name : EnemyPrefabNames()) RegisterEnemy(name, {0.8f, 0.3f, 0.3f, 1.0f});
    // Adds "Mon_Splitter_1_01" for the children. It is registered but does not appear in
    // EnemyPrefabNames, so code that walks that list does not meet it.
    for (const char* name : kSplitters) RegisterEnemy(std::string(name) + "_01", {0.6f, 0.9f, 0.4f, 1.0f});
    // The wall shares the enemy body but carries EnemyWall in place of Enemy_Melee, and its name
    // is not in EnemyPrefabNames either.
    engine::Resources::RegisterTemplate("Monster/01_WallEnemy", [] {
        return BuildEnemy<EnemyWall>("01_WallEnemy", {0.5f, 0.5f, 0.6f, 1.0f});
    });
    engine::Resources::RegisterTemplate("Effect/DeadExplosion", [] {
        return BuildSkill<SkillAreaDamage>("DeadExplosion", 1.5f, {1.0f, 0.5f, 0.1f, 0.7f});
    });
    // The skill component is what the forced attack looks for on the spawned object in order to
    // pass it the damage record; a plain burst under this name would only be seen.
    engine::Resources::RegisterTemplate("Effect/ForcedAttack_Lightning", [] {
        return BuildSkill<SkillBase>("ForcedAttack_Lightning", 1.0f, {0.7f, 0.8f, 1.0f, 0.9f});
    });
    for (const Effect& e : kEffects) {
        // Local copies give each builder its own name, colour and size, independent of the loop
        // variable.
        const std::string name = e.name;
        const engine::Color color = e.color;
        const float size = e.size;
        engine::Resources::RegisterTemplate("Effect/" + name, [=] { return BuildBurst(name, color, size); });
    }
    for (const Sound& s : kSounds)
        engine::Resources::Register("Sound/" + std::string(s.name), engine::AudioClip{s.name, s.length});
}
