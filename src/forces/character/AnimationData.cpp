/*
 * Turns one attack into pooled shots. OnStartEvent shows the muzzle effect, fixes the aim point
 * and hands the shots to the battle state as timed callbacks. Each callback enters OnFire, which
 * takes an enemy's template or the one of the weapon type, applies the bonuses of that type and
 * arms the shot through InitBullet. The railgun branches off into FireRailgun, which fires its
 * beams from the points of one starter object. Bonuses come from the battle's passives and, while
 * a weapon pick skill is owned, from Upgrade.
 */
#include "forces/character/AnimationData.h"

#include <algorithm>

#include "battle/IngameData.h"
#include "engine/physics/Collider.h"
#include "forces/bullets/EffectBase.h"
#include "forces/bullets/NormalBullet.h"
#include "forces/character/CharacterAsset.h"
#include "forces/character/RailgunStarter.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/sound/SoundPlay.h"

using DLL_Datatables::eBulletSkillType;
using DLL_Datatables::eCharacterAttackType;
using DLL_Datatables::eEffectType;

namespace {

// Rows without info are skipped and the first match wins. The pointer is borrowed from the list's
// entry, so it must not outlive it; null means there is no such row.
const DLL_Datatables::cSkill_Bullet* FirstBullet(const AnimationData::Bullets& bullets,
                                                 eBulletSkillType type) {
    for (const BulletAndPassive& pair : bullets)
        if (pair.info && pair.info->BulletSkillType == type) return pair.info.get();
    return nullptr;
}

template <typename T>
T* ComponentOf(ObjectPoolReturn* opr) {
    return opr ? opr->GetComponent<T>() : nullptr;
}

}  // namespace

float AnimationData::Upgrade(eEffectType type) const {
    // Zero is neutral for the callers: 1 + 0 leaves a factor alone, and a count gains nothing.
    if (weaponPickIdx < 0) return 0.0f;
    return IngameData::Instance()->GetUpgradePassiveValue(weaponPickIdx, type);
}

void AnimationData::OnStartEvent(float towerRange, const DamagePack& d, float spd, bool isMon,
                                 const Bullets& bullets, const Targets& targetPosArr) {
    IngameData* data = IngameData::Instance();
    if (data->jState == IngameData::JumpState::Jump || targetPosArr.empty()) return;

    if (!eData.bulletStartEName.empty() && bulletStarter) {
        const std::string muzzle = data->towerInfo.combineWeaponType == eCharacterAttackType::CAT_Gatling
                                       ? "Normal_Bullet_Short_Red_06_ex"
                                       : eData.bulletStartEName;
        GameManager::Instance()->MakeObject(muzzle, bulletStarter.Get(), engine::Space::World,
                                            kMuzzleReturnTime);
    }

    // Every shot of the attack aims where the first target stood when the attack began.
    const engine::Vector3 target = targetPosArr[0];
    // The callbacks can run after this call has ended, so the bullet list, damage and aim point
    // are captured by value and the component by a reference that can be tested. If the component
    // is gone, its remaining shots are dropped.
    engine::Ref<AnimationData> self(this);
    auto fire = [self, towerRange, d, isMon, target, bullets] {
        if (self) self->OnFire(towerRange, d, isMon, target, bullets);
    };
    data->Start_CO_WaitTime_After_CB(0.0f, fire);

    // An enemy's attack is its single shot.
    if (isMon || CharacterAsset::weaponType != eCharacterAttackType::CAT_Gatling) return;
    const DLL_Datatables::cSkill_Bullet* extra = FirstBullet(bullets, eBulletSkillType::BST_AddAttack);
    if (!extra) return;
    // Each term is truncated on its own: 1.9 + 0.9 + 1 makes 2 extra shots.
    const int32_t n = static_cast<int32_t>(data->GetPassiveValue(eEffectType::ET_AddObject)) +
                      static_cast<int32_t>(Upgrade(eEffectType::ET_AddObject_D)) +
                      static_cast<int32_t>(extra->Value1);
    // Starts at 1 because the first shot is already queued. With Value2 0.1, spd 1 and n 3 the
    // extras are due after 0.1, 0.2 and 0.3 s; an n of zero or less adds none.
    for (int32_t k = 1; k <= n; ++k)
        data->Start_CO_WaitTime_After_CB(extra->Value2 * static_cast<float>(k) * spd, fire);
}

