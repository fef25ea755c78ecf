/*
 * Draws one owned skill, or an empty slot, from a PickSkillInfo record. InitList first hides the
 * effect and the badge, then either greys the slot out or fills the badge, stars and icon;
 * SetActiveEffect is a separate step, to be called after it because InitList switches the effect
 * off.
 */
#include "battle_ui/pickskill/PausePickSkillSlotList.h"

#include "battle_ui/PickSkillInfo.h"
#include "battle_ui/pickskill/PickSkillDisplay.h"
#include "battle_ui/pickskill/PickSkillIcon.h"
#include "battle_ui/pickskill/PickSkillLvList.h"
#include "data/localization/NuvLocalization.h"
#include "framework/helpers/GameUtils.h"

using namespace DLL_Datatables;

void PausePickSkillSlotList::InitList(const PickSkillInfo* skill) {
    if (effect) effect->SetActive(false);
    if (upgradeLvBG) upgradeLvBG->gameObject()->SetActive(false);

    // No record, no data and no attribute row all lead to the same empty slot.
    const cPickSkill_Attribute* row = skill && skill->data ? skill->data->pickAttr.get() : nullptr;
    if (!row) {
        // The negative index is what IsEmpty tests, so it is set before the early return.
        pickSkillIdx = -1;
        if (bg) bg->color = GameUtils::GetColor("FFFFFF", kEmptyAlpha);
        if (lvList) lvList->SetActive(false);
        if (icon) icon->gameObject()->SetActive(false);
        return;
    }
    if (bg) bg->color = GameUtils::GetColor("FFFFFF", 255.0f);
    pickSkillIdx = row->PickSkillIDX;
    const bool combine = skill->isCombine;

    // Only weapon rows get a badge. A combine result takes its research level from the skill it
    // evolves from, and a level of 0 leaves the badge hidden.
    if (row->PickSkillType == ePickSkillType::PST_Weapon && upgradeLvBG) {
        const int32_t research = combine ? PickSkillDisplay::CombineResearchLv(pickSkillIdx)
                                         : PickSkillDisplay::ResearchLv(pickSkillIdx);
        if (research > 0) {
            upgradeLvBG->spriteName = combine ? "board_pickskill_level_05" : "board_pickskill_level_04";
            upgradeLvBG->gameObject()->SetActive(true);
            if (upgradeLvValue) upgradeLvValue->SetText(NuvLocalization::Format("ui_lobby", 8, research));
        }
    }
    if (lvList) {
        lvList->SetLevel(skill->pickSkillLv, PickSkillDisplay::LastLv(pickSkillIdx, combine), combine);
        lvList->SetActive(true);
    }
    if (combine && bg) bg->spriteName = "board_pickskill_combine";
    if (icon) {
        icon->Show(row->IconName, combine ? "skill_frame_02" : "skill_frame", false);
        icon->gameObject()->SetActive(true);
    }
}

void PausePickSkillSlotList::SetActiveEffect(bool act) {
    engine::GameObject* go = effect.Get();
    if (!go) return;
    go->SetActive(false);
    if (act) go->SetActive(true);
}
