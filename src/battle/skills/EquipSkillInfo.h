#pragma once
// The drop skills owned in one battle and the skill timers of the battle (IngameData::EquipSkillInfo):
// running passive effects, cool-downs by SkillIDX, charge refills by PickSkillIDX. Pick skills and drop
// skills share the cool-down and duration timers, so their keys never overlap. The four timers advance
// only in the main chapter's per-frame step, so they stand still while the battle is paused.
#include <cstdint>
#include <span>
#include <vector>

#include "battle/skills/DropSkillData.h"
#include "data/save/RowRef.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "engine/values/DotNetMap.h"
#include "engine/values/Math.h"
#include "framework/helpers/CountDownTimer.h"

class EquipSkillInfo {
  public:
    using SkillRow = RowRef<DLL_Datatables::cSkill_Attribute>;
    using PassiveRow = RowRef<DLL_Datatables::cSkill_Passive>;
    using SkillMap = engine::DotNetMap<int32_t, DropSkillData>;

    // A mana gauge; nothing uses it.
    class MpInfo {
      public:
        float cur = 0.0f;
        float max = 0.0f;
        void Init(float c, float m) {
            cur = c;
            max = m;
        }
        float GetTimeScale(float cool) const { return cool; }
    };

    // The key GetMpTimeScale reads on mpCooltimer.
    static constexpr int32_t kMpTimerIdx = 1000000;
    // Most drop skills owned at once.
    static constexpr int32_t kMaxDropSkills = 3;

    // By SkillIDX.
    SkillMap skills;
    // Running passive effects, keyed by PassiveIDX.
    CountDownTimer durationTimer;
    // Cool-downs, keyed by SkillIDX.
    CountDownTimer cooltimer;
    // Charge refills, keyed by PickSkillIDX.
    CountDownTimer chargeTimer;
    std::vector<PassiveRow> activePassives;
    // No code starts a timer on it.
    CountDownTimer mpCooltimer;

    EquipSkillInfo() = default;
    // The timers' callbacks point back at this record.
    EquipSkillInfo(const EquipSkillInfo&) = delete;
    EquipSkillInfo& operator=(const EquipSkillInfo&) = delete;

    // A battle's fresh store: no drop skills, no effects, no timers.
    void Reset();
    // Advances the four timers with the frame's scaled time, in the frame's order.
    void UpdateTimers(float dt);

    // Puts the skill's passive rows in force. The effect time is Duration stretched by the duration
    // bonuses; the first row's PassiveIDX keys its expiry, which ends every row of that index. The
    // cool-down (shortened by the cool-down bonuses) starts unless the skill is ST_Hit.
    void AddPassive(engine::Vector3 pos, const SkillRow& attr, std::span<const PassiveRow> passives);
    // The revival's effect: skill sIdx's rows for its plain Duration, its cool-down whatever its type.
    // A skill index without a skill row is logged and changes nothing.
    void ForcedPassive(int32_t sIdx, engine::Vector3 pos);
    // Ends every active row of the finished countdown's PassiveIDX.
    void RemovePassive(const CountDownTimer::TimerInfo& timer);
    // Ends every active row whose PassiveIDX is passiveIdx.
    void RemovePassive(int32_t passiveIdx);

    // The sum of the active rows of that type; 0 when none.
    float GetPassiveValue(DLL_Datatables::eEffectType eT) const;
    // The first active row of that type, or none.
    PassiveRow GetPassiveData(DLL_Datatables::eEffectType eT) const;
    // Clears the lock of an owned drop skill; nothing for one not owned.
    void SetUnLock(int32_t skillIdx);
    bool IsExistUnLock() const;
    // The elapsed share of mpCooltimer's countdown kMpTimerIdx; 1 when none runs.
    float GetMpTimeScale() const;

  private:
    // The effect and sound of one row, shown at pos for t seconds.
    static void ShowEffect(const DLL_Datatables::cSkill_Passive& row, int32_t effectIdx, engine::Vector3 pos,
                           float t);
    void StartDuration(int32_t passiveIdx, float t);
};
