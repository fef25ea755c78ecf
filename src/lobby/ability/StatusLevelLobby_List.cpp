/*
 * Fills one row from an ability attribute and the lobby's stat block, and keeps the level-up
 * button in step with the held gold. Set stores the attribute and runs SetGoldInfo, which reads
 * the level into lv, writes the labels and ends in CheckLvUpBtn. NeedGold works from att and lv,
 * so lv has to be fresh before the price or the button is worked out. The level-up effect runs
 * apart from this: it is made under effectPos and returned when the row is enabled or disabled.
 */
#include "lobby/ability/StatusLevelLobby_List.h"

#include "battle/AbilityBaseInfo.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Tower_DataTableQueries.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"

using DLL_Datatables::eAbilityType;

namespace {

constexpr const char* kSheet = "ui_lobby";
constexpr int kLevelKey = 12;
constexpr int kMaxKey = 42;
constexpr int kGoldKey = 8;

// Null while the manager, the lobby document or the main ability is absent; SetGoldInfo then
// leaves the row as it was.
const AbilityBaseInfo* MainAbility() {
    const GameManager* gm = GameManager::Existing();
    if (!gm || !gm->enterLobby || !gm->enterLobby->mainAbility) return nullptr;
    return &*gm->enterLobby->mainAbility;
}

template <typename C>
void Show(const engine::Ref<C>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

eAbilityType StatusLevelLobby_List::Ability() const {
    return att ? att->AbilityType : eAbilityType::AT_None;
}

bool StatusLevelLobby_List::IsEmptyData() const {
    return Ability() == eAbilityType::AT_None;
}

// Keeps the address of at, not a copy, so the attribute must outlive its use by this row.
void StatusLevelLobby_List::Set(const DLL_Datatables::cAbility_Attribute& at) {
    att = &at;
    if (financeImg) financeImg->spriteName = "gold_icon";
    SetGoldInfo();
}

// The price stands on the current level's row, not the next one's: at lv 4 the level 4 row's
// NeedGold buys level 5, while SetGoldInfo takes the next value from the level 5 row.
int32_t StatusLevelLobby_List::NeedGold() const {
    const TableManager* tables = TableManager::Instance();
    if (!tables || !att) return -1;
    const auto* row = DLL_Datatables::GetAbilityData(tables->Tower_DataTable, att->AbilityType, lv);
    return row ? row->NeedGold : -1;
}

void StatusLevelLobby_List::SetGoldInfo() {
    const AbilityBaseInfo* ability = MainAbility();
    const TableManager* tables = TableManager::Instance();
    if (!att || !ability || !tables) return;
    const eAbilityType a = att->AbilityType;
    if (maxObj) maxObj->SetActive(false);
    if (sName) sName->SetText(NuvLocalization::Format("UI_Name", att->NameKey));
    if (img) img->spriteName = att->IconName;
    const StatusBase& status = ability->statusData;
    if (curValue)
        curValue->SetText(NuvLocalization::Format(kSheet, att->DisplayString,
                                                  GameUtils::ChangeToDisplayValue(a, status.GetValue(a))));
    lv = status.GetCurrentLv(a);
    if (curLv) curLv->SetText(NuvLocalization::Format(kSheet, kLevelKey, lv));
    // Both branches set trigger, arrow and nextValue outright, so a row bound to another ability
    // keeps nothing of its former state.
    if (ability->IsGoldMaxLv(a)) {
        Show(trigger, false);
        if (arrow) arrow->SetActive(false);
        if (maxObj) maxObj->SetActive(true);
        if (needCostValue) needCostValue->SetText(NuvLocalization::Format(kSheet, kMaxKey));
        Show(nextValue, false);
    } else {
        Show(trigger, true);
        if (arrow) arrow->SetActive(true);
        Show(nextValue, true);
        if (nextValue) {
            const auto* next = DLL_Datatables::GetAbilityData(tables->Tower_DataTable, a, lv + 1);
            nextValue->SetText(NuvLocalization::Format(
                kSheet, att->DisplayString, GameUtils::ChangeToDisplayValue(a, next ? next->Value : 0.0f)));
        }
        if (needCostValue) needCostValue->SetText(NuvLocalization::Format(kSheet, kGoldKey, NeedGold()));
    }
    CheckLvUpBtn();
}

void StatusLevelLobby_List::CheckLvUpBtn() {
    const GameManager* gm = GameManager::Existing();
    const int32_t need = NeedGold();
    // The test for need >= 0 matters because NeedGold answers -1 without a price, and even 0 gold
    // would pass as enough against -1. Holding exactly the price is enough.
    const bool enough = gm && need >= 0 && gm->GetHaveCount(DLL_Datatables::eItemType::IT_Gold) >= need;
    if (triggerBG) triggerBG->spriteName = enough ? "popup_button_04" : "popup_button_00";
    if (triggerLB) {
        triggerLB->color = GameUtils::GetColor(enough ? "4F2411" : "1A1A1A");
        triggerLB->effectColor = GameUtils::GetColor(enough ? "FBFAA3" : "E3E3E3");
    }
    isLvUpPossible = enough;
}

void StatusLevelLobby_List::MakeStatusUpEffect() {
    if (!effectPos) return;
    ObjectPoolReturn* made =
        GameManager::Instance()->MakeObject(kStatusUpEffect, effectPos.Get(), engine::Space::Self,
                                            kStatusUpEffectTime, nullptr, true, LoadType::UIPrefab);
    // Holds just the latest effect; EffectReturn walks the children of effectPos instead, so
    // earlier ones go back too.
    statusUpEffect = engine::Ref<ObjectPoolReturn>(made);
}

void StatusLevelLobby_List::EffectReturn() {
    statusUpEffect = engine::Ref<ObjectPoolReturn>();
    engine::Transform* pos = effectPos.Get();
    if (!pos) return;
    // Runs from the last child down, as a returned effect may leave pos and shift the indexes
    // after it.
    for (int i = pos->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = pos->GetChild(i);
        if (ObjectPoolReturn* pooled = child->GetComponent<ObjectPoolReturn>()) pooled->ForcedReturnPool();
    }
}
