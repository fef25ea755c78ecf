// IngameModeBase: special-skill casting (the cast's values, its damage record and the objects of each
// type), the choice of targets, and the effect pools filled at set-up.
#include "battle/modes/IngameModeBase.h"

#include <string>
#include <vector>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "battle/spawn/EnemySpawnController.h"
#include "data/constants/GameConst.h"
#include "engine/render/Camera.h"
#include "forces/bullets/EffectBase.h"
#include "forces/bullets/NormalBullet.h"
#include "forces/character/CharacterBase.h"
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
#include "forces/tower/TowerBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/sound/SoundPlay.h"

using namespace DLL_Datatables;
using engine::Vector3;

namespace {

// Objects on the ground stand this high.
constexpr float kGroundY = 0.02f;
// Missiles come in from behind the target, seen from the camera, and from below the camera's view.
constexpr float kMissileBack = 16.0f;
constexpr float kMissileDown = 6.0f;
constexpr float kMissileScopeLife = 0.7f;
constexpr float kFireballLife = 0.5f;
constexpr float kThunderHitWindow = 0.5f;
// A poison field's size against the tower's range.
constexpr float kPoisonFieldDiv = 5.0f;
// Share of full health above which an automatic heal is refused; at exactly 0.8 it still goes
// through.
constexpr float kAutoHealMaxHp = 0.8f;
constexpr float kLightSaberStarterLife = 2.0f;
constexpr float kRepulsorStarterLife = 1.0f;
constexpr float kRepulsorLaserLife = 0.9f;
constexpr float kWheelStarterLife = 2.0f;
// Blades fly this much less than their range; they leave at this speed.
constexpr float kLightSaberShort = 0.082f;
constexpr float kLightSaberSpeed = 6.0f;
// Blades, lasers and wheels aim this far ahead of their anchor.
constexpr float kAimAhead = 2.0f;
constexpr float kAttackDroneInterval = 0.3f;
// The shock wave hits once: its tick never comes round again.
constexpr float kShockWaveTick = 9999.0f;

// The values one cast shares with all its objects.
struct Cast {
    // This row and the special row are set for every cast, because OnUseSkill turns back without
    // them. The functions below therefore read both without a test.
    RowRef<cSkill_Attribute> attr;
    RowRef<cSkill_Special> special;
    // May be empty. Bonus then gives 0, and code that reads the row directly has to test it first.
    RowRef<cPickSkill_Attribute> pick;
    bool isAuto = false;
    float multipleScale = 1.0f;
    float effectSpeed = 1.0f;
    // Affects the search for targets in OnUseSkill and not the size of the objects, which follows
    // multipleScale.
    float rangeFactor = 1.0f;
    float lifeTime = 0.0f;
    // A value above 0 takes precedence over the other passive effects in MakeRecord.
    float pushPower = 0.0f;
    // Bonuses are already included. It can exceed the number of targets or anchors, so loops that
    // index a list must check the list's size as well.
    int32_t count = 0;
    // Empty for skills that need no target. For the others it holds at least one position, since
    // OnUseSkill refuses the cast otherwise.
    std::vector<Vector3> targetPosList;
    // The prefab name depends on the skill's EffectIDX. PreLoadSkillEffect builds names through
    // the same call, so base names must agree in both places for the filled pools to be the ones
    // used.
    std::string Name(const std::string& base) const {
        return GameManager::Instance()->GetSkillPrefabName(base, attr->EffectIDX);
    }
};

IngameData* Battle() {
    return IngameData::Instance();
}

float Total(eEffectType t) {
    return Battle()->GetPassiveValue(t);
}

// The pick skill's research bonus; 0 for a cast without a pick row.
float Bonus(const Cast& c, eEffectType t) {
    return c.pick ? Battle()->GetUpgradePassiveValue(c.pick->PickSkillIDX, t) : 0.0f;
}

Vector3 Ground(Vector3 p) {
    return Vector3(p.x, kGroundY, p.z);
}

Vector3 Raised(Vector3 p) {
    return Vector3(p.x, p.y + kGroundY, p.z);
}

Vector3 TowerGround(const IngameModeBase& mode) {
    const TowerBase* t = mode.tower.Get();
    return Ground(t ? t->transform()->position() : Vector3::zero());
}

// Gives 0 without a tower, which shrinks objects sized by the range to nothing.
float TowerRange(const IngameModeBase& mode) {
    const TowerBase* t = mode.tower.Get();
    return t ? t->range : 0.0f;
}

// Multiplies the scale the object has at the moment, so a second call compounds the first.
// SetUniformScale overwrites it and must therefore come first when both are used.
void ScaleBy(ObjectPoolReturn* obj, float mul) {
    if (obj) obj->transform()->SetLocalScale(obj->transform()->localScale() * mul);
}

void SetUniformScale(ObjectPoolReturn* obj, float v) {
    if (obj) obj->transform()->SetLocalScale(Vector3(v, v, v));
}

// Passes null through, so a cast can make an object and look up its component with a single test
// at the end.
template <typename T>
T* Part(ObjectPoolReturn* obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
}

void PlaySound(const std::string& name) {
    SoundPlay::instance()->Play(true, name, Sound_Type::Not_Overlap, 0.0f, 0.0f, 1.0f);
}

ObjectPoolReturn* Make(const std::string& name, Vector3 pos, float life) {
    return GameManager::Instance()->MakeObject(name, pos, life);
}

// A child of the anchor placed in the anchor's own space.
ObjectPoolReturn* MakeOn(const std::string& name, engine::Transform* anchor, float life) {
    return GameManager::Instance()->MakeObject(name, anchor, engine::Space::Self, life, nullptr, true,
                                               LoadType::Effect);
}

void EndWithBattle(ObjectPoolReturn* obj) {
    if (obj) ObjectPoolManager::Instance()->AddEndReturnObj(obj);
}

// The cast's damage record; `factor` is the type's damage value.
DamagePack MakeRecord(const Cast& c, float factor, Vector3 ownerPos = Vector3::zero()) {
    IngameData* battle = Battle();
    DamagePack pack(DamagePack::Owner::Player, battle->inGameStatus, ownerPos);
    // These rates come from the battle's passives; the type's own factor and the research bonus
    // follow as separate multiplications. With a factor of 2 and a bonus of 0.25, MultipleDamage
    // is called with 2 and then with 1.25.
    pack.AddPassiveDamageRate(Total(eEffectType::ET_AttackRate), Total(eEffectType::ET_AttackRate_2), 0.0f);
    pack.MultipleDamage(factor);
    if (c.pick) pack.MultipleDamage(1.0f + Bonus(c, eEffectType::ET_SkillDamageRate_D));
    const cSkill_Special& sp = *c.special;
    const eSpecialSkillType type = sp.SpecialSkillType;
    const int32_t skillIdx = c.attr->SkillIDX;
    // At most one passive effect is attached, in the order push, slow, pull. A force area or black
    // hole with a push power above 0 therefore carries the knockback and not its own effect.
    if (c.pushPower > 0.0f) {
        pack.SetPassiveSkill(skillIdx,
                             type == eSpecialSkillType::SST_RangeKnockBack ? eEffectType::ET_ForcedKnockback
                                                                           : eEffectType::ET_Knockback,
                             c.pushPower);
    } else if (type == eSpecialSkillType::SST_ForceArea && sp.Value3 != 0.0f) {
        // Base value and research bonus are added, not multiplied: -0.3 and -0.1 give -0.4.
        pack.SetPassiveSkill(skillIdx, eEffectType::ET_MoveSpdRate_D,
                             sp.Value3 + Bonus(c, eEffectType::ET_MoveSpdRate_D));
    } else if (type == eSpecialSkillType::SST_BlackHole && sp.Value4 != 0.0f) {
        pack.SetPassiveSkill(skillIdx, eEffectType::ET_BlackHoleKnockback, sp.Value4);
    }
    if (type == eSpecialSkillType::SST_EarthQuake || type == eSpecialSkillType::SST_RangeKnockBack)
        pack.SetSkill(sp);
    return pack;
}

// Launch i of a list waits i cycles of scaled time on the battle state; the first runs at once.
void AfterCycles(size_t i, voidDelegate launch) {
    // A launch can run after the cast function has returned, so its lambda has to capture by
    // value. A reference to the Cast, which is a local of OnUseSkill, would dangle by then.
    Battle()->Start_CO_WaitTime_After_CB(GameConst::Wait_SkillCycle_Sec * static_cast<float>(i),
                                         std::move(launch));
}

// Targets are served one cycle apart, and all missiles meant for one target start in the same
// cycle. Each delayed launch holds its own copy of the record and of the target position, so it
// strikes where the enemy stood at the time of the cast.
void CastMissile(const IngameModeBase& mode, const Cast& c) {
    const engine::Camera* cam = mode.mainCam.Get();
    const Vector3 camPos = cam ? cam->transform()->position() : Vector3::zero();
    const Vector3 camUp = cam ? cam->transform()->up() : Vector3::up();
    int32_t perTarget = 1;
    // The fraction is cut off: a bonus of 2 gives three missiles per target, a bonus of 0.9 still
    // one.
    if (c.pick) perTarget = 1 + static_cast<int32_t>(Bonus(c, eEffectType::ET_MissileEnemyTargetAddCount_D));
    const DamagePack record = MakeRecord(c, c.special->Value1);
    const std::string scopeName = c.Name("Skill_01_MissileScope");
    const std::string airName = c.Name("Skill_01_MissileAir");
    const std::string missileName = c.Name("Skill_01_Missile");
    const float life = c.special->EffectDuration;
    const float scale = c.multipleScale;
    const float speed = c.effectSpeed;
    for (size_t i = 0; i < c.targetPosList.size(); ++i) {
        const Vector3 t = c.targetPosList[i];
        const Vector3 dir = (t - camPos).normalized();
        // Steps 16 back from the target towards the camera, then 6 against the camera's up axis.
        // With the camera at (0, 20, 0), its up at (0, 0, 1) and the target at the origin, dir is
        // (0, -1, 0) and the launch point is (0, 16, -6).
        const Vector3 launchPos = t - dir * kMissileBack - camUp * kMissileDown;
        const bool first = i == 0;
        for (int32_t k = 0; k < perTarget; ++k) {
            AfterCycles(i, [=] {
                ScaleBy(Make(scopeName, Raised(t), kMissileScopeLife), scale);
                // The air effect accompanies the first target alone; later cycles show just the
                // scope and the missile.
                if (first) Make(airName, t, life);
                ObjectPoolReturn* obj = Make(missileName, launchPos, life);
                ScaleBy(obj, scale);
                if (SkillMissile* missile = Part<SkillMissile>(obj)) {
                    missile->multipleSpd = speed;
                    missile->InitSkill(record, t);
                    // Written after InitSkill, so this limit of one hit holds whatever the
                    // initialisation leaves in skillInfo.
                    missile->skillInfo.maxAtkCount = 1;
                }
            });
        }
    }
}

// One fireball per target, a cycle apart. The sound belongs to the launch itself, so it's heard
// with each fireball and not once at the cast.
void CastFireball(const Cast& c) {
    const DamagePack record = MakeRecord(c, c.special->Value1);
    const std::string name = c.Name("Skill_02_Fireball");
    const float scale = c.multipleScale;
    const float speed = c.effectSpeed;
    for (size_t i = 0; i < c.targetPosList.size(); ++i) {
        const Vector3 t = c.targetPosList[i];
        AfterCycles(i, [=] {
            // The fireball lives for a fixed half second, whereas missiles and lightning strikes
            // take their life from EffectDuration.
            ObjectPoolReturn* obj = Make(name, Raised(t), kFireballLife);
            if (SkillFireball* fireball = Part<SkillFireball>(obj)) {
                fireball->multipleSpd = speed;
                fireball->InitSkill(record, t);
            }
            ScaleBy(obj, scale);
            PlaySound("Skill_FireBall");
        });
    }
}

// A single quake centred on the tower; the target list isn't used.
void CastEarthQuake(const IngameModeBase& mode, const Cast& c) {
    ObjectPoolReturn* obj = Make(c.Name("Skill_03_EarthQuake"), TowerGround(mode), c.special->EffectDuration);
    // The range becomes the absolute scale and the multiplier goes on top: a range of 8 with a
    // multiplier of 1.25 gives 10. In the reverse order the multiplier would be lost.
    SetUniformScale(obj, TowerRange(mode));
    ScaleBy(obj, c.multipleScale);
    const DamagePack record = MakeRecord(c, c.special->Value1);
    if (SkillBase* quake = Part<SkillBase>(obj)) quake->InitSkill(record, Vector3::zero());
    PlaySound("Skill_EarthQuake");
}

void CastThunder(const Cast& c) {
    // Lightning and poison take their damage from Value2, where most other types use Value1. For
    // poison, Value1 goes to SetTime instead.
    const DamagePack record = MakeRecord(c, c.special->Value2);
    const std::string name = c.Name("Skill_04_LightningStrike");
    const float life = c.special->EffectDuration;
    const float scale = c.multipleScale;
    for (size_t i = 0; i < c.targetPosList.size(); ++i) {
        const Vector3 t = c.targetPosList[i];
        AfterCycles(i, [=] {
            ObjectPoolReturn* obj = Make(name, Raised(t), life);
            ScaleBy(obj, scale);
            if (SkillBase* strike = Part<SkillBase>(obj)) {
                strike->InitSkill(record, t);
                strike->SetColliderDisableTime(kThunderHitWindow);
            }
            PlaySound("Skill_Thunder");
        });
    }
}

void CastPoisonArea(const IngameModeBase& mode, const Cast& c) {
    const DamagePack record = MakeRecord(c, c.special->Value2);
    const std::string name = c.Name("Skill_05_PoisonField");
    // A tower range of 10 and a multiplier of 1.5 give 10 / 5 * 1.5 = 3.
    const float s = TowerRange(mode) / kPoisonFieldDiv * c.multipleScale;
    // Both limits matter: four fields asked for with two targets found make two fields. They all
    // appear at once, without the cycles used for missiles.
    for (int32_t k = 0; k < c.count && k < static_cast<int32_t>(c.targetPosList.size()); ++k) {
        const Vector3 pos = c.targetPosList[static_cast<size_t>(k)];
        ObjectPoolReturn* obj = Make(name, Ground(pos), c.special->EffectDuration);
        SetUniformScale(obj, s);
        if (SkillAreaDamage* field = Part<SkillAreaDamage>(obj)) {
            field->InitSkill(record, pos);
            // The pooled object lives for EffectDuration, while the field's own timer gets the
            // skill duration with its bonuses.
            field->SetTime(c.lifeTime, c.special->Value1);
        }
    }
}

// A false result reaches OnUseSkill, which then reports the skill as not used and doesn't call the
// listener.
bool CastHeal(const IngameModeBase& mode, const Cast& c) {
    CharacterBase* character = mode.mainCharacter.Get();
    if (!character) return false;
    for (const Vector3& pos : c.targetPosList) {
        // Tested before the heal and for automatic casts alone, so a player's own cast isn't held
        // back at high health. For a skill aimed at the caster the list has one entry and the loop
        // runs once.
        if (c.isAuto && character->GetHpNormalize() > kAutoHealMaxHp) return false;
        // SetHeal can refuse as well; effect and sound follow a heal that was accepted.
        if (!character->SetHeal(c.special.get())) return false;
        Make(c.Name("Heal"), pos, c.special->EffectDuration);
        PlaySound("Heal");
    }
    return true;
}

// The area stands on the ground at the tower, but InitSkill receives the main character's
// position. Range sets the start scale, and the multiplier is passed separately, not folded into
// it.
void CastForceArea(const IngameModeBase& mode, const Cast& c) {
    ObjectPoolReturn* obj = Make(c.Name("SkillForceArea"), TowerGround(mode), c.special->EffectDuration);
    EndWithBattle(obj);
    SkillForceArea* area = Part<SkillForceArea>(obj);
    if (area) {
        area->SetStartScale(c.special->Range);
        area->SetMultipleScale(c.multipleScale);
    }
    const DamagePack record = MakeRecord(c, c.special->Value1);
    if (!area) return;
    area->InitSkill(record, mode.GetMainCharacterPos());
    area->SetTime(c.lifeTime, c.special->Value2);
    area->SetData(c.attr, c.special);
    if (c.attr->IsCombineSkill) area->SetCombineSkill();
}

// One defense-drone starter at most: every earlier one is cleared with what still hangs on it.
void ClearDefenseDrones() {
    // Each entry is copied and erased before it is handled. The loop thus ends even if references
    // have gone dead, and a return that changes this same list can't invalidate an iterator here.
    auto& list = SkillDefenseDroneStarter::sameSkillList;
    while (!list.empty()) {
        const engine::Ref<SkillDefenseDroneStarter> entry = list.front();
        list.erase(list.begin());
        SkillDefenseDroneStarter* starter = entry.Get();
        ObjectPoolReturn* opr = starter ? starter->oPR.Get() : nullptr;
        if (!opr) continue;
        // Comes before the starter's own return, so that drones still hanging on it don't go back
        // to the pool along with their parent.
        starter->ReturnChild();
        // A starter that is already back must not be returned a second time.
        if (!opr->IsReturn) opr->ForcedReturnPool();
    }
}

void CastDefenseDrone(const IngameModeBase& mode, const Cast& c) {
    // Done before the new starter is made, so that the sweep can't take the new one along with the
    // old.
    ClearDefenseDrones();
    ObjectPoolReturn* obj = Make("SkillDefenseDroneStarter", TowerGround(mode), c.lifeTime);
    SkillDefenseDroneStarter* starter = Part<SkillDefenseDroneStarter>(obj);
    if (starter) {
        starter->SetData(c.attr, c.special);
        starter->multipleSpd = c.special->Value2 * c.effectSpeed;
    }
    const DamagePack record = MakeRecord(c, c.special->Value1);
    if (!starter) return;
    // Guards the division below. With a count of 3 the step is 120 degrees and the drones stand at
    // 0, 120 and 240.
    if (c.count >= 1) {
        const float step = 360.0f / static_cast<float>(c.count);
        const std::string droneName = c.Name("SkillDefenseDrone");
        const float v = c.special->Value3 * c.multipleScale;
        for (int32_t i = 0; i < c.count && i < static_cast<int32_t>(starter->posList.size()); ++i) {
            engine::Transform* anchor = starter->posList[static_cast<size_t>(i)].Get();
            if (!anchor) continue;
            anchor->SetLocalPosition(Vector3::zero());
            anchor->SetLocalEulerAngles(Vector3(0.0f, step * static_cast<float>(i), 0.0f));
            // The angle must be set before forward() is read, as it decides the direction in which
            // the drone is moved out by Range.
            anchor->SetLocalPosition(anchor->forward() * c.special->Range);
            ObjectPoolReturn* droneObj = MakeOn(droneName, anchor, c.lifeTime);
            SetUniformScale(droneObj, v);
            if (NormalBullet* drone = Part<NormalBullet>(droneObj)) {
                drone->returnType = eBulletReturnType::Loop;
                // The drone has no flight of its own and keeps its place on the anchor; the speed
                // factor went to the starter instead.
                drone->speed = 0.0f;
                drone->InitBullet(record, Vector3::zero(), {});
            }
        }
    }
    // Started after the drones have been attached, and also when the count allowed none.
    starter->StartAnimation();
}

void CastAttackDrone(const IngameModeBase& mode, const Cast& c) {
    // Left before the starter is made, so no starter appears without a target.
    if (c.targetPosList.empty()) return;
    ObjectPoolReturn* obj = Make("SkillAttackDroneStarter", TowerGround(mode), c.lifeTime);
    const DamagePack record = MakeRecord(c, c.special->Value1);
    SkillAttackDroneStarter* starter = Part<SkillAttackDroneStarter>(obj);
    if (!starter) return;
    // The starter gets the whole target list, the count and the interval at once, so spacing out
    // the drones is its task and AfterCycles isn't needed.
    starter->StartAttackDrone(c.Name("SkillAttackDrone"), record, c.targetPosList, c.count,
                              kAttackDroneInterval, c.special->Value2 * c.effectSpeed, {});
    starter->SetMultipleScale(c.multipleScale);
}

void CastLightSaber(const IngameModeBase& mode, const Cast& c) {
    ObjectPoolReturn* obj = Make("SkillLightSaberStarter", TowerGround(mode), kLightSaberStarterLife);
    const DamagePack record = MakeRecord(c, c.special->Value1);
    SkillLightSaberStarter* starter = Part<SkillLightSaberStarter>(obj);
    if (c.targetPosList.empty() || !starter) return;
    // The starter is turned to the first target before the anchors are read, because their
    // positions and directions give the blades their paths.
    starter->transform()->LookAt(c.targetPosList.front());
    const std::string name = c.Name("SkillLightSaber");
    // Time is distance over speed, so a faster blade lives shorter and covers the same way. A
    // range of 3.082 leaves 3; at speed factor 1.25 the blade flies at 7.5 and lives 0.4 seconds.
    const float life = (c.special->Range - kLightSaberShort) / (kLightSaberSpeed * c.effectSpeed);
    for (int32_t i = 0; i < c.count && i < static_cast<int32_t>(starter->posList.size()); ++i) {
        const engine::Transform* anchor = starter->posList[static_cast<size_t>(i)].Get();
        if (!anchor) continue;
        const Vector3 p = anchor->position();
        const Vector3 f = anchor->forward();
        // Made free in the world and not under the anchor, so that the blade flies independently
        // of its starter.
        ObjectPoolReturn* bladeObj = Make(name, p, life);
        ScaleBy(bladeObj, c.multipleScale);
        if (NormalBullet* blade = Part<NormalBullet>(bladeObj)) {
            blade->speed = kLightSaberSpeed;
            blade->multipleSpd = c.effectSpeed;
            blade->InitBullet(record, p + f * kAimAhead, {});
        }
    }
}

// Fires in a full circle around the tower and doesn't use the target list.
void CastRepulsor(const IngameModeBase& mode, const Cast& c) {
    ObjectPoolReturn* obj = Make("SkillRepulsorStarter", TowerGround(mode), kRepulsorStarterLife);
    SkillRepulsorStarter* starter = Part<SkillRepulsorStarter>(obj);
    if (starter) {
        starter->multipleSpd = c.effectSpeed;
        starter->skillIdx = c.special->SpecialSkillIDX;
        starter->StartAnimation();
    }
    const DamagePack record = MakeRecord(c, c.special->Value1);
    // Besides an absent starter this rules out a count of 0, which would make the division below
    // fail. The starter's animation runs even then.
    if (!starter || c.count < 1) return;
    const float step = 360.0f / static_cast<float>(c.count);
    const std::string name = c.Name("SkillRepulsor_laser");
    for (int32_t i = 0; i < c.count && i < static_cast<int32_t>(starter->posList.size()); ++i) {
        engine::Transform* anchor = starter->posList[static_cast<size_t>(i)].Get();
        if (!anchor) continue;
        // Turned before position and direction are read: four lasers point to 0, 90, 180 and 270
        // degrees.
        anchor->SetLocalEulerAngles(Vector3(0.0f, step * static_cast<float>(i), 0.0f));
        const Vector3 p = anchor->position();
        const Vector3 f = anchor->forward();
        // Unlike a blade, the laser hangs on its anchor, so it moves together with the starter.
        if (EffectBase* laser = Part<EffectBase>(MakeOn(name, anchor, kRepulsorLaserLife))) {
            laser->distance = c.multipleScale * c.special->Range;
            laser->InitBullet(record, p + f * kAimAhead, {});
        }
    }
}

bool CastJump(const IngameModeBase& mode, const Cast& c) {
    CharacterBase* character = mode.mainCharacter.Get();
    if (!character) return false;
    // An automatic jump is refused at full health; one made by the player isn't.
    if (c.isAuto && character->GetHpNormalize() >= 1.0f) return false;
    character->SetJump();
    return true;
}

// Uses the same prefab name and sound as the earthquake, but drives the object through
// SkillAreaDamage. MakeRecord marks its push as ET_ForcedKnockback, in contrast to the plain
// knockback of other types.
void CastRangeKnockBack(const IngameModeBase& mode, const Cast& c) {
    ObjectPoolReturn* obj = Make(c.Name("Skill_03_EarthQuake"), TowerGround(mode), c.special->EffectDuration);
    SetUniformScale(obj, TowerRange(mode));
    ScaleBy(obj, c.multipleScale);
    const DamagePack record = MakeRecord(c, c.special->Value1);
    if (SkillAreaDamage* wave = Part<SkillAreaDamage>(obj)) {
        wave->InitSkill(record, Vector3::zero());
        wave->SetTime(c.special->EffectDuration, kShockWaveTick);
    }
    PlaySound("Skill_EarthQuake");
}

void CastBlackHole(const Cast& c) {
    if (c.targetPosList.empty()) return;
    // However many targets were found, one hole opens, at the first of them.
    const Vector3 t = Ground(c.targetPosList.front());
    ObjectPoolReturn* obj = Make(c.Name("SkillBlackHole"), t, c.special->EffectDuration);
    EndWithBattle(obj);
    // The pull and the distance are measured from the hole itself.
    const DamagePack record = MakeRecord(c, c.special->Value1, obj ? obj->transform()->position() : t);
    SkillBlackHole* hole = Part<SkillBlackHole>(obj);
    if (!hole) return;
    // Takes the pick row where the force area takes the attribute row, and that pick row may be
    // empty.
    hole->SetData(c.pick, c.special);
    hole->SetStartScale(c.special->Range);
    // The object's scale comes from Value3 and the multiplier, so 2 and 1.5 give 3. Range goes in
    // through SetStartScale alone.
    SetUniformScale(obj, c.special->Value3 * c.multipleScale);
    hole->InitSkill(record, t);
    hole->SetTime(c.lifeTime, c.special->Value2);
    if (c.attr->IsCombineSkill) hole->SetCombineSkill();
}

// Wheels start from the main character and not from the tower. Value3 is their life in the pool.
void CastWheel(const IngameModeBase& mode, const Cast& c) {
    ObjectPoolReturn* obj = Make("SkillWheelStarter", mode.GetMainCharacterPos(), kWheelStarterLife);
    const DamagePack record = MakeRecord(c, c.special->Value1);
    SkillWheelStarter* starter = Part<SkillWheelStarter>(obj);
    if (c.targetPosList.empty() || !starter) return;
    starter->transform()->LookAt(c.targetPosList.front());
    const std::string name = c.Name("SkillWheel");
    for (int32_t i = 0; i < c.count && i < static_cast<int32_t>(starter->posList.size()); ++i) {
        const engine::Transform* anchor = starter->posList[static_cast<size_t>(i)].Get();
        if (!anchor) continue;
        const Vector3 p = anchor->position();
        const Vector3 f = anchor->forward();
        ObjectPoolReturn* wheelObj = Make(name, p, c.special->Value3);
        ScaleBy(wheelObj, c.multipleScale);
        if (SkillWheel* wheel = Part<SkillWheel>(wheelObj)) {
            // Row and speed factor are filled in before InitBullet, so they are in place when the
            // wheel starts.
            wheel->special = c.special;
            wheel->multipleSpd = c.effectSpeed;
            wheel->InitBullet(record, p + f * kAimAhead, {});
        }
    }
}

// Acts by type; false only for a refused heal or jump.
bool CastByType(const IngameModeBase& mode, const Cast& c) {
    // Most branches report success even when their function made no object, for example because a
    // prefab lacked its component. Heal and jump hand on their own answer.
    switch (c.special->SpecialSkillType) {
        case eSpecialSkillType::SST_Missile:
            CastMissile(mode, c);
            return true;
        case eSpecialSkillType::SST_Fireball:
            CastFireball(c);
            return true;
        case eSpecialSkillType::SST_EarthQuake:
            CastEarthQuake(mode, c);
            return true;
        case eSpecialSkillType::SST_Thunder:
            CastThunder(c);
            return true;
        case eSpecialSkillType::SST_PoisonArea:
            CastPoisonArea(mode, c);
            return true;
        case eSpecialSkillType::SST_Heal:
            return CastHeal(mode, c);
        case eSpecialSkillType::SST_ForceArea:
            CastForceArea(mode, c);
            return true;
        case eSpecialSkillType::SST_DefenseDrone:
            CastDefenseDrone(mode, c);
            return true;
        case eSpecialSkillType::SST_AttackDrone:
            CastAttackDrone(mode, c);
            return true;
        case eSpecialSkillType::SST_LightSaber:
            CastLightSaber(mode, c);
            return true;
        case eSpecialSkillType::SST_Repulsor:
            CastRepulsor(mode, c);
            return true;
        case eSpecialSkillType::SST_Jump:
            return CastJump(mode, c);
        case eSpecialSkillType::SST_RangeKnockBack:
            CastRangeKnockBack(mode, c);
            return true;
        case eSpecialSkillType::SST_BlackHole:
            CastBlackHole(c);
            return true;
        case eSpecialSkillType::SST_Wheel:
            CastWheel(mode, c);
            return true;
        default:
            // The slow area, the shield and unknown types create nothing yet still count as used.
            return true;
    }
}

// The main template is taken out once so its hit-effect name can be read, then goes back.
template <typename T>
void PreLoadExplosion(const std::string& name, int count) {
    ObjectPoolReturn* obj = GameManager::Instance()->MakeObject(name, Vector3::zero(), 0.0f, nullptr, false);
    if (!obj) return;
    // Held through a Ref and read again after the preload, so an object that has gone in the
    // meantime isn't touched.
    const engine::Ref<ObjectPoolReturn> keep(obj);
    const T* part = obj->GetComponent<T>();
    // An empty name stands for a prefab without a hit effect, and then no second pool is filled.
    const std::string explosion = part ? part->explosionName : std::string();
    if (!explosion.empty()) ObjectPoolManager::Instance()->PreLoad(explosion, false, count, LoadType::Effect);
    if (ObjectPoolReturn* back = keep.Get()) back->ForcedReturnPool();
}

// Has no test for a count of zero or less, unlike IngameModeBase::PreLoad; its callers in
// PreLoadSkillEffect pass fixed positive numbers.
void PreLoadEffect(const std::string& name, int count) {
    ObjectPoolManager::Instance()->PreLoad(name, false, count, LoadType::Effect);
}

}  // namespace

