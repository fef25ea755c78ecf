/*
 * Lays out one combine recipe as three icon and star pairs, taking names and pictures from the
 * attribute rows.
 */
#include "battle_ui/pickskill/PickSkillCombineHelpList.h"

#include <string>

#include "battle_ui/pickskill/PickSkillDisplay.h"
#include "battle_ui/pickskill/PickSkillIcon.h"
#include "battle_ui/pickskill/PickSkillLvList.h"
#include "data/localization/NuvLocalization.h"

void PickSkillCombineHelpList::InitList(const DLL_Datatables::cPickSkill_Combine& combine) {
    struct Part {
        int32_t skill, cur, last;
        const char* frame;
    };
    // The sub skill shows one filled star out of its own top level: 1 of 2 for skill 2030, 1 of 5
    // for the others.
    const int32_t subLast = PickSkillDisplay::LastLv(combine.SubPickSkill_IDX, false);
    const Part parts[] = {
        {combine.MainPickSkill_IDX, PickSkillDisplay::kBasicLastLv, PickSkillDisplay::kBasicLastLv,
         "skill_frame"},
        {combine.SubPickSkill_IDX, 1, subLast, "skill_frame"},
        {combine.CombinePickSkill_IDX, 1, 1, "skill_frame_02"},
    };
    // The order of parts has to match icons and lvList. Each list is checked by itself, so a
    // shorter one just leaves its missing entries out.
    for (size_t i = 0; i < std::size(parts); ++i) {
        const auto* row = PickSkillDisplay::Attr(parts[i].skill);
        if (i < icons.size() && icons[i]) {
            PickSkillIcon* icon = icons[i].Get();
            // A skill without an attribute row keeps its frame but gets an empty picture and name.
            icon->Show(row ? row->IconName : std::string(), parts[i].frame, true);
            if (icon->nameLb)
                icon->nameLb->SetText(row ? NuvLocalization::Format("ui_name", row->NameKey) : "");
        }
        if (i < lvList.size() && lvList[i]) lvList[i]->SetLevel(parts[i].cur, parts[i].last, i == 2);
    }
}
