/*
 * Gathers the table rows that describe one skill at one level. Set follows a chain: skill and
 * level give the level row, its SkillIDX gives the attribute row, and that row's indices lead to
 * the bullet, passive and special rows. GetPassiveValue then sums over the passives collected
 * there.
 */
#include "battle_ui/PickSkillData.h"

#include <string>

#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"

using namespace DLL_Datatables;

namespace {

// The first match wins when keys repeat; no match gives an empty reference.
template <typename Row, typename Match>
RowRef<Row> FirstRow(const std::vector<Row>& rows, Match match) {
    for (const auto& row : rows)
        if (match(row)) return RefToRow(&row);
    return nullptr;
}

}  // namespace

void PickSkillData::Set(int32_t pSIdx, int32_t lv) {
    // Everything is emptied first, so an early return below cannot leave rows of an earlier skill
    // or level. chargeCnt is not touched here.
    pickAttr = nullptr;
    curData = nullptr;
    attribute = nullptr;
    bullet = nullptr;
    bulletPassive = nullptr;
    passives.reset();
    special = nullptr;

    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    const cPickSkill_DataTable& pick = tables->PickSkill_DataTable;
    const cSkill_DataTable& skill = tables->Skill_DataTable;

    pickAttr = FirstRow(pick.PickSkill_Attribute,
                        [&](const cPickSkill_Attribute& r) { return r.PickSkillIDX == pSIdx; });
    curData = FirstRow(pick.PickSkill_Lv,
                       [&](const cPickSkill_Lv& r) { return r.PickSkillIDX == pSIdx && r.SkillLv == lv; });
    // pickAttr may already be set at this point, so a skill with a missing level still has its
    // name and icon row.
    if (!curData) {
        engine::Debug::LogError("pSIdx = " + std::to_string(pSIdx) + " SkillLv = " + std::to_string(lv));
        return;
    }
    const int32_t skillIdx = curData->SkillIDX;
    attribute =
        FirstRow(skill.Skill_Attribute, [&](const cSkill_Attribute& r) { return r.SkillIDX == skillIdx; });
    if (!attribute) return;

    // Here and below, an index of 0 or less means the skill has no such row, and the member stays
    // empty.
    if (const int32_t idx = attribute->BulletIDX; idx > 0)
        bullet = FirstRow(skill.Skill_Bullet, [&](const cSkill_Bullet& r) { return r.BulletIDX == idx; });
    if (const int32_t idx = attribute->PassiveBulletIDX; idx > 0)
        bulletPassive = FirstRow(skill.Skill_PassiveBullet,
                                 [&](const cSkill_PassiveBullet& r) { return r.PassiveBulletIDX == idx; });
    if (const int32_t idx = attribute->PassiveIDX; idx > 0) {
        // One PassiveIDX can cover several rows, so all of them are collected. The list exists but
        // is empty when none match.
        passives.emplace();
        for (const auto& r : skill.Skill_Passive)
            if (r.PassiveIDX == idx) passives->push_back(RefToRow(&r));
    }
    if (const int32_t idx = attribute->SpecialSkillIDX; idx > 0)
        special =
            FirstRow(skill.Skill_Special, [&](const cSkill_Special& r) { return r.SpecialSkillIDX == idx; });
}

// Adds up the rows of one effect type: values 5 and 10 of the asked type give 15, and other types
// are skipped. A skill of type ST_Hit gives 0 even when it has passives.
float PickSkillData::GetPassiveValue(eEffectType pT) const {
    if (!passives || passives->empty()) return 0.0f;
    if (attribute && attribute->SkillType == eSkillType::ST_Hit) return 0.0f;
    float sum = 0.0f;
    for (const auto& row : *passives)
        if (row && row->EffectType == pT) sum += row->Value;
    return sum;
}
