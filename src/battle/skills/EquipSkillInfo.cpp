/*
 * Keeps passive effects in force for a limited time: their rows go into one list, a countdown
 * keyed by PassiveIDX takes them out again, and the value queries read the list as it stands.
 * Cool-downs run on a separate timer, so an effect may end before or after its skill is ready
 * again.
 */
#include "battle/skills/EquipSkillInfo.h"

#include <algorithm>

#include "battle/IngameData.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/sound/SoundPlay.h"

using DLL_Datatables::cSkill_Passive;
using DLL_Datatables::eEffectType;
using DLL_Datatables::eSkillType;

void EquipSkillInfo::Reset() {
    skills.Clear();
    durationTimer.StopAllTimers();
    cooltimer.StopAllTimers();
    chargeTimer.StopAllTimers();
    mpCooltimer.StopAllTimers();
    // Rows otherwise leave through the duration countdowns, which were stopped above, so they are
    // cleared here.
    activePassives.clear();
}

void EquipSkillInfo::UpdateTimers(float dt) {
    mpCooltimer.UpdateTic(dt);
    durationTimer.UpdateTic(dt);
    cooltimer.UpdateTic(dt);
    chargeTimer.UpdateTic(dt);
}

void EquipSkillInfo::ShowEffect(const cSkill_Passive& row, int32_t effectIdx, engine::Vector3 pos, float t) {
    const char* sound = nullptr;
    switch (row.EffectType) {
        case eEffectType::ET_Knockback:
        case eEffectType::ET_ForcedKnockback:
            sound = "KnockBack";
            break;
        case eEffectType::ET_Invincibility:
            sound = "Invincibility";
            break;
        default:
            // Other effect types show nothing; returning here also keeps a null sound from
            // reaching Play.
            return;
    }
    GameManager* gm = GameManager::Instance();
    gm->MakeObject(gm->GetSkillPrefabName(row.EffectType, effectIdx), pos, t);
    SoundPlay::instance()->Play(true, sound, Sound_Type::Not_Overlap);
}

void EquipSkillInfo::StartDuration(int32_t passiveIdx, float t) {
    // The countdown hands its key back as tIdx, so the callback needs no copy of passiveIdx.
    durationTimer.AddTimer(passiveIdx, t,
                           [this](const CountDownTimer::TimerInfo& timer) { RemovePassive(timer); });
}

// The bonuses are read before the rows go in, so a skill never stretches or shortens itself.
void EquipSkillInfo::AddPassive(engine::Vector3 pos, const SkillRow& attr,
                                std::span<const PassiveRow> passives) {
    if (!attr) return;
    IngameData* battle = IngameData::Instance();
    const float d = attr->Duration;
    const float c = attr->CoolTimeSec;
    const float durationRate = battle->GetPassiveValue(eEffectType::ET_DurationTime);
    const float durationRateD = battle->GetPassiveValue(eEffectType::ET_DurationTime_D);
    const float coolRate = battle->GetPassiveValue(eEffectType::ET_SkillCoolTimeReduce);
    const float coolRateD = battle->GetPassiveValue(eEffectType::ET_SkillCoolTimeReduce_D);
    // The two bonuses multiply: a Duration of 10 with rates 0.2 and 0.5 gives 10 * 1.2 * 1.5 = 18
    // seconds.
    const float e = d * ((1.0f + durationRate) * (1.0f + durationRateD));

    bool first = true;
    for (const PassiveRow& row : passives) {
        if (!row) continue;
        activePassives.push_back(row);
        ShowEffect(*row, attr->EffectIDX, pos, e);
        // Every row goes in force, but the timers start once, at the first non-null row. With no
        // such row, neither timer starts.
        if (!first) continue;
        first = false;
        // A rate must be negative to shorten: 20 seconds with -0.1 and -0.2 gives 20 * 0.9 * 0.8 =
        // 14.4.
        if (attr->SkillType != eSkillType::ST_Hit)
            cooltimer.AddTimer(attr->SkillIDX, c * ((1.0f + coolRate) * (1.0f + coolRateD)), nullptr);
        StartDuration(row->PassiveIDX, e);
    }
}

void EquipSkillInfo::ForcedPassive(int32_t sIdx, engine::Vector3 pos) {
    DropSkillData record;
    record.Set(sIdx);
    if (!record.attribute) {
        engine::Debug::LogError(engine::Format("EquipSkillInfo.ForcedPassive: no skill row {0}", sIdx));
        return;
    }
    const float d = record.attribute->Duration;
    for (const PassiveRow& row : record.passives) {
        activePassives.push_back(row);
        ShowEffect(*row, record.attribute->EffectIDX, pos, d);
    }
    cooltimer.AddTimer(sIdx, record.attribute->CoolTimeSec, nullptr);
    // Keyed by the rows' own index, as AddPassive keys it: only rows of that index end with it.
    if (!record.passives.empty()) StartDuration(record.passives.front()->PassiveIDX, d);
}

void EquipSkillInfo::RemovePassive(const CountDownTimer::TimerInfo& timer) {
    RemovePassive(timer.tIdx);
}

void EquipSkillInfo::RemovePassive(int32_t passiveIdx) {
    // Null rows are swept out on the same pass, whatever index ends.
    std::erase_if(activePassives, [&](const PassiveRow& p) { return !p || p->PassiveIDX == passiveIdx; });
}

float EquipSkillInfo::GetPassiveValue(eEffectType eT) const {
    // Rows of one type add up: 0.2 and 0.3 give 0.5.
    float sum = 0.0f;
    for (const PassiveRow& p : activePassives)
        if (p && p->EffectType == eT) sum += p->Value;
    return sum;
}

EquipSkillInfo::PassiveRow EquipSkillInfo::GetPassiveData(eEffectType eT) const {
    // The list keeps the order of adding, so the effect that has run longest wins.
    for (const PassiveRow& p : activePassives)
        if (p && p->EffectType == eT) return p;
    return nullptr;
}

void EquipSkillInfo::SetUnLock(int32_t skillIdx) {
    // Find gives a pointer into the map, so the stored record itself is unlocked.
    if (DropSkillData* owned = skills.Find(skillIdx)) owned->isLock = false;
}

// False as well when no drop skill is owned.
bool EquipSkillInfo::IsExistUnLock() const {
    for (const auto& [idx, skill] : skills)
        if (!skill.isLock) return true;
    return false;
}

float EquipSkillInfo::GetMpTimeScale() const {
    return mpCooltimer.GetTimerFloatPercent(kMpTimerIdx);
}
