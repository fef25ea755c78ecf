/*
 * Keeps timed effect rows and sums them by type; here a row leaves activePassives only through its
 * timer's callback, so both end together.
 */
#include "battle/state/MonsterGlobalPassive.h"

#include <algorithm>

void MonsterGlobalPassive::SetPassive(const DLL_Datatables::cSkill_Passive& passive, float duration,
                                      voidDelegate del) {
    const int32_t idx = passive.PassiveIDX;
    // Comes before the push: the old timer's callback erases by PassiveIDX and would take the new
    // row too.
    durationTimer.Stop(idx);
    activePassives.push_back(passive);
    durationTimer.AddTimer(idx, duration, [this, del = std::move(del)](const CountDownTimer::TimerInfo& t) {
        std::erase_if(activePassives,
                      [&](const DLL_Datatables::cSkill_Passive& p) { return p.PassiveIDX == t.tIdx; });
        if (del) del();
    });
}

float MonsterGlobalPassive::GetValue(DLL_Datatables::eEffectType eT) const {
    float sum = 0.0f;
    for (const auto& p : activePassives)
        if (p.EffectType == eT) sum += p.Value;
    return sum;
}

void MonsterGlobalPassive::RemovePassive(int32_t passIdx) {
    durationTimer.Stop(passIdx);
}
