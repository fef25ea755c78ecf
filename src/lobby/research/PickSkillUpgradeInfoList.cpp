/*
 * Fills one perk row and switches it between locked and reached. InitList binds the row to a pick
 * skill and a display row, and OnSyncPickSkillUpgrade then compares the stored research level with
 * that row's level on each upgrade.
 */
#include "lobby/research/PickSkillUpgradeInfoList.h"

#include "data/localization/NuvLocalization.h"
#include "framework/gamemanager/GameManager.h"
#include "lobby/ResearchPickSkillInfo.h"
#include "lobby/research/ResearchLookup.h"

void PickSkillUpgradeInfoList::InitList(const ResearchPickSkillInfo& info,
                                        const DLL_Datatables::cResearchPickSkill_Display& display) {
    pickIdx = info.idx;
    diplayData = &display;
    for (const auto& board : iconBoard)
        if (board) board->SetActive(false);
    if (icon) icon->Show(display.SkillImage, "skill_frame", false);
    if (explain) explain->SetText(NuvLocalization::Format("ui_explain", display.ExplainKey));
    if (lv) lv->SetText(NuvLocalization::Format("ui_lobby", 8, display.PickSkillLv));
    // Needs diplayData set above, or the call returns at once. The null argument sets the lock
    // without playing the effect.
    OnSyncPickSkillUpgrade(nullptr);
    const size_t frame = display.EvolutionPickSkill ? 1 : 0;
    if (frame < iconBoard.size() && iconBoard[frame]) iconBoard[frame]->SetActive(true);
}

void PickSkillUpgradeInfoList::OnSyncPickSkillUpgrade(const ResearchPickSkillInfo* upInfo) {
    if (!diplayData) return;
    const ResearchPickSkillInfo* entry = research::Entry(pickIdx);
    const int32_t level = entry ? entry->lv : 0;
    // A row for level 3 is locked at research level 2 and open from level 3 on.
    const bool locked = level < diplayData->PickSkillLv;
    if (lockObj) lockObj->SetActive(locked);
    if (lvObj) lvObj->SetActive(!locked);
    // Equality, not "at least", keeps the effect to the row just reached; rows of lower levels
    // stay quiet.
    if (upInfo && upInfo->lv == diplayData->PickSkillLv)
        GameManager::Instance()->MakeObject(kUpgradeEffect, transform(), engine::Space::Self,
                                            kUpgradeEffectTime, nullptr, true, LoadType::UIPrefab);
}
