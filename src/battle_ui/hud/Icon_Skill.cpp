/*
 * Finds an equip skill's row by index and shows it. The index overload ends in the row overload,
 * which clears both marks, so SetLock and SetEquip must come after Set.
 */
#include "battle_ui/hud/Icon_Skill.h"

#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"

void Icon_Skill::Set(int32_t eSkillIdx) {
    const TableManager* tables = TableManager::Instance();
    if (tables) {
        for (const auto& row : tables->EquipSkill_DataTable.EquipSkill_Attribute) {
            if (row.EquipSkillIDX != eSkillIdx) continue;
            Set(row);
            return;
        }
    }
    engine::Debug::LogWarning(engine::Format("Icon_Skill: no EquipSkill_Attribute row {0}", eSkillIdx));
}

void Icon_Skill::Set(const DLL_Datatables::cEquipSkill_Attribute& row) {
    // Stores the row's address, not a copy, so the table row must outlive its use here.
    attr = &row;
    if (img) img->spriteName = row.IconName;
    SetLock(false);
    SetEquip(false);
}

void Icon_Skill::SetLock(bool isLock) {
    if (lockObj) lockObj->SetActive(isLock);
}

void Icon_Skill::SetEquip(bool isEquip) {
    if (equipObj) equipObj->SetActive(isEquip);
}

void Icon_Skill::DisableButton() {
    if (!btn) return;
    btn->SetIsEnabled(false);
    // The touch area is switched off along with the button's enabled state.
    if (auto* collider = btn->GetComponent<engine::ui::TouchCollider>()) collider->SetEnabled(false);
}
