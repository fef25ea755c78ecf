/*
 * Builds the character, its weapons, companion, effects and the enemies' shots in code and
 * registers them under resource paths. RegisterCharacterTemplates is the entry point: it stores a
 * builder for each object and registers the animation sets and sounds as finished assets. The
 * builders assemble a game object tree, add components and link them through references. The paths
 * and object names are the contract with the code that loads them, so registration has to come
 * before the first load.
 */
#include "forces/character/CharacterTemplates.h"

#include <memory>

#include "data/tables/TableEnums.h"
#include "engine/animation/Animation.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "forces/bullets/NormalBullet.h"
#include "forces/character/AnimationData.h"
#include "forces/character/BoosterParts.h"
#include "forces/character/CharacterAsset.h"
#include "forces/character/Character_Range.h"
#include "forces/character/RailgunStarter.h"
#include "forces/character/SubObject.h"
#include "forces/character/WeaponData.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/templates/EffectParts.h"

using DLL_Datatables::eCharacterAttackType;
using DLL_Datatables::eRarityType;

namespace {

using effect_parts::Look;
using effect_parts::PooledRoot;

// Crossed with the rarities below, these give 4 x 5 = 20 weapons. WeaponTemplateNames and
// RegisterCharacterTemplates both loop over the two lists, so a new entry reaches both.
constexpr eCharacterAttackType kWeaponTypes[] = {
    eCharacterAttackType::CAT_Gatling, eCharacterAttackType::CAT_Railgun, eCharacterAttackType::CAT_Mechanic,
    eCharacterAttackType::CAT_Flame};
constexpr eRarityType kRarities[] = {eRarityType::RT_1, eRarityType::RT_2, eRarityType::RT_3,
                                     eRarityType::RT_4, eRarityType::RT_5};
// Stages run from 0 to 5, and the number becomes the suffix of the character's template name.
constexpr int kCombineStages = 6;

// Clips and their lengths in seconds; looping ones repeat until replaced. The transfer set (stages 3
// and above) moves a little slower.
struct Clip {
    const char* name;
    float length;
    bool loop;
};
// The names are the keys by which the clips are played. Both the default and the transfer set are
// made from this list, so a clip name works at every stage.
constexpr Clip kClips[] = {{"Battle_Idle_01", 1.0f, true}, {"Attack_01", 0.667f, false},
                           {"Attack_01_Loop", 1.0f, true}, {"Run", 0.8f, true},
                           {"Idle", 2.0f, false},          {"Die", 1.5f, false},
                           {"Jump", 1.0f, false},          {"Fly_Start", 0.8f, false},
                           {"Fly_Loop", 1.0f, true}};
constexpr float kTransferLengthFactor = 1.1f;

// The character stands on the tower, this far above the enemies' ground.
constexpr float kStandHeight = 1.5f;
// Shots fly level from their muzzle, so the muzzles sit at the enemies' mid-height, below the stand;
// the railgun's beams aim at the target itself. In bulletStarterList order; the flame's muzzle sits
// its reach offset ahead.
struct Muzzle {
    const char* name;
    engine::Vector3 pos;
};
// The heights are relative to the character's root: 0.5 - 1.5 = -1.0 lies 0.5 above the enemies'
// ground while the root is unscaled. The first entry also becomes the starting muzzle.
const Muzzle kMuzzles[] = {{"BulletStarter_Gatling", {0.3f, 0.5f - kStandHeight, 0.9f}},
                           {"BulletStarter_Railgun", {0.3f, 1.2f, 1.0f}},
                           {"BulletStarter_Mechanic", {0.3f, 0.4f - kStandHeight, 0.8f}},
                           {"BulletStarter_Flame", {0.0f, 0.5f - kStandHeight, 1.074363f}}};
// One companion on each side, slightly behind the character. The length of this list decides how
// many anchors BuildCharacter creates.
const engine::Vector3 kCompanionAnchors[] = {{-1.2f, 1.6f, -0.6f}, {1.2f, 1.6f, -0.6f}};

// The railgun's beam points: a fan of this many, spread by this many degrees.
constexpr int kRailPoints = 5;
constexpr float kRailSpreadDeg = 8.0f;

// Effects the character shows: name, colour and size.
struct Burst {
    const char* name;
    engine::Color color;
    float size;
};
// The first three names are the ones CharacterBase asks for at a dodge, a life steal and a
// revival. The last two must stay equal to an enemy shot's name plus "_hit", because
// BuildEnemyShot puts its explosion name together that way.
const Burst kBursts[] = {
    {"Dodge_effect", {0.8f, 0.9f, 1.0f, 0.8f}, 1.0f},
    {"BloodSucking_Heal", {1.0f, 0.3f, 0.4f, 0.8f}, 1.2f},
    {"ADResurrection", {1.0f, 0.95f, 0.6f, 0.8f}, 2.0f},
    {"Monster_Bullet_01_hit", {1.0f, 0.4f, 0.6f, 0.8f}, 0.6f},
    {"Monster_Bullet_Boss_hit", {0.9f, 0.2f, 1.0f, 0.8f}, 0.9f},
};

// An enemy's shot: name, speed, colour and radius.
struct EnemyShot {
    const char* name;
    float speed;
    engine::Color color;
    float radius;
};
// A new shot here also needs a burst with its "_hit" name in the list above, or its explosion has
// no template from this list.
const EnemyShot kEnemyShots[] = {
    {"Monster_Bullet_01", 8.0f, {1.0f, 0.4f, 0.6f, 1.0f}, 0.2f},
    {"Monster_Bullet_Boss", 7.0f, {0.9f, 0.2f, 1.0f, 1.0f}, 0.35f},
};

// Clip is reused for its name and length; the loop flag is not read for sounds.
constexpr Clip kSounds[] = {{"IntroSpace_Talk00", 1.2f, false}};

// RT_1 has no case of its own and gets the grey of the default.
engine::Color RarityColor(eRarityType rt) {
    switch (rt) {
        case eRarityType::RT_2:
            return {0.4f, 0.9f, 0.4f, 1.0f};
        case eRarityType::RT_3:
            return {0.3f, 0.6f, 1.0f, 1.0f};
        case eRarityType::RT_4:
            return {0.7f, 0.4f, 1.0f, 1.0f};
        case eRarityType::RT_5:
            return {1.0f, 0.7f, 0.2f, 1.0f};
        default:
            return {0.8f, 0.8f, 0.8f, 1.0f};
    }
}

// The gatling takes the default branch and is the only type with a separate effect for the start
// of the shot; the others set just the bullet's effect.
WeaponData::EffectInfo WeaponEffect(eCharacterAttackType type) {
    WeaponData::EffectInfo e;
    switch (type) {
        case eCharacterAttackType::CAT_Railgun:
            e.eName = "Normal_Bullet_Short_Laser_06";
            break;
        case eCharacterAttackType::CAT_Mechanic:
            e.eName = "01_Player_M_W_R06";
            break;
        case eCharacterAttackType::CAT_Flame:
            e.eName = "Normal_Bullet_Short_Fire_Combine";
            break;
        default:
            e.eName = "Normal_Bullet_Short_Red_06";
            e.bulletStartEName = "Normal_Bullet_Short_Red_06_ex";
            break;
    }
    return e;
}

// The factor stretches every clip alike: at 1.1 the run takes 0.88 seconds instead of 0.8. Each
// call makes new clips, so characters built separately do not share them.
std::shared_ptr<CharacterAsset::AnimationSet> MakeAnimationSet(float lengthFactor) {
    auto set = std::make_shared<CharacterAsset::AnimationSet>();
    for (const Clip& c : kClips)
        set->emplace_back(
            c.name, engine::AnimationClip::Make(c.name, c.length * lengthFactor,
                                                c.loop ? engine::WrapMode::Loop : engine::WrapMode::Once));
    return set;
}

// Each call returns a new material, so a colour changed on one body does not spread to others. The
// outline has a colour but a width of 0, so it stays unseen until the width is raised.
std::shared_ptr<engine::Material> BodyMaterial(engine::Color shade) {
    auto m = std::make_shared<engine::Material>("Toon/Outline");
    m->SetColor(shade);
    m->SetColor("_OutlineColor", engine::Color::black());
    m->SetFloat("_OutlineWidth", 0.0f);
    return m;
}

engine::GameObject* BuildCharacter(int combineCnt) {
    const std::string name = "IT_Costume_" + std::to_string(combineCnt);
    engine::GameObject* root = PooledRoot(name);
    root->tag = "Player";
    // Each stage adds 5 percent, so stage 5 stands at 1.25. The scale is on the root and so also
    // moves the muzzles and anchors outward.
    const float grow = 1.0f + 0.05f * static_cast<float>(combineCnt);
    root->transform()->SetLocalScale({grow, grow, grow});

    auto* anim = root->AddComponent<engine::Animation>();
    // Nothing plays by itself; clips start only when code asks for them.
    anim->playAutomatically = false;
    const auto clips =
        MakeAnimationSet(combineCnt > CharacterAsset::kLastDefaultAniStage ? kTransferLengthFactor : 1.0f);
    for (const auto& [clipName, clip] : *clips) anim->AddClip(clip, clipName);

    auto* body = root->AddComponent<engine::Rigidbody>();
    // At rest the body is moved by code, not by physics. Jump releases it and ResetJump brings
    // back exactly this state.
    body->isKinematic = true;
    body->useGravity = false;
    auto* col = root->AddComponent<engine::BoxCollider>();
    col->isTrigger = true;
    // From the enemies' shot height below the stand to the top of the body.
    col->center = {0.0f, 1.0f - kStandHeight * 0.5f, 0.0f};
    // With the centre at 1.0 - 0.75 = 0.25 and a height of 3.5, the box reaches from -1.5, the
    // enemies' ground, up to 2.0, the top of the body.
    col->size = {1.0f, 2.0f + kStandHeight, 1.0f};

    engine::GameObject* bodyObj = engine::GameObject::Create("Body", root->transform());
    // The blue part drops by 0.08 per stage, from 0.9 at stage 0 to 0.5 at stage 5, so later
    // stages look warmer.
    const engine::Color shade(0.85f, 0.85f, 0.9f - 0.08f * static_cast<float>(combineCnt), 1.0f);
    auto* skin = Look(bodyObj, engine::RenderShape::Capsule, shade, {0.8f, 2.0f, 0.8f});
    skin->SetMaterial(BodyMaterial(shade));
    // The body has two material slots with an instance each. The first is read back from the
    // renderer, so SetMaterial has to come before this line.
    skin->sharedMaterials = {skin->sharedMaterial, BodyMaterial(shade)};

    engine::GameObject* gun = engine::GameObject::Create("gunPos", root->transform());
    gun->transform()->SetLocalPosition({0.3f, 1.2f, 0.3f});
    engine::GameObject* attack = engine::GameObject::Create("Attack_01", root->transform());
    auto* shot = attack->AddComponent<AnimationData>();

    auto* character = root->AddComponent<Character_Range>();
    character->gunPos = engine::Ref<engine::Transform>(gun->transform());
    character->anim = engine::Ref<engine::Animation>(anim);
    character->aniDatas.push_back(engine::Ref<AnimationData>(shot));
    for (const Muzzle& m : kMuzzles) {
        engine::GameObject* point = engine::GameObject::Create(m.name, root->transform());
        point->transform()->SetLocalPosition(m.pos);
        character->bulletStarterList.push_back(engine::Ref<engine::Transform>(point->transform()));
    }
    // The loop above must have filled the list, since front() on an empty one is undefined. The
    // attack data gets the same muzzle, so the two start out in agreement.
    character->bulletStarter = character->bulletStarterList.front();
    shot->SetBulletStarter(character->bulletStarter.Get());
    // No pool component is added in this function; it is looked up on the root that PooledRoot
    // made.
    character->oPr = engine::Ref<ObjectPoolReturn>(root->GetComponent<ObjectPoolReturn>());
    for (size_t i = 0; i < std::size(kCompanionAnchors); ++i) {
        engine::GameObject* anchor =
            engine::GameObject::Create("SubObjPos_" + std::to_string(i), root->transform());
        anchor->transform()->SetLocalPosition(kCompanionAnchors[i]);
        character->subObjPosList.push_back(engine::Ref<engine::Transform>(anchor->transform()));
    }
    character->sRenderer = engine::Ref<engine::Renderer>(skin);
    character->rb = engine::Ref<engine::Rigidbody>(body);

    // The booster flame, hidden until a jump or a flight shows it.
    engine::GameObject* flame = engine::GameObject::Create("Booster", root->transform());
    flame->transform()->SetLocalPosition({0.0f, 0.9f, -0.45f});
    auto* particles = flame->AddComponent<engine::ParticleSystem>();
    particles->duration = 1.0f;
    particles->startLifetime = 0.4f;
    particles->emissionRate = 40.0f;
    auto* flameLook =
        Look(flame, engine::RenderShape::Cylinder, {0.4f, 0.7f, 1.0f, 0.8f}, {0.3f, 0.3f, 0.6f});
    flameLook->SetMaterial(std::make_shared<engine::Material>("Particles/Additive"));
    flame->SetActive(false);
    // The booster component sits on the root and not on the flame, so hiding the flame does not
    // switch off the component that has to show it again.
    auto* booster = root->AddComponent<BoosterParts>();
    booster->obj = engine::Ref<engine::GameObject>(flame);
    booster->rendererList.push_back(engine::Ref<engine::Renderer>(flameLook));
    character->parts = engine::Ref<BoosterParts>(booster);
    return root;
}

engine::GameObject* BuildWeapon(eCharacterAttackType type, eRarityType rarity) {
    // The name has the same form as the entries of WeaponTemplateNames and the end of the
    // registered path, so the three must change together.
    engine::GameObject* root = PooledRoot(engine::EnumName(type) + "_" + engine::EnumName(rarity));
    const float rt = static_cast<float>(static_cast<int>(rarity));
    // The mechanic's weapon has one size and shows its rarity by colour alone. The others grow
    // longer with it: a rarity value of 4 gives 0.7 + 0.2 = 0.9.
    const engine::Vector3 size = type == eCharacterAttackType::CAT_Mechanic
                                     ? engine::Vector3(0.35f, 0.35f, 0.6f)
                                     : engine::Vector3(0.2f, 0.2f, 0.7f + 0.05f * rt);
    Look(root, engine::RenderShape::Cylinder, RarityColor(rarity), size);
    root->AddComponent<WeaponData>()->eData = WeaponEffect(type);
    return root;
}

engine::GameObject* BuildRailgunStarter() {
    engine::GameObject* root = PooledRoot("CAT_RailgunStarter");
    auto* starter = root->AddComponent<RailgunStarter>();
    for (int i = 0; i < kRailPoints; ++i) {
        // 0, -1, +1, -2, +2 steps: the first point fires straight ahead.
        const int step = (i + 1) / 2 * (i % 2 == 1 ? -1 : 1);
        // The step sets both the sideways offset and the angle. Point 3 has step -2 and sits at
        // -0.2, turned by -16 degrees; point 4 mirrors it at 0.2 and 16 degrees, so the whole fan
        // spans 32 degrees.
        engine::GameObject* point = engine::GameObject::Create("Pos_" + std::to_string(i), root->transform());
        point->transform()->SetLocalPosition({0.1f * static_cast<float>(step), 0.0f, 0.0f});
        point->transform()->SetLocalEulerAngles({0.0f, kRailSpreadDeg * static_cast<float>(step), 0.0f});
        starter->posList.push_back(engine::Ref<engine::Transform>(point->transform()));
    }
    return root;
}

engine::GameObject* BuildPet() {
    engine::GameObject* root = PooledRoot("TestPet");
    Look(root, engine::RenderShape::Sphere, {0.6f, 0.9f, 1.0f, 1.0f}, {0.4f, 0.4f, 0.4f});
    root->AddComponent<SubObject>();
    return root;
}

engine::GameObject* BuildEnemyShot(const EnemyShot& s) {
    engine::GameObject* root = PooledRoot(s.name);
    // The look takes a diameter and the collider a radius: the boss shot with 0.35 is drawn 0.7
    // wide.
    Look(root, engine::RenderShape::Sphere, s.color, {s.radius * 2.0f, s.radius * 2.0f, s.radius * 2.0f});
    auto* col = root->AddComponent<engine::SphereCollider>();
    // As a trigger the shot reports contacts without pushing what it meets, and with gravity off
    // below it does not drop in flight.
    col->isTrigger = true;
    col->radius = s.radius;
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    auto* b = root->AddComponent<NormalBullet>();
    b->speed = s.speed;
    b->returnType = eBulletReturnType::Immediate;
    b->explosionName = std::string(s.name) + "_hit";
    b->col = engine::Ref<engine::Collider>(col);
    b->rigidBody = engine::Ref<engine::Rigidbody>(body);
    return root;
}

}  // namespace