void AnimationData::OnFire(float towerRange, const DamagePack& dmg, bool isMon, engine::Vector3 targetPos,
                           const Bullets& bullets) {
    IngameData* data = IngameData::Instance();
    // Tested again here, since a delayed shot can come due after a jump has begun or the muzzle
    // point has gone.
    if (data->jState == IngameData::JumpState::Jump || !bulletStarter) return;
    GameManager* manager = GameManager::Instance();
    const engine::Vector3 muzzle = bulletStarter->position();

    if (isMon) {
        ObjectPoolReturn* opr = manager->MakeObject(eData.eName, muzzle, kEnemyShotReturnTime);
        if (!opr) return;
        opr->transform()->SetLocalScale(transform()->localScale());
        if (auto* shot = opr->GetComponent<EffectBase>()) shot->InitBullet(dmg, targetPos, {});
        return;
    }

    float a = 1.0f + data->GetPassiveValue(eEffectType::ET_BulletScale);
    if (weaponPickIdx >= 0) a = a * (1.0f + Upgrade(eEffectType::ET_BulletScale_D));

    const eCharacterAttackType weapon = CharacterAsset::weaponType;
    if (dmg.owner == DamagePack::Owner::Player) {
        const std::string sound = manager->GetBulletSoundName(weapon);
        if (!sound.empty()) SoundPlay::instance()->Play(true, sound, Sound_Type::Not_Overlap);
    }

    const eCharacterAttackType combined = data->towerInfo.combineWeaponType;
    const float speedFactor = (1.0f + data->GetPassiveValue(eEffectType::ET_BulletSpd)) *
                              (1.0f + Upgrade(eEffectType::ET_BulletSpd_D));
    switch (weapon) {
        case eCharacterAttackType::CAT_Railgun:
            FireRailgun(dmg, targetPos, bullets);
            return;
        case eCharacterAttackType::CAT_Mechanic: {
            const std::string name =
                combined == eCharacterAttackType::CAT_Mechanic ? "01_Player_M_W_R06" : eData.eName;
            ObjectPoolReturn* opr = manager->MakeObject(name, muzzle, kBulletReturnTime);
            auto* bomb = ComponentOf<EffectBase>(opr);
            if (!bomb) return;
            // Has to come before InitBullet: a WalkBullet computes its launch push there from this
            // factor.
            bomb->SetMultipleSpeed(speedFactor);
            bomb->InitBullet(dmg, targetPos, {});
            engine::Transform* t = opr->transform();
            const engine::Vector3 scale =
                t->localScale() * a * (1.0f + data->GetPassiveValue(eEffectType::ET_BulletScale_C));
            t->SetLocalScale(scale);
            auto* sphere = dynamic_cast<engine::SphereCollider*>(bomb->col.Get());
            if (!sphere) sphere = opr->GetComponent<engine::SphereCollider>();
            // The radius follows the final scale: a local scale of 1 with a at 1.2 and a further
            // bonus of 0.5 makes 1.8, hence a radius of 0.18.
            if (sphere) sphere->radius = scale.x * 0.1f;
            return;
        }
        case eCharacterAttackType::CAT_Flame: {
            const std::string name = combined == eCharacterAttackType::CAT_Flame
                                         ? "Normal_Bullet_Short_Fire_Combine"
                                         : eData.eName;
            ObjectPoolReturn* opr = manager->MakeObject(name, bulletStarter.Get(), engine::Space::Self);
            auto* flame = ComponentOf<EffectBase>(opr);
            if (!flame) return;
            DamagePack record = dmg;
            // Attack speed enters the flame as damage, so a value of 1.5 multiplies the record by
            // 1.5. It goes on a copy because dmg belongs to the caller.
            record.MultipleDamage(data->GetSatusValue(DLL_Datatables::eAbilityType::AT_ATKSpd));
            flame->InitBullet(record, targetPos, {});
            opr->transform()->SetLocalRotation(engine::Quaternion::identity());
            // Of the weapon types only the flame uses towerRange, and the size bonus lengthens it:
            // a at 1.2 and a range of 5 reach 6.
            flame->SetDistance(a * towerRange);
            return;
        }
        default: {
            // The gatling, and the look before it was first derived.
            const std::string name =
                combined == eCharacterAttackType::CAT_Gatling ? "Normal_Bullet_Short_Red_06" : eData.eName;
            ObjectPoolReturn* opr = manager->MakeObject(name, muzzle, kBulletReturnTime);
            auto* bullet = ComponentOf<EffectBase>(opr);
            if (!bullet) return;
            bullet->SetMultipleSpeed(speedFactor);
            opr->transform()->SetLocalScale(opr->transform()->localScale() * a);
            bullet->InitBullet(dmg, targetPos, {});
            const float q = weaponPickIdx >= 0
                                ? GameUtils::Multiply(Upgrade(eEffectType::ET_PierceRate_D), 100.0f)
                                : 0.0f;
            // The bonus is a fraction turned into percent: 0.25 becomes 25 and passes on a roll of
            // 25 or less. The test against zero keeps a missing bonus from winning on a roll of 0.
            if (q > 0.0f && q >= GameUtils::GetRandomChance())
                if (auto* normal = dynamic_cast<NormalBullet*>(bullet)) normal->SetPierce();
            return;
        }
    }
}