// Collects the values of the cast, looks for targets, creates the objects and tells the listener,
// in this order. It returns false if a row is absent, if a needed target isn't found, or if a heal
// or jump is refused; in these cases the listener isn't called.
bool IngameModeBase::OnUseSkill(RowRef<cSkill_Attribute> attr, RowRef<cSkill_Special> special,
                                RowRef<cPickSkill_Attribute> pickAttr, bool isAuto) {
    if (!attr || !special) return false;
    Cast c;
    c.attr = std::move(attr);
    c.special = std::move(special);
    c.pick = std::move(pickAttr);
    c.isAuto = isAuto;
    // Refers to the row inside the Cast, because the parameters have been moved from and must not
    // be read any more.
    const cSkill_Special& sp = *c.special;

    // Passives and research multiply each other: 0.2 from the battle and 0.1 from research give
    // 1.2 * 1.1 = 1.32, not 1.3.
    c.multipleScale = 1.0f + Total(eEffectType::ET_BulletScale);
    // The fraction is cut off here and again after the research bonus, so partial bonuses don't
    // add up: 2 + 0.5 becomes 2, and another 0.5 still leaves 2.
    c.count =
        static_cast<int32_t>(static_cast<float>(sp.SkillTargetCount) + Total(eEffectType::ET_AddObject));
    c.rangeFactor = 1.0f;
    if (c.pick) {
        c.multipleScale *= 1.0f + Bonus(c, eEffectType::ET_BulletScale_D);
        c.count = static_cast<int32_t>(static_cast<float>(c.count) + Bonus(c, eEffectType::ET_AddObject_D));
        c.rangeFactor = 1.0f + Bonus(c, eEffectType::ET_SkillAttackRange_D);
    }
    // Count and range factor must be final at this point, since the search uses both.
    if (IsNeedTarget(sp.SkillTargetType)) {
        c.targetPosList = GetTargetPos(sp.SkillTargetType, c.count, c.rangeFactor);
        if (c.targetPosList.empty()) return false;
    }
    c.lifeTime = c.attr->Duration * (1.0f + Total(eEffectType::ET_DurationTime));
    c.effectSpeed = 1.0f + Total(eEffectType::ET_BulletSpd);
    c.pushPower = sp.KnockBackPower;
    if (c.pick) {
        // A duration of 10 with 0.2 from passives and 0.5 from research gives 10 * 1.2 * 1.5 = 18.
        c.lifeTime *= 1.0f + Bonus(c, eEffectType::ET_DurationTime_D);
        c.effectSpeed *= 1.0f + Bonus(c, eEffectType::ET_BulletSpd_D);
        // Research strengthens an existing push but doesn't create one. A power of 0 stays 0,
        // which leaves MakeRecord free to attach a slow or a pull.
        if (c.pushPower > 0.0f) c.pushPower += Bonus(c, eEffectType::ET_Knockback_D);
    }

    if (!CastByType(*this, c)) return false;
    if (castListener) castListener(c.attr->SkillIDX, sp.SpecialSkillType);
    return true;
}