// The list is built at the first call and kept for the rest of the program, so the returned
// reference stays valid. It is ordered by type, then rarity: the first five names are the
// gatling's. They carry no "Character/Weapon/" prefix, which the caller has to add for a load.
const std::vector<std::string>& WeaponTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (eCharacterAttackType type : kWeaponTypes)
            for (eRarityType rarity : kRarities)
                out.push_back(engine::EnumName(type) + "_" + engine::EnumName(rarity));
        return out;
    }();
    return names;
}

// The builders capture their values by copy, because the loop variables are gone by the time a
// builder runs.
void RegisterCharacterTemplates() {
    for (int k = 0; k < kCombineStages; ++k)
        engine::Resources::RegisterTemplate("Character/IT_Costume_" + std::to_string(k),
                                            [k] { return BuildCharacter(k); });
    for (eCharacterAttackType type : kWeaponTypes) {
        for (eRarityType rarity : kRarities)
            engine::Resources::RegisterTemplate(
                "Character/Weapon/" + engine::EnumName(type) + "_" + engine::EnumName(rarity),
                [type, rarity] { return BuildWeapon(type, rarity); });
        // Each weapon type gets its own pair of paths, though the clips come from the same list.
        // The temporary set's owner is gone after the statement, so nothing may hold on to a
        // reference to it.
        engine::Resources::Register(CharacterAsset::DefaultAnimationPath(type), *MakeAnimationSet(1.0f));
        engine::Resources::Register(CharacterAsset::TransferAnimationPath(type),
                                    *MakeAnimationSet(kTransferLengthFactor));
    }
    engine::Resources::RegisterTemplate("Effect/CAT_RailgunStarter", BuildRailgunStarter);
    engine::Resources::RegisterTemplate("Character/TestPet", BuildPet);
    // The capture copies the whole entry; its name still points to a string literal, which lives
    // as long as the program.
    for (const Burst& b : kBursts)
        engine::Resources::RegisterTemplate("Effect/" + std::string(b.name), [b] {
            return effect_parts::Burst(b.name, b.color, b.size, 0.6f);
        });
    for (const EnemyShot& s : kEnemyShots)
        engine::Resources::RegisterTemplate("Effect/" + std::string(s.name),
                                            [s] { return BuildEnemyShot(s); });
    for (const Clip& s : kSounds)
        engine::Resources::Register("Sound/" + std::string(s.name), engine::AudioClip{s.name, s.length});
}
