/*
 * Fills a drop skill's record by scanning the skill tables: the index finds the attribute row,
 * which leads to the special and passive rows. Both setters empty the record first, so no row of
 * an earlier skill stays behind.
 */
#include "battle/skills/DropSkillData.h"

#include "data/tables/TableManager.h"

using DLL_Datatables::cSkill_Attribute;
using DLL_Datatables::cSkill_Passive;
using DLL_Datatables::cSkill_Special;

namespace {

// Fills the rows a skill index leads to, as the drop and the revival both need them.
void ResolveSkill(DropSkillData& d, int32_t sIdx) {
    // Set before the lookups, so the index stays even when the tables or the row are absent.
    d.skillIdx = sIdx;
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    const auto& skill = tables->Skill_DataTable;
    for (const cSkill_Attribute& row : skill.Skill_Attribute) {
        if (row.SkillIDX != sIdx) continue;
        d.attribute = RefToRow(&row);
        break;
    }
    if (!d.attribute) return;
    if (d.attribute->SpecialSkillIDX > 0) {
        for (const cSkill_Special& row : skill.Skill_Special) {
            if (row.SpecialSkillIDX != d.attribute->SpecialSkillIDX) continue;
            d.special = RefToRow(&row);
            break;
        }
    }
    if (d.attribute->PassiveIDX > 0) {
        // No break here, because several rows may share one PassiveIDX.
        for (const cSkill_Passive& row : skill.Skill_Passive)
            if (row.PassiveIDX == d.attribute->PassiveIDX) d.passives.push_back(RefToRow(&row));
    }
}

}  // namespace

void DropSkillData::SetDropSkill(DropRow attr) {
    ResetData();
    // A null row leaves the record empty, with its lock untouched.
    if (!attr) return;
    dropAttr = attr;
    ResolveSkill(*this, attr->SkillIDX);
    isLock = true;
}

void DropSkillData::Set(int32_t sIdx) {
    ResetData();
    ResolveSkill(*this, sIdx);
}

void DropSkillData::ResetData() {
    dropAttr = nullptr;
    attribute = nullptr;
    special = nullptr;
    skillIdx = -1;
    passives.clear();
}
