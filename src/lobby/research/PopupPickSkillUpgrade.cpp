/*
 * Shows the perk of the level in the entry it is given and holds the popup open for a short time.
 * InitInfo starts a timer routine, and ClosePopup does nothing until that routine has set
 * isFinish.
 */
#include "lobby/research/PopupPickSkillUpgrade.h"

#include "data/localization/NuvLocalization.h"
#include "engine/platform/Debug.h"
#include "lobby/ResearchPickSkillInfo.h"
#include "lobby/research/ResearchLookup.h"

void PopupPickSkillUpgrade::InitInfo(const ResearchPickSkillInfo& info) {
    isFinish = false;
    if (const auto* display = research::DisplayRow(info.idx, info.lv)) {
        if (icon)
            icon->Show(display->SkillImage, display->EvolutionPickSkill ? "skill_frame_02" : "skill_frame",
                       false);
        if (explain) explain->SetText(NuvLocalization::Format("ui_explain", display->ExplainKey));
    } else {
        engine::Debug::LogWarning("PopupPickSkillUpgrade: no display row for pick skill " +
                                  std::to_string(info.idx) + " level " + std::to_string(info.lv));
    }
    // Started even when no display row was found, otherwise isFinish would stay false and the
    // popup could not be closed.
    StartCoroutine(FinishRoutine());
}

engine::Routine PopupPickSkillUpgrade::FinishRoutine() {
    co_await engine::WaitForSeconds(kCloseLockSeconds);
    isFinish = true;
}

void PopupPickSkillUpgrade::ClosePopup() {
    // An early close request is dropped, not queued, so the player has to ask again.
    if (!isFinish) return;
    PopupBase::ClosePopup();
}
