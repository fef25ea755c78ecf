#include "mining/board/BuildingUpgradeExplainList.h"

#include "data/localization/NuvLocalization.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "mining/screen/MiningScreen.h"

using namespace DLL_Datatables;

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
    const std::string zero = NuvLocalization::Format("ui_lobby", display->AbilityValueMark, 0);
    if (curValue) curValue->SetText(zero);
    if (nextValue) nextValue->SetText(zero);
    for (const cSkill_Passive& p : cur)
        if (p.EffectType == e) {
            if (curValue) curValue->SetText(mining_screen::AbilityValueText(*display, p.Value));
            break;
        }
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
