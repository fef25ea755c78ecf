#pragma once
// The passive effects that enemies spread to every enemy (IngameData::MonsterGlobalPassive): each one
// runs for a duration keyed by its PassiveIDX. Advanced only by the mode's per-frame step, so it stands
// still while the battle is paused.
#include <cstdint>
#include <vector>

#include "data/tables/containers/cSkill_DataTable.h"
#include "framework/helpers/CountDownTimer.h"
#include "framework/helpers/voidDelegate.h"

class MonsterGlobalPassive {
  public:
    // Keyed by PassiveIDX.
    CountDownTimer durationTimer;
    std::vector<DLL_Datatables::cSkill_Passive> activePassives;

    MonsterGlobalPassive() = default;
    // The timers' callbacks point back at this record.
    MonsterGlobalPassive(const MonsterGlobalPassive&) = delete;
    MonsterGlobalPassive& operator=(const MonsterGlobalPassive&) = delete;

    // Ends a running copy of the same PassiveIDX first (its rows go and its callback runs), then adds
    // the row for `duration` seconds; at the end its rows go and `del` runs.
    void SetPassive(const DLL_Datatables::cSkill_Passive& passive, float duration, voidDelegate del);
    // The sum of the active rows of that type; 0 when none.
    float GetValue(DLL_Datatables::eEffectType eT) const;
    // Ends that passive now, as if its time had run out.
    void RemovePassive(int32_t passIdx);
};