// A skill aimed at the caster ignores count and range. For the others, references whose enemy is
// gone are left out, so the list can be shorter than the number asked for.
std::vector<Vector3> IngameModeBase::GetTargetPos(eSkillTargetType sT, int32_t cnt, float mulValue) const {
    if (sT == eSkillTargetType::STT_Self) return {GetMainCharacterPos()};
    std::vector<Vector3> out;
    for (const engine::Ref<EnemyBase>& e : GetTarget(sT, cnt, mulValue))
        if (const EnemyBase* enemy = e.Get()) out.push_back(enemy->transform()->position());
    return out;
}

std::vector<engine::Ref<EnemyBase>> IngameModeBase::GetTarget(eSkillTargetType sT, int32_t cnt,
                                                              float mulValue) const {
    const EnemySpawnController* spawner = spawnController.Get();
    if (!spawner) return {};
    switch (sT) {
        case eSkillTargetType::STT_Enermy_Random:
            return spawner->GetSkillRangeRandomTaget(cnt, mulValue);
        case eSkillTargetType::STT_Enermy_Near:
            return spawner->GetSkillRangeInNaerTargets(cnt, mulValue);
        // The count isn't passed on, so this type can return more enemies than the skill's count.
        // Missiles, fireballs and lightning go through the whole list, while types with a counted
        // loop stop at the count.
        case eSkillTargetType::STT_Enermy_Near_All:
            return spawner->GetSkillRangeInNaerAllTargets(mulValue);
        default:
            return {};
    }
}

