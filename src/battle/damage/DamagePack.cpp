/*
 * Carries one hit's damage from the attacker's stats to the number dealt. The constructor takes
 * the starting damage and the range and critical stats, the passive rates and multipliers then
 * scale Damage in place, and GetDamage applies distance and critical rolls last. Skill data
 * travels along as small copies of table rows. Player hits and the range cap read the running
 * battle through IngameData.
 */
#include "battle/damage/DamagePack.h"

#include <algorithm>

#include "battle/IngameData.h"
#include "battle/StatusBase.h"
#include "framework/helpers/GameUtils.h"

using DLL_Datatables::eAbilityType;

namespace {

// Every damage factor keeps two decimals.
constexpr int32_t kFactorDecimals = 2;

}  // namespace

void DamagePack::SimpleSkillData::Set(const DLL_Datatables::cSkill_Special& s) {
    skillType = s.SpecialSkillType;
    value1 = s.Value1;
    value2 = s.Value2;
    value3 = s.Value3;
    value4 = s.Value4;
    value5 = s.Value5;
}

void DamagePack::SimpleSkillData::CopyTo(const SimpleSkillData& s) {
    skillType = s.skillType;
    value1 = s.value1;
    value2 = s.value2;
    value3 = s.value3;
    value4 = s.value4;
    value5 = s.value5;
}

// A player's attack comes from the battle with its passive bonuses, not from s; an enemy's comes
// from its own block.
DamagePack::DamagePack(Owner o, const StatusBase& s, engine::Vector3 oPos) : ownerPos(oPos), owner(o) {
    const float atk = o == Owner::Enemy ? s.GetValue(eAbilityType::AT_ATK)
                                        : IngameData::Instance()->GetSatusValue(eAbilityType::AT_ATK);
    // Plus(0, v) is the shared cut toward zero, saturating instead of overflowing.
    Damage = GameUtils::Plus(0, atk);
    // These come from s for either owner; a damage bonus without a record reads 0, which makes its
    // factor 1.
    AT_DmgPerRange = s.GetValue(eAbilityType::AT_DmgPerRange);
    AT_CriRate = s.GetValue(eAbilityType::AT_CriRate);
    AT_CriDmg = s.GetValue(eAbilityType::AT_CriDmg);
    AT_SuperCriRate = s.GetValue(eAbilityType::AT_SuperCriRate);
    AT_SuperCriDamage = s.GetValue(eAbilityType::AT_SuperCriDamage);
}

void DamagePack::CopyTo(const DamagePack& d) {
    owner = d.owner;
    ownerPos = d.ownerPos;
    Damage = d.Damage;
    AT_DmgPerRange = d.AT_DmgPerRange;
    AT_CriRate = d.AT_CriRate;
    AT_CriDmg = d.AT_CriDmg;
    AT_SuperCriRate = d.AT_SuperCriRate;
    AT_SuperCriDamage = d.AT_SuperCriDamage;
    dFontType = d.dFontType;
    // The copy gets a skill record of its own. When d has no skill or passive, the one already
    // held here stays.
    if (d.Skill) {
        auto copy = std::make_shared<SimpleSkillData>();
        copy->CopyTo(*d.Skill);
        Skill = std::move(copy);
    }
    // Read through a local handle: d may be this record.
    if (auto passive = d.EquipSkillPassive) SetSkill(*passive);
}

void DamagePack::SetSkill(const DLL_Datatables::cSkill_Passive& s) {
    SetPassiveSkill(s.PassiveIDX, s.EffectType, s.Value);
}

void DamagePack::SetSkill(const DLL_Datatables::cSkill_Special& s) {
    auto skill = std::make_shared<SimpleSkillData>();
    skill->Set(s);
    Skill = std::move(skill);
}

// Only these three fields are filled, so readers can't rely on the row's other columns. A fresh
// record leaves other holders of the former one untouched.
void DamagePack::SetPassiveSkill(int32_t passiveIdx, DLL_Datatables::eEffectType eT, float val) {
    auto passive = std::make_shared<DLL_Datatables::cSkill_Passive>();
    passive->PassiveIDX = passiveIdx;
    passive->EffectType = eT;
    passive->Value = val;
    EquipSkillPassive = std::move(passive);
}

// The rates are fractions and compound: 100 with 0.5, 0.5 and 0 becomes 150, then 225, not 200.
void DamagePack::AddPassiveDamageRate(float atkRate, float atkRate2, float atkRate3) {
    Damage = GameUtils::Multiply(Damage, 1.0f + atkRate, kFactorDecimals);
    Damage = GameUtils::Multiply(Damage, 1.0f + atkRate2, kFactorDecimals);
    Damage = GameUtils::Multiply(Damage, 1.0f + atkRate3, kFactorDecimals);
}

void DamagePack::MultipleDamage(float mulVal) {
    Damage = GameUtils::Multiply(Damage, mulVal, kFactorDecimals);
}

// The result is written back into Damage, so a second call on the same record scales it again.
// With Damage 100, distance 10 and 0.05 per unit the hit is 150; a critical bonus of 0.5 makes it
// 225, and a super critical bonus of 1 makes that 450.
int64_t DamagePack::GetDamage(engine::Vector3 targetPos) {
    float d = 0.0f;
    // An owner position of exactly zero gives no distance bonus.
    if (ownerPos != engine::Vector3::zero()) {
        // Height is dropped, so only ground distance counts.
        d = engine::Vector3::Distance(engine::Vector3(ownerPos.x, 0.0f, ownerPos.z),
                                      engine::Vector3(targetPos.x, 0.0f, targetPos.z));
        // Beyond the tower's range the bonus stops growing; without a tower the range is 0 and so
        // is the bonus.
        if (d > 0.0f) d = std::min(d, IngameData::Instance()->GetTowerRange());
    }
    dFontType = DamageFontType::Common;
    Damage = GameUtils::Multiply(Damage, d * AT_DmgPerRange + 1.0f, kFactorDecimals);

    if (GameUtils::GetRandomChance() > AT_CriRate) return Damage;
    Damage = GameUtils::Multiply(Damage, AT_CriDmg + 1.0f, kFactorDecimals);
    dFontType = DamageFontType::Critical;
    // Rolled only after a critical, so its overall chance is the product of both rates; the font
    // type stays Critical.
    if (GameUtils::GetRandomChance() <= AT_SuperCriRate)
        Damage = GameUtils::Multiply(Damage, AT_SuperCriDamage + 1.0f, kFactorDecimals);
    return Damage;
}
