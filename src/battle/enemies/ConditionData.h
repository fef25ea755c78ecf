#pragma once
// One timed condition on an enemy: a stun (skill values) or a push, pull or slow (a passive), each with
// its own countdown. The countdown's key groups conditions: when one ends, all of its key end.
#include <optional>

#include "battle/damage/DamagePack.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "framework/helpers/CountDownTimer.h"

class ConditionData {
  public:
    // A private copy of the hit's skill values (a stun).
    std::optional<DamagePack::SimpleSkillData> data;
    // A private copy of the hit's passive (push, pull or slow).
    std::optional<DLL_Datatables::cSkill_Passive> equipPassive;
    CountDownTimer timer;

    // Key 10000 + the skill type; the countdown of t seconds ends with cb.
    void Init(const DamagePack::SimpleSkillData& d, float t, OnFinishTimer cb);
    // Key 100000 + PassiveIDX.
    void Init(const DLL_Datatables::cSkill_Passive& s, float t, OnFinishTimer cb);

    // The countdown's key, as above (0 for an empty record).
    int32_t Key() const;
    // A push, forced push, pull or stun: the enemy neither walks nor attacks while it lasts.
    bool IsHold() const;
};