// Relies on the numeric order of the enum, so inserting or moving a value changes which skills
// need a target. A type within 1 to 5 that neither GetTargetPos nor GetTarget handles finds
// nobody, and its cast is refused.
bool IngameModeBase::IsNeedTarget(eSkillTargetType sT) {
    const int32_t v = static_cast<int32_t>(sT);
    return v >= 1 && v <= 5;
}

// Without a spawner the result is the origin, which a caller can't tell from a real position.
Vector3 IngameModeBase::GetNearRandomPos(float minDist, float maxDist, int32_t cnt) const {
    const EnemySpawnController* spawner = spawnController.Get();
    return spawner ? spawner->GetRandomPos(minDist, maxDist, cnt) : Vector3::zero();
}

// Each case names the prefabs that the matching cast function makes, so a renamed prefab has to be
// changed in both. A jump makes no object and falls through to the default.
void IngameModeBase::PreLoadSkillEffect(eSpecialSkillType eSST, int32_t effectIdx) {
    const GameManager* gm = GameManager::Instance();
    auto name = [&](const char* base) { return gm->GetSkillPrefabName(base, effectIdx); };
    switch (eSST) {
        case eSpecialSkillType::SST_Missile:
            PreLoadEffect(name("Skill_01_MissileScope"), 10);
            PreLoadEffect(name("Skill_01_MissileAir"), 2);
            // Filled before PreLoadExplosion takes an instance of the same prefab out to read its
            // hit effect.
            PreLoadEffect(name("Skill_01_Missile"), 10);
            PreLoadExplosion<SkillMissile>(name("Skill_01_Missile"), 10);
            break;
        case eSpecialSkillType::SST_Fireball:
            PreLoadEffect(name("Skill_02_Fireball"), 2);
            PreLoadExplosion<SkillFireball>(name("Skill_02_Fireball"), 2);
            break;
        case eSpecialSkillType::SST_EarthQuake:
            PreLoadEffect(name("Skill_03_EarthQuake"), 2);
            PreLoadExplosion<SkillBase>(name("Skill_03_EarthQuake"), 20);
            break;
        case eSpecialSkillType::SST_Thunder:
            PreLoadEffect(name("Skill_04_LightningStrike"), 10);
            PreLoadExplosion<SkillBase>(name("Skill_04_LightningStrike"), 10);
            break;
        case eSpecialSkillType::SST_PoisonArea:
            PreLoadEffect(name("Skill_05_PoisonField"), 16);
            PreLoadExplosion<SkillAreaDamage>(name("Skill_05_PoisonField"), 20);
            break;
        case eSpecialSkillType::SST_Heal:
            PreLoadEffect(name("Heal"), 2);
            break;
        case eSpecialSkillType::SST_ForceArea:
            PreLoadEffect(name("SkillForceArea"), 2);
            PreLoadExplosion<SkillForceArea>(name("SkillForceArea"), 20);
            break;
        case eSpecialSkillType::SST_DefenseDrone:
            // Starters have a fixed name without an effect index, just as in the cast functions;
            // the drones attached to them do vary by index.
            PreLoadEffect("SkillDefenseDroneStarter", 2);
            PreLoadEffect(name("SkillDefenseDrone"), 10);
            PreLoadExplosion<EffectBase>(name("SkillDefenseDrone"), 20);
            break;
        case eSpecialSkillType::SST_AttackDrone:
            PreLoadEffect("SkillAttackDroneStarter", 2);
            PreLoadEffect(name("SkillAttackDrone"), 10);
            PreLoadExplosion<SkillAttackDrone>(name("SkillAttackDrone"), 20);
            break;
        case eSpecialSkillType::SST_LightSaber:
            PreLoadEffect("SkillLightSaberStarter", 2);
            PreLoadEffect(name("SkillLightSaber"), 10);
            PreLoadExplosion<EffectBase>(name("SkillLightSaber"), 20);
            break;
        case eSpecialSkillType::SST_Repulsor:
            PreLoadEffect("SkillRepulsorStarter", 2);
            PreLoadEffect(name("SkillRepulsor_laser"), 6);
            PreLoadExplosion<EffectBase>(name("SkillRepulsor_laser"), 20);
            break;
        case eSpecialSkillType::SST_BlackHole:
            PreLoadEffect(name("SkillBlackHole"), 2);
            PreLoadExplosion<SkillBlackHole>(name("SkillBlackHole"), 2);
            break;
        case eSpecialSkillType::SST_Wheel:
            PreLoadEffect("SkillWheelStarter", 2);
            PreLoadEffect(name("SkillWheel"), 12);
            PreLoadExplosion<SkillWheel>(name("SkillWheel"), 20);
            break;
        default:
            break;
    }
}

// Overload for passive skills, chosen by the enum type of the first argument. An empty name means
// that there's nothing to preload for this effect type.
void IngameModeBase::PreLoadSkillEffect(eEffectType eET, int32_t effectIdx) {
    const std::string name = GameManager::Instance()->GetSkillPrefabName(eET, effectIdx);
    if (!name.empty()) PreLoad(name, 2);
}
