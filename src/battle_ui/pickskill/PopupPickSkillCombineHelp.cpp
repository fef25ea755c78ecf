/*
 * Turns the recipe table into a scrollable-free list: InitPopup readies the tweens when the popup
 * opens, then InitCombineHelp adds a row per recipe to the grid.
 */
#include "battle_ui/pickskill/PopupPickSkillCombineHelp.h"

#include "battle_ui/pickskill/PickSkillCombineHelpList.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"
#include "ui/Widget.h"

void PopupPickSkillCombineHelp::InitPopup() {
    FindTweenAni(true, {});
    StopPopupBlock();
}

void PopupPickSkillCombineHelp::InitCombineHelp() {
    // Rows are added while the popup is inactive, and it goes active again even without tables or
    // a grid.
    gameObject()->SetActive(false);
    const TableManager* tables = TableManager::Instance();
    if (tables && grid) {
        for (const auto& recipe : tables->PickSkill_DataTable.PickSkill_Combine) {
            auto* row = GameManager::Instance()->MakeList<PickSkillCombineHelpList>(
                grid->gameObject(), "PickSkillCombineHelpList", false);
            if (row) row->InitList(recipe);
        }
        grid->Reposition();
    }
    gameObject()->SetActive(true);
    if (closeObj)
        if (auto* area = closeObj->GetComponent<engine::ui::TouchCollider>()) area->autoFit = true;
}
