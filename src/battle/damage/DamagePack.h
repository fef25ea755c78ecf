#pragma once
// One hit in flight: built by the attacker, carried by value in the bullet or skill object, and turned
// into the final damage (before the receiver's defence) by the receiver's own copy.
//
// Plain copies share Skill and EquipSkillPassive; CopyTo gives the copy private ones.
#include <cstdint>
#include <memory>

#include "data/tables/TableEnums.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "engine/values/Enum.h"
#include "engine/values/Math.h"
#include "framework/helpers/DamageFontType.h"

class StatusBase;

#define DamagePackOwner_LIST(X) X(Player, 0) X(Enemy, 1)
STARHOLD_ENUM(DamagePackOwner, DamagePackOwner_LIST)

class DamagePack {
  public:
    // The attacking side; IngameData maps it to the tag the hit looks for.
    using Owner = DamagePackOwner;

    // The special-skill values a hit carries.
    class SimpleSkillData {
      public:
        DLL_Datatables::eSpecialSkillType skillType = DLL_Datatables::eSpecialSkillType::SST_None;
        float value1 = 0.0f;
        float value2 = 0.0f;
        float value3 = 0.0f;
        float value4 = 0.0f;
        float value5 = 0.0f;

        void Set(const DLL_Datatables::cSkill_Special& s);
        void CopyTo(const SimpleSkillData& s);
    };

    std::shared_ptr<SimpleSkillData> Skill;
    std::shared_ptr<DLL_Datatables::cSkill_Passive> EquipSkillPassive;
    int64_t Damage = 0;
    float AT_DmgPerRange = 0.0f;
    float AT_CriRate = 0.0f;
    float AT_CriDmg = 0.0f;
    // Rolled only after a critical.
    float AT_SuperCriRate = 0.0f;
    float AT_SuperCriDamage = 0.0f;
    DamageFontType dFontType = DamageFontType::None;
    engine::Vector3 ownerPos;
    Owner owner = Owner::Player;

    DamagePack() = default;
    // A player's attack is the battle's attack with its passive bonus (s is not read for it); an
    // enemy's is s's. The distance and critical rates are s's plain values.
    DamagePack(Owner o, const StatusBase& s, engine::Vector3 oPos);

    // Takes d's owner, position, damage, rates and font; d's skill values and passive as private copies,
    // keeping this record's own where d has none.
    void CopyTo(const DamagePack& d);
    // A private copy of s's three values.
    void SetSkill(const DLL_Datatables::cSkill_Passive& s);
    void SetSkill(const DLL_Datatables::cSkill_Special& s);
    void SetPassiveSkill(int32_t passiveIdx, DLL_Datatables::eEffectType eT, float val);

    void SetDmg(int64_t dmg) { Damage = dmg; }
    // Damage × (1 + atkRate) × (1 + atkRate2) × (1 + atkRate3), each step a two-decimal product.
    void AddPassiveDamageRate(float atkRate, float atkRate2, float atkRate3);
    void MultipleDamage(float mulVal);

    void SetATDmgPerRange(float v) { AT_DmgPerRange = v; }
    void SetCriRate(float v) { AT_CriRate = v; }
    void SetCriDmg(float v) { AT_CriDmg = v; }
    void SetSuperCriRate(float v) { AT_SuperCriRate = v; }
    void SetSuperCriDmg(float v) { AT_SuperCriDamage = v; }
    void AddPassiveCriRate(float v) { AT_CriRate += v; }
    void AddPassiveCriDmg(float v) { AT_CriDmg += v; }
    void AddPassiveSuperCriRate(float v) { AT_SuperCriRate += v; }
    void AddPassiveSuperCriDmg(float v) { AT_SuperCriDamage += v; }

    // The damage before the receiver's defence: the horizontal distance bonus (capped at the tower's
    // range; none from a zero owner position), then the critical rolls from the gameplay stream. Changes
    // Damage and dFontType, so a receiver calls it on its own copy.
    int64_t GetDamage(engine::Vector3 targetPos);
    float GetTestDamage() const { return static_cast<float>(Damage); }
    engine::Vector3 GetOwnerPos() const { return ownerPos; }
};
