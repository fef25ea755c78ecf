/*
 * Fills the effect rows of a building with its bonus now and at the next level. ShowLevel takes
 * the effects from the type's first ability, fetches the bonus rows of both levels once and passes
 * them to SetExplain row by row, which looks up the effect's display row and formats the two
 * values.
 */
#include "mining/board/BuildingUpgradeExplainList.h"

#include "data/localization/NuvLocalization.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "mining/screen/MiningScreen.h"

using namespace DLL_Datatables;

void BuildingUpgradeExplainList::ShowLevel(const std::vector<engine::Ref<BuildingUpgradeExplainList>>& rows,
                                           eBuildingType type, int32_t lv) {
    for (const auto& row : rows)
        if (row) row->SetActive(false);
    const cBuilding_Ability* ability = mining_screen::FirstAbility(type);
    if (!ability) return;
    const auto cur = mining_screen::UpgradePassives(type, lv);
    const auto next = mining_screen::UpgradePassives(type, lv + 1);
    size_t slot = 0;
    // Empty effects use no row: A, None, B fill rows 0 and 1 without a gap. A null row still uses
    // up its place.
    for (eEffectType e : {ability->EffectType1, ability->EffectType2, ability->EffectType3}) {
        if (e == eEffectType::ET_None) continue;
        if (slot >= rows.size()) break;
        if (rows[slot]) rows[slot]->SetExplain(e, cur, next);
        ++slot;
    }
}

void BuildingUpgradeExplainList::SetActive(bool act) {
    gameObject()->SetActive(act);
}

void BuildingUpgradeExplainList::SetExplain(eEffectType e, const std::vector<cSkill_Passive>& cur,
                                            const std::vector<cSkill_Passive>& next) {
    const cAbility_Display* display = mining_screen::FindDisplay(e);
    if (!display) {
        engine::Debug::LogWarning(engine::Format("Ability_Display has no row for {0}", engine::EnumName(e)));
        SetActive(false);
        return;
    }
    SetActive(true);
    if (arrowObj) arrowObj->SetActive(true);
    if (etName) etName->SetText(NuvLocalization::Format("ui_name", display->AbilityName));
    // Both labels start at a formatted 0, so an effect that a level lacks reads as zero instead of
    // keeping an earlier text.
    const std::string zero = NuvLocalization::Format("ui_lobby", display->AbilityValueMark, 0);
    if (curValue) curValue->SetText(zero);
    if (nextValue) nextValue->SetText(zero);
    for (const cSkill_Passive& p : cur)
        if (p.EffectType == e) {
            if (curValue) curValue->SetText(mining_screen::AbilityValueText(*display, p.Value));
            break;
        }
    // This tests the whole level, not effect e: a next level that has rows but none for e keeps
    // the arrow and the zero.
    if (next.empty()) {
        if (arrowObj) arrowObj->SetActive(false);
        if (nextValue) nextValue->SetText(NuvLocalization::Format("ui_lobby", 9));
        return;
    }
    for (const cSkill_Passive& p : next)
        if (p.EffectType == e) {
            if (nextValue) nextValue->SetText(mining_screen::AbilityValueText(*display, p.Value));
            break;
        }
}
