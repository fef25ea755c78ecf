/*
 * Shows one ability's coin upgrade in the battle HUD and passes clicks on it to PopupIngame. Set
 * stores the attribute row and ends in SetCoinInfo, which redraws the texts, icons and lock from
 * the tables and the running battle; CheckFinance redoes the lock alone, which is enough when just
 * the coin count has changed. Both get the price from NeedCoin, where -1 means that there is none
 * and keeps the row locked. The purchase itself is left to the HUD: its answer decides whether the
 * pooled level-up effect is played.
 */
#include "battle_ui/hud/StatusLevelList.h"

#include "battle/IngameData.h"
#include "battle_ui/hud/PopupIngame.h"
#include "data/localization/NuvLocalization.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Tower_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"

using DLL_Datatables::eAbilityCategoryType;
using DLL_Datatables::eAbilityType;

namespace {

constexpr const char* kSheet = "ui_lobby";
constexpr int kPlainNumberKey = 8;
constexpr int kMaxLevelKey = 42;

// Accepts an unset reference, so a layout may leave such widgets out. It switches the widget's
// whole object, children included.
template <typename W>
void ShowWidget(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

}  // namespace

// Looks the row up on first use and keeps the pointer, so rows that know just their abilityType
// work without Set. A failed search is not remembered and is repeated on the next call. The
// pointer leads into the table's own storage, which must stay in place while it is held.
const DLL_Datatables::cAbility_Attribute* StatusLevelList::Attribute() {
    if (att || abilityType == eAbilityType::AT_None) return att;
    if (const TableManager* tables = TableManager::Instance()) {
        for (const auto& row : tables->Tower_DataTable.Ability_Attribute) {
            if (row.AbilityType != abilityType) continue;
            att = &row;
            break;
        }
    }
    return att;
}

void StatusLevelList::OnEnable() {
    // A row shown again must not keep the effect of an earlier press running.
    if (ObjectPoolReturn* running = statusUpEffect.Get()) running->ForcedReturnPool();
    statusUpEffect = engine::Ref<ObjectPoolReturn>();
}

void StatusLevelList::Set(const DLL_Datatables::cAbility_Attribute& at) {
    // Keeps the address, not a copy, so the caller must pass a row that outlives this widget, such
    // as one from the tables.
    att = &at;
    abilityType = at.AbilityType;
    if (bg) {
        switch (at.AbilityCategoryType) {
            case eAbilityCategoryType::ACT_ATK:
                bg->spriteName = "damage_button";
                break;
            case eAbilityCategoryType::ACT_DEF:
                bg->spriteName = "defence_button";
                break;
            case eAbilityCategoryType::ACT_UTIL:
                bg->spriteName = "utility_button";
                break;
            default:
                // Any other category keeps the background sprite it already has.
                break;
        }
    }
    if (financeImg) financeImg->spriteName = "coin_01";
    SetCoinInfo();
}

int32_t StatusLevelList::NeedCoin() const {
    const TableManager* tables = TableManager::Instance();
    const IngameData* battle = IngameData::Existing();
    if (!tables || !battle) return -1;
    // The price follows the coin level kept in coinAbilityLv, not the status level that
    // SetCoinInfo shows.
    const int32_t coinLv = battle->coinAbilityLv.GetCoinAbilityLv(abilityType);
    const auto* row = DLL_Datatables::GetCoinLvData(tables->Tower_DataTable, abilityType, coinLv);
    return row ? row->NeedCoint : -1;
}

void StatusLevelList::SetCoinInfo() {
    const DLL_Datatables::cAbility_Attribute* a = Attribute();
    const TableManager* tables = TableManager::Instance();
    IngameData* battle = IngameData::Existing();
    // The level 0 row serves just as proof that the ability can be upgraded at all; its values are
    // not used.
    const auto* upgrade =
        tables && a ? DLL_Datatables::GetAbilityData(tables->Tower_DataTable, abilityType, 0) : nullptr;
    if (!a || !upgrade || !battle) {
        engine::Debug::LogWarning(engine::Format("StatusLevelList: no upgrade row for {0}, row hidden",
                                                 engine::EnumName(abilityType)));
        // Nothing in SetCoinInfo shows the row again: a later call that succeeds fills in the
        // texts but leaves the trigger as it is.
        SetActive(false);
        return;
    }
    if (sName) sName->SetText(NuvLocalization::Format("ui_name", a->NameKey));
    if (img) img->spriteName = a->IconName;
    const StatusBase& status = battle->inGameStatus;
    if (curValue)
        curValue->SetText(NuvLocalization::Format(
            kSheet, a->DisplayString,
            GameUtils::ChangeToDisplayValue(abilityType, status.GetValue(abilityType))));
    lv = status.GetCurrentLv(abilityType);
    // At the top level there is no next value or price, so those widgets are hidden, the price
    // text is replaced and the lock stays on. The early return skips the lookups below.
    if (status.IsMaxLv(abilityType)) {
        ShowWidget(needFinanceIcon, false);
        if (arrow) arrow->SetActive(false);
        ShowWidget(nextValue, false);
        if (needCoin) needCoin->SetText(NuvLocalization::Format(kSheet, kMaxLevelKey));
        if (lockObj) lockObj->SetActive(true);
        return;
    }
    ShowWidget(needFinanceIcon, true);
    if (arrow) arrow->SetActive(true);
    ShowWidget(nextValue, true);
    if (nextValue) {
        const auto* next = DLL_Datatables::GetAbilityData(tables->Tower_DataTable, abilityType, lv + 1);
        const float value = next ? next->Value : 0.0f;
        nextValue->SetText(NuvLocalization::Format(kSheet, a->DisplayString,
                                                   GameUtils::ChangeToDisplayValue(abilityType, value)));
    }
    const int32_t need = NeedCoin();
    if (needCoin) needCoin->SetText(NuvLocalization::Format(kSheet, kPlainNumberKey, need));
    // With a price of 30, 29 coins lock the row and 30 open it. The test for a negative price is
    // needed because any coin count would pass against -1.
    if (lockObj) lockObj->SetActive(need < 0 || battle->coin < need);
}

void StatusLevelList::CheckFinance() {
    const IngameData* battle = IngameData::Existing();
    if (!battle || !lockObj) return;
    if (battle->inGameStatus.IsMaxLv(abilityType)) {
        lockObj->SetActive(true);
        return;
    }
    const int32_t need = NeedCoin();
    lockObj->SetActive(need < 0 || battle->coin < need);
}

void StatusLevelList::MakeStatusUpEffect() {
    if (!trigger) return;
    GameManager* gm = GameManager::Instance();
    ObjectPoolReturn* made = gm->MakeObject(kStatusUpEffect, trigger->transform(), engine::Space::Self,
                                            kStatusUpEffectTime, nullptr, true, LoadType::UIPrefab);
    if (!made) return;
    // The effect may end after this row is gone, so the callback holds a checked reference instead
    // of using this directly.
    engine::Ref<StatusLevelList> self(this);
    made->SetPoolCallback(
        [self](ObjectPoolReturn*) {
            // Once returned, the object belongs to the pool again, so the row must not keep
            // pointing to it.
            if (self) self->statusUpEffect = engine::Ref<ObjectPoolReturn>();
        },
        this);
    statusUpEffect = engine::Ref<ObjectPoolReturn>(made);
}

void StatusLevelList::SetActive(bool active) {
    // Switches the trigger's object and not the row's own, so the component itself stays active
    // and can still be updated.
    if (trigger) trigger->gameObject()->SetActive(active);
}

bool StatusLevelList::IsEmptyData() const {
    return abilityType == eAbilityType::AT_None;
}

void StatusLevelList::OnClickTrigger() {
    PopupIngame* hud = GetComponentInParent<PopupIngame>();
    if (!hud) return;
    // The effect plays only if the HUD reports that the level-up went through.
    if (hud->OnClickLevelUp(abilityType)) MakeStatusUpEffect();
}
