// IngameData: the drop skills owned in battle, the one use routine of drop and pick skills, and the
// charges of the tower's hit skills.
#include "battle/IngameData.h"

#include "battle/modes/IngameModeBase.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/PopupIngame.h"
#include "data/localization/NuvLocalization.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "framework/popups/PopupAlarm.h"

using DLL_Datatables::eEffectType;
using DLL_Datatables::eSkillType;
using DLL_Datatables::eSpecialSkillType;

namespace {

// Notices of a refused use (sheet "ui_lobby").
constexpr int kNoTargetKey = 33;
constexpr int kHealRefusedKey = 58;

void ShowNotice(int key) {
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", key));
}

// Effects that act on enemies, so a use without an enemy in range would be wasted.
bool NeedsTarget(eEffectType t) {
    switch (t) {
        case eEffectType::ET_AttackRate:
        case eEffectType::ET_AttackSpd:
        case eEffectType::ET_Knockback:
        case eEffectType::ET_CriChance:
        case eEffectType::ET_CriDmg:
        case eEffectType::ET_Invincibility:
        case eEffectType::ET_AttackRate_2:
        case eEffectType::ET_ForcedKnockback:
            return true;
        default:
            return false;
    }
}

}  // namespace

void IngameData::AddDropSkill(std::span<const DropRow> skillArr) {
    for (const DropRow& row : skillArr) {
        if (!row) continue;
        DropSkillData record;
        record.SetDropSkill(row);
        // An owned skill keeps its record (and its unlock).
        if (!equipSkills.skills.Add(row->SkillIDX, std::move(record)))
            engine::Debug::Log(engine::Format("AddDropSkill: {0} is already owned", row->SkillIDX));
    }
}

// The cool-down of a cast starts only once the cast is made; a passive skill's cool-down starts in
// AddPassive. A hit skill (the shield) is limited by its charges instead.
bool IngameData::OnUseSkill(SkillRow attr, SpecialRow special, const std::vector<PassiveRow>& passives,
                            PickRow pickAttr, bool isAuto) {
    if (!attr) {
        engine::Debug::LogWarning("OnUseSkill: a skill without its skill row is refused");
        return false;
    }
    if (equipSkills.cooltimer.ExistIndex(attr->SkillIDX)) return false;

    if (special) {
        IngameModeBase* mode = IngameController.Get();
        if (mode && mode->OnUseSkill(attr, special, pickAttr, isAuto)) {
            float t = attr->CoolTimeSec * (1.0f + GetPassiveValue(eEffectType::ET_SkillCoolTimeReduce));
            if (pickAttr)
                t *= 1.0f +
                     GetUpgradePassiveValue(pickAttr->PickSkillIDX, eEffectType::ET_SkillCoolTimeReduce_D);
            if (attr->SkillType != eSkillType::ST_Hit)
                equipSkills.cooltimer.AddTimer(attr->SkillIDX, t, nullptr);
            return true;
        }
        if (isAuto) return false;
        ShowNotice(special->SpecialSkillType == eSpecialSkillType::SST_Heal ? kHealRefusedKey : kNoTargetKey);
        return false;
    }

    if (passives.empty()) return true;
    if (attr->Duration <= 0.0f && attr->CoolTimeSec <= 0.0f) return false;
    if (OnPossibleEquipPassiveSkill(passives)) {
        const IngameModeBase* mode = IngameController.Get();
        equipSkills.AddPassive(mode ? mode->GetMainCharacterPos() : engine::Vector3::zero(), attr, passives);
        return true;
    }
    if (!isAuto) ShowNotice(kNoTargetKey);
    return false;
}

bool IngameData::OnPossibleEquipPassiveSkill(const std::vector<PassiveRow>& datas) const {
    const IngameModeBase* mode = IngameController.Get();
    const EnemySpawnController* spawner = mode ? mode->spawnController.Get() : nullptr;
    for (const PassiveRow& row : datas) {
        if (!row) continue;
        if (!NeedsTarget(row->EffectType)) return true;
        if (spawner && spawner->IsExistRangeInEnemy()) return true;
    }
    return false;
}

void IngameData::OnUpdateChargeSkill(PickRow pickAttr, SkillRow attr) {
    if (!pickAttr || !attr || attr->SkillType != eSkillType::ST_Hit) return;
    const int32_t pickIdx = pickAttr->PickSkillIDX;
    if (equipSkills.chargeTimer.ExistIndex(pickIdx)) return;
    const float t = attr->CoolTimeSec * (1.0f + GetPassiveValue(eEffectType::ET_SkillCoolTimeReduce)) *
                    (1.0f + GetUpgradePassiveValue(pickIdx, eEffectType::ET_SkillCoolTimeReduce_D));
    equipSkills.chargeTimer.AddTimer(
        pickIdx, t, [this](const CountDownTimer::TimerInfo& timer) { OnFinishChargeSkill(timer); });
}

void IngameData::OnFinishChargeSkill(const CountDownTimer::TimerInfo& timer) {
    const TowerInfo::InfoPtr* owned = towerInfo.dicSkills.Find(timer.tIdx);
    if (!owned || !*owned || !(*owned)->data) return;
    (*owned)->data->chargeCnt += 1;
    OnSyncChargeCount();
}

void IngameData::OnSyncChargeCount() {
    if (PopupIngame* hud = Hud()) hud->SyncChargeCount();
}
