/*
 * Fills a record from either a hit's skill values or its passive, emptying the other side so that
 * just one is set, and then starts the countdown. The record has to be filled first, because the
 * countdown is filed under Key(), which reads it.
 */
#include "battle/enemies/ConditionData.h"

#include "framework/helpers/GameUtils.h"

using DLL_Datatables::eEffectType;
using DLL_Datatables::eSpecialSkillType;

void ConditionData::Init(const DamagePack::SimpleSkillData& d, float t, OnFinishTimer cb) {
    data.emplace();
    data->CopyTo(d);
    equipPassive.reset();
    timer.AddTimer(Key(), t, std::move(cb));
}

void ConditionData::Init(const DLL_Datatables::cSkill_Passive& s, float t, OnFinishTimer cb) {
    equipPassive = s;
    data.reset();
    timer.AddTimer(Key(), t, std::move(cb));
}

int32_t ConditionData::Key() const {
    if (data) return GameUtils::ccTimerIdx + static_cast<int32_t>(data->skillType);
    // A passive with PassiveIDX 7 gets key 100007.
    if (equipPassive) return GameUtils::pssiveTimerIdx + equipPassive->PassiveIDX;
    return 0;
}

bool ConditionData::IsHold() const {
    if (equipPassive) {
        const eEffectType t = equipPassive->EffectType;
        if (t == eEffectType::ET_Knockback || t == eEffectType::ET_ForcedKnockback ||
            t == eEffectType::ET_BlackHoleKnockback)
            return true;
    }
    return data && data->skillType == eSpecialSkillType::SST_EarthQuake;
}
