/*
 * Draws one pick skill's research icon from two sources: the attribute row looked up once in Set,
 * and the research entry looked up again on each redraw. Only the idx is kept from the entry
 * passed in, so a later redraw shows the level stored by then. Set must run before a redraw or a
 * press means anything.
 */
#include "lobby/research/PickSkillIcon_Detail.h"

#include "data/localization/NuvLocalization.h"
#include "engine/platform/Debug.h"
#include "framework/popups/PopupManager.h"
#include "lobby/ResearchPickSkillInfo.h"
#include "lobby/research/PopupPickSkillUpgradeInfo.h"
#include "lobby/research/ResearchLookup.h"

void PickSkillIcon_Detail::Set(const ResearchPickSkillInfo& info) {
    pickIdx = info.idx;
    pickSkillAttr = research::PickAttribute(info.idx);
    if (!pickSkillAttr)
        engine::Debug::LogWarning("PickSkillIcon_Detail: no pick skill " + std::to_string(info.idx));
    // Runs after both fields are set, since the redraw reads pickIdx and pickSkillAttr.
    OnSyncPickSkillUpgrade();
}

void PickSkillIcon_Detail::OnSyncPickSkillUpgrade() {
    const ResearchPickSkillInfo* entry = research::Entry(pickIdx);
    // No entry counts as level 0, which shows the lock.
    const int32_t level = entry ? entry->lv : 0;
    if (img && pickSkillAttr) img->spriteName = pickSkillAttr->IconName;
    if (bg) bg->spriteName = "skill_frame";
    if (lockObj) lockObj->SetActive(level <= 0);
    if (lvObj) lvObj->SetActive(level > 0);
    if (lv) lv->SetText(NuvLocalization::Format("ui_lobby", 12, level));
}

void PickSkillIcon_Detail::OnClickPickSkillUpgradelnfo() {
    ResearchPickSkillInfo* entry = research::Entry(pickIdx);
    if (!entry) return;
    auto* popup = PopupManager::Instance()->MakePopup<PopupPickSkillUpgradeInfo>(
        ePopupType::PickSkillUpgradeInfo, false, true, ::PopupState::None);
    if (popup) popup->InitInfo(*entry);
}