void AnimationData::FireRailgun(const DamagePack& dmg, engine::Vector3 targetPos, const Bullets& bullets) {
    IngameData* data = IngameData::Instance();
    GameManager* manager = GameManager::Instance();
    ObjectPoolReturn* opr =
        manager->MakeObject("CAT_RailgunStarter", bulletStarter->position(), kBulletReturnTime);
    auto* starter = ComponentOf<RailgunStarter>(opr);
    if (!starter) return;
    // Turned before the beam points are read, because the position and forward of points under the
    // starter change with it.
    opr->transform()->LookAt(targetPos);

    const DLL_Datatables::cSkill_Bullet* multi = FirstBullet(bullets, eBulletSkillType::BST_MultiShot);
    int32_t count = static_cast<int32_t>(data->GetPassiveValue(eEffectType::ET_AddObject)) +
                    static_cast<int32_t>(Upgrade(eEffectType::ET_AddObject_D)) +
                    (multi ? static_cast<int32_t>(multi->Value1) : 0);
    if (!multi) {
        // A railgun always owns its multi-shot row; without it the weapon still fires one beam.
        if (!loggedNoMultiShot_) {
            engine::Debug::LogWarning("AnimationData : railgun without BST_MultiShot bullet, one beam");
            loggedNoMultiShot_ = true;
        }
        // Raises a count of 0 to 1; extra objects can still make it higher.
        count = std::max(count, 1);
    }

    const std::string name = data->towerInfo.combineWeaponType == eCharacterAttackType::CAT_Railgun
                                 ? "Normal_Bullet_Short_Laser_06"
                                 : eData.eName;
    // The starter is held: a beam's arming may run callbacks that return it.
    engine::Ref<RailgunStarter> keep(starter);
    // The point list caps the beams, so a count of 4 on 3 points fires 3. keep is tested on each
    // pass before the list is read, since arming the previous beam may have ended the starter.
    for (int32_t i = 0; i < count && keep && i < static_cast<int32_t>(keep->posList.size()); ++i) {
        engine::Transform* point = keep->posList[static_cast<size_t>(i)].Get();
        // An empty slot uses up its turn: with a count of 3 and the second slot empty, at most 2
        // beams leave.
        if (!point) continue;
        const engine::Vector3 from = point->position();
        const engine::Vector3 along = point->forward();
        auto* beam = ComponentOf<EffectBase>(manager->MakeObject(name, from, kBulletReturnTime));
        // The aim is a point one unit ahead of the beam point, so each beam follows its own
        // point's direction rather than targetPos.
        if (beam) beam->InitBullet(dmg, from + along, {});
    }
}

void AnimationData::RemapRefs(const engine::CloneMap& map) {
    // Without the mapping a cloned component would fire from the source's muzzle point.
    bulletStarter = map.Remap(bulletStarter);
}
