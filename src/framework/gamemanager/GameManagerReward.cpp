// The game manager's rewards, costs and currencies: crediting rows by item use type, the gold boost,
// the cost checks with their shortage flows, the mining base's resources, the gold-ability and
// equipment level-ups, and the save scope that keeps a payment and its gain in one save.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "engine/values/Enum.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/UpdateRewardData.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupShowReward.h"
#include "lobby/LobbyUIState.h"
#include "lobby/stamina/PopupStaminaShop.h"
#include "mining/dollar/PopupDollarPurchase.h"

using namespace DLL_Datatables;

namespace {

// Held as 64-bit values so that std::clamp in CreditAmount, which needs one common type, can
// compare them with 64-bit amounts.
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();

// Toward zero into 32 bits; a value past the range stops at its end (never wraps to the other sign)
// and a value that is not a number counts 0.
int32_t CutToInt32(float v) {
    if (std::isnan(v)) return 0;
    // The range is tested in double because the largest 32-bit value is exact there but not in
    // float. The test must come before the cast, as casting an out-of-range value is undefined. So
    // -2.7 gives -2, and 3000000000 gives 2147483647.
    const double t = std::trunc(static_cast<double>(v));
    if (t >= static_cast<double>(kInt32Max)) return static_cast<int32_t>(kInt32Max);
    if (t <= static_cast<double>(kInt32Min)) return static_cast<int32_t>(kInt32Min);
    return static_cast<int32_t>(t);
}

// Toward zero into 64 bits, with the same rules.
int64_t CutToInt64(float v) {
    if (std::isnan(v)) return 0;
    const double t = std::trunc(static_cast<double>(v));
    // 2^63 is exact in a double; anything at or past it stops at the end.
    if (t >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (t <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(t);
}

// Adding can only overflow when both numbers have the same sign, so the sign of b alone tells
// which end was passed.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// Null means either that there is no table manager or that the item has no row. The row is not
// copied: Record keeps its address, so the tables must stay in place while an update list is in
// use.
const cItem_Attribute* ItemRow(eItemType iT) {
    const TableManager* tables = TableManager::Instance();
    return tables ? GetItemAttribute(tables->Item_DataTable, iT) : nullptr;
}

void LogNoItemRow(const char* where, eItemType iT) {
    engine::Debug::LogError(engine::Format("{0}: {1} has no Item_Attribute row; the row is skipped", where,
                                           engine::EnumName(iT)));
}

// Files the item row under its use type: one entry per use type, each item type once, both in order of
// first appearance.
void Record(std::vector<UpdateRewardData>& list, const cItem_Attribute& item) {
    // Gold, helmet, tin, gold gives two entries: finance with gold and tin, then equipment with
    // helmet.
    auto entry = std::find_if(list.begin(), list.end(),
                              [&](const UpdateRewardData& d) { return d.iUT == item.ItemUseType; });
    if (entry == list.end()) {
        UpdateRewardData made;
        made.iUT = item.ItemUseType;
        list.push_back(std::move(made));
        // push_back may move the elements and invalidate the iterator, so it is taken again from
        // the end.
        entry = list.end() - 1;
    }
    const bool listed = std::any_of(entry->updateReward.begin(), entry->updateReward.end(),
                                    [&](const cItem_Attribute* r) { return r->ItemType == item.ItemType; });
    if (!listed) entry->updateReward.push_back(&item);
}

void ShowNotice(int32_t key) {
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", key));
}

}  // namespace

// ---- Save scope ---------------------------------------------------------------------------------------

GameManager::SaveScope::SaveScope() : owner_(GameManager::Instance()) {
    // The manager must exist when a scope is opened. Its handle is kept so that the destructor can
    // tell if the manager has gone in the meantime.
    ++owner_->saveScopeDepth_;
}

GameManager::SaveScope::~SaveScope() {
    GameManager* gm = owner_.Get();
    if (!gm || gm->saveScopeDepth_ <= 0) return;
    // Only the outermost scope saves, and only if a save was held back. With two scopes open,
    // closing the inner one lowers the depth from 2 to 1 and returns; closing the outer one
    // reaches 0 and goes on.
    if (--gm->saveScopeDepth_ > 0 || !gm->saveHeld_) return;
    // The flag is cleared and the depth is already 0 before saving, so this save runs with no
    // scope open and nothing left over for the next one.
    gm->saveHeld_ = false;
    gm->SaveEnterLobby();
}

// ---- Crediting ----------------------------------------------------------------------------------------

namespace {

// Amounts arrive whole; the 64-bit path keeps a doubled 32-bit amount exact.
void CreditAmount(GameManager& gm, eItemUseType iUT, eItemType iT, int64_t amount) {
    // Finance skips AddRewardData because that takes a float, which holds whole numbers exactly
    // only up to 16777216; a larger gold amount could be rounded on the way.
    if (iUT == eItemUseType::IUT_Finance) {
        gm.AddFinanceData(GameManager::ConvertItemToFinance(iT), amount);
    } else {
        // The largest 32-bit amount rounds up to 2147483648 as a float, and CutToInt32 brings it
        // back to 2147483647 on the other side. The final argument lets rewards go past the limit
        // where a section has one.
        gm.AddRewardData(iUT, iT, static_cast<float>(std::clamp(amount, kInt32Min, kInt32Max)), true);
    }
}

// One body serves both row types. All rows are credited first, then option data is refreshed,
// listeners are told and the save is requested, so no listener sees a half-credited batch.
template <typename Row>
void SyncReward(GameManager& gm, bool isShowPopup, RewardTakePlace takePlace, const std::vector<Row>& rows) {
    // Read once before anything is credited, so that all rows and the popup use the same answer
    // even if listeners change the state.
    const bool boost = gm.IsApplyGoldBoost(takePlace);
    std::vector<UpdateRewardData> list;
    {
        GameManager::SaveScope scope;
        for (const Row& row : rows) {
            // A negative row is a payment and must not be doubled: with the boost, 500 gold
            // becomes 1000 while -500 stays -500.
            int64_t amount = CutToInt32(row.ItemValue);
            // Doubled in 64 bits: the largest 32-bit amount doubles without wrapping.
            if (boost && row.ItemType == eItemType::IT_Gold && amount > 0) amount *= 2;
            const cItem_Attribute* item = ItemRow(row.ItemType);
            if (!item) {
                LogNoItemRow("OnSyncReward", row.ItemType);
                continue;
            }
            CreditAmount(gm, item->ItemUseType, row.ItemType, amount);
            Record(list, *item);
        }
        gm.OnUpdateOptionData(list);
        // One notification goes out per use type and not per row, with the item rows collected in
        // the entry.
        for (const UpdateRewardData& entry : list) gm.Notify_OnUpdateReward(entry);
        gm.Notify_OnSyncNewMark();
        gm.SaveEnterLobby();
    }
    if (!isShowPopup) return;
    // The popup shows what was given; a payment made in the same call is not a reward.
    std::vector<Row> shown;
    for (const Row& row : rows)
        if (row.ItemValue >= 0.0f) shown.push_back(row);
    if (shown.empty()) return;
    auto* popup = PopupManager::Instance()->MakePopup<PopupShowReward>(ePopupType::ShowReward, false, true,
                                                                       ::PopupState::None);
    // The rows still carry their undoubled values, so the boost flag has to go with them.
    if (popup) popup->InitReward(boost, shown);
}

}  // namespace

void GameManager::OnSyncReward(bool isShowPopup, RewardTakePlace takePlace,
                               const std::vector<cRandomReward>& rows) {
    SyncReward(*this, isShowPopup, takePlace, rows);
}

void GameManager::OnSyncReward(bool isShowPopup, RewardTakePlace takePlace,
                               const std::vector<cRandomFixReward>& rows) {
    SyncReward(*this, isShowPopup, takePlace, rows);
}

// Changes the loaded save data only; it neither saves nor notifies, which is left to the caller.
// Without save data the call does nothing.
void GameManager::AddRewardData(eItemUseType iUT, eItemType iT, float val, bool ignoreMax) {
    if (!enterLobby) return;
    EnterLobbyData& doc = *enterLobby;
    switch (iUT) {
        case eItemUseType::IUT_Finance:
            // Cut to 64 bits, because a finance amount may exceed the 32-bit range that the other
            // sections use.
            AddFinanceData(ConvertItemToFinance(iT), CutToInt64(val));
            break;
        case eItemUseType::IUT_Equipment:
            if (doc.equipItems) doc.equipItems->AddHaveItem(iT, CutToInt32(val));
            break;
        case eItemUseType::IUT_Timebox:
            // The section is created on first use. The test matters, since emplace on a filled
            // optional would replace what it holds.
            if (!doc.boxInfo) doc.boxInfo.emplace();
            doc.boxInfo->AddBox(iT);
            break;
        case eItemUseType::IUT_Stamina:
            if (!doc.staminaInfo) doc.staminaInfo.emplace();
            doc.staminaInfo->AddValue(CutToInt32(val), ignoreMax);
            break;
        case eItemUseType::IUT_SecondFinance:
            if (!doc.secondFinance) doc.secondFinance.emplace();
            doc.secondFinance->AddValue(iT, CutToInt32(val), ignoreMax);
            break;
        case eItemUseType::IUT_Robot:
            if (doc.buildInfo) doc.buildInfo->AddRobot(iT, CutToInt32(val));
            break;
        default:
            break;
    }
}

// A negative amount is a payment. The balance is not stopped at zero here, so the cost has to be
// checked beforehand; 300 held minus 500 would leave -200. FT_None, the result for an item that is
// no currency, is ignored.
void GameManager::AddFinanceData(eFinanceType fT, int64_t amount) {
    if (fT == eFinanceType::FT_None || !enterLobby) return;
    int64_t& held = enterLobby->financeAsset[fT];
    held = SaturatingAdd(held, amount);
}

eFinanceType GameManager::ConvertItemToFinance(eItemType iT) {
    switch (iT) {
        case eItemType::IT_Gold:
            return eFinanceType::FT_Gold;
        case eItemType::IT_Dia:
            return eFinanceType::FT_Dia;
        case eItemType::IT_Dollar:
            return eFinanceType::FT_Dollar;
        case eItemType::IT_Tin:
            return eFinanceType::FT_Tin;
        case eItemType::IT_Tungsten:
            return eFinanceType::FT_Tungsten;
        case eItemType::IT_Helium3:
            return eFinanceType::FT_Helium3;
        default:
            return eFinanceType::FT_None;
    }
}

eItemType GameManager::ConvertFinanceToItem(eFinanceType fT) {
    return DLL_Datatables::FinanceItemType(fT);
}

CollectType GameManager::GetItemTypeToCollectType(eItemType iT) {
    switch (iT) {
        case eItemType::IT_Tin:
            return CollectType::Tin;
        case eItemType::IT_Tungsten:
            return CollectType::Tungsten;
        case eItemType::IT_Helium3:
            return CollectType::Helium_3;
        default:
            return CollectType::None;
    }
}

// The reverse of GetItemTypeToCollectType; a new mined resource needs a case in both, or the round
// trip ends in None.
eItemType GameManager::GetCollectTypeToItemType(CollectType cT) {
    switch (cT) {
        case CollectType::Tin:
            return eItemType::IT_Tin;
        case CollectType::Tungsten:
            return eItemType::IT_Tungsten;
        case CollectType::Helium_3:
            return eItemType::IT_Helium3;
        default:
            return eItemType::IT_None;
    }
}

// ---- Costs --------------------------------------------------------------------------------------------

int64_t GameManager::GetHaveCount(eItemType type) const {
    // Reading creates nothing: a section that does not exist yet counts as 0, as does an unlisted
    // type. A currency added to the finance group below also needs its case in
    // ConvertItemToFinance.
    if (!enterLobby) return 0;
    const EnterLobbyData& doc = *enterLobby;
    switch (type) {
        case eItemType::IT_Gold:
        case eItemType::IT_Dia:
        case eItemType::IT_Dollar:
        case eItemType::IT_Tin:
        case eItemType::IT_Tungsten:
        case eItemType::IT_Helium3:
            return doc.financeAsset.GetValueOr(ConvertItemToFinance(type), 0);
        case eItemType::IT_Stamina:
            return doc.staminaInfo ? doc.staminaInfo->value : 0;
        case eItemType::IT_DiaKey:
        case eItemType::IT_GoldKey:
        case eItemType::IT_Acc5m:
        case eItemType::IT_ResearchCapsule:
            return doc.secondFinance ? doc.secondFinance->GetCurrentCount(type) : 0;
        default:
            return 0;
    }
}

bool GameManager::CheckEnoughCost(eItemType type, int32_t v1, bool isNeedPopup) {
    // Types without a countable balance are refused before the comparison. GetHaveCount gives 0
    // for them, so a price of 0 would otherwise pass as affordable.
    switch (type) {
        case eItemType::IT_Gold:
        case eItemType::IT_Dia:
        case eItemType::IT_Stamina:
        case eItemType::IT_DiaKey:
        case eItemType::IT_GoldKey:
        case eItemType::IT_Dollar:
        case eItemType::IT_Tin:
        case eItemType::IT_Tungsten:
        case eItemType::IT_Helium3:
        case eItemType::IT_Acc5m:
        case eItemType::IT_ResearchCapsule:
            break;
        default:
            return false;
    }
    const int64_t held = GetHaveCount(type);
    // Holding exactly the price is enough. Nothing is deducted here; the caller pays separately.
    if (held >= v1) return true;
    if (!isNeedPopup) return false;
    switch (type) {
        case eItemType::IT_Gold:
            ShowNotice(41);
            break;
        case eItemType::IT_Dia:
            // The handler captures nothing and fetches both managers when the button is pressed,
            // so it holds no pointer that could have gone stale by then.
            PopupCommon::Show(
                PopupCommon::Type::TwoBtn, NuvLocalization::Format("UI_Lobby", 175),
                NuvLocalization::Format("UI_Lobby", 176),
                [] {
                    PopupManager::Instance()->RemoveAllPopupWithOutSavePopup({ePopupType::Lobby});
                    // Tab 3 is the shop's diamond section.
                    GameManager::Instance()->Notify_OnLobbyMoveTo(LobbyUIState::Shop, 3);
                },
                nullptr);
            break;
        case eItemType::IT_Stamina:
            PopupStaminaShop::Open();
            break;
        case eItemType::IT_DiaKey:
            ShowNotice(305);
            break;
        case eItemType::IT_GoldKey:
            ShowNotice(306);
            break;
        case eItemType::IT_Dollar:
            // The popup is given the shortfall and not the price: with 500 needed and 120 held it
            // gets 380.
            if (auto* popup = PopupManager::Instance()->MakePopup<PopupDollarPurchase>(
                    ePopupType::DollarPurchase, false, true, ::PopupState::None))
                popup->InitPurchase(v1 - held);
            break;
        case eItemType::IT_Tin:
            ShowNotice(484);
            break;
        case eItemType::IT_Tungsten:
            ShowNotice(485);
            break;
        case eItemType::IT_Helium3:
            ShowNotice(486);
            break;
        case eItemType::IT_Acc5m:
            ShowNotice(499);
            break;
        case eItemType::IT_ResearchCapsule:
            ShowNotice(511);
            break;
        default:
            break;
    }
    // The answer stays false even if a purchase popup was opened, so the caller has to check again
    // after the player has topped up.
    return false;
}

// ---- Gold boost ---------------------------------------------------------------------------------------

bool GameManager::IsGoldBoost(const std::vector<eActiveFunctionType>& types) const {
    if (!enterLobby || !enterLobby->buyShopInfo) return false;
    return std::any_of(types.begin(), types.end(), [&](eActiveFunctionType t) {
        return enterLobby->buyShopInfo->IsBuy(ShopType::NormalCashPackage, t);
    });
}

// The order matters when both are owned. The full boost must win, because IsApplyGoldBoost accepts
// only that one outside time boxes; with the tests swapped, an owner of both would lose the
// doubling on missions.
eActiveFunctionType GameManager::GetGoldBoost() const {
    if (IsGoldBoost({eActiveFunctionType::AFT_Goldx2})) return eActiveFunctionType::AFT_Goldx2;
    if (IsGoldBoost({eActiveFunctionType::AFT_SpecialGoldx2})) return eActiveFunctionType::AFT_SpecialGoldx2;
    return eActiveFunctionType::AFT_None;
}

bool GameManager::IsApplyGoldBoost(RewardTakePlace tP) const {
    switch (tP) {
        case RewardTakePlace::Attendence:
        case RewardTakePlace::Mission:
        case RewardTakePlace::Pass:
        case RewardTakePlace::Sweep:
        case RewardTakePlace::FastOffReward:
        case RewardTakePlace::OffReward:
            return GetGoldBoost() == eActiveFunctionType::AFT_Goldx2;
        case RewardTakePlace::TimeBox: {
            const eActiveFunctionType held = GetGoldBoost();
            return held == eActiveFunctionType::AFT_Goldx2 || held == eActiveFunctionType::AFT_SpecialGoldx2;
        }
        default:
            return false;
    }
}

// Judges the place alone and not what the player owns, so it can be true where IsApplyGoldBoost is
// false.
bool GameManager::IsApplyGoldBoostPreChecker(RewardTakePlace tP) {
    switch (tP) {
        case RewardTakePlace::Attendence:
        case RewardTakePlace::Mission:
        case RewardTakePlace::TimeBox:
        case RewardTakePlace::Pass:
        case RewardTakePlace::Sweep:
        case RewardTakePlace::FastOffReward:
        case RewardTakePlace::OffReward:
            return true;
        default:
            // Depends on the numeric values of RewardTakePlace, so inserting or reordering entries
            // there changes the answer.
            return engine::EnumValue(tP) >= 18;
    }
}

// ---- Mining resources ---------------------------------------------------------------------------------

void GameManager::OnSyncSpaceResources(engine::Transform* parent, const std::vector<cRandomReward>& rows) {
    std::vector<const cItem_Attribute*> items;
    items.reserve(rows.size());
    // A missing row is stored as null and not left out, so that items[i] keeps belonging to
    // rows[i].
    for (const cRandomReward& row : rows) items.push_back(ItemRow(row.ItemType));
    OnSyncSpaceResources(parent, items, rows);
}

void GameManager::OnSyncSpaceResources(engine::Transform* parent,
                                       const std::vector<const cItem_Attribute*>& items,
                                       const std::vector<cRandomReward>& rows) {
    // Listeners run inside the loop and may destroy the parent; the handle lets the later ones
    // notice, which a raw pointer would not.
    const engine::Ref<engine::Transform> trans(parent);
    for (size_t i = 0; i < rows.size(); ++i) {
        const cRandomReward& row = rows[i];
        const cItem_Attribute* item = i < items.size() ? items[i] : nullptr;
        if (!item) {
            LogNoItemRow("OnSyncSpaceResources", row.ItemType);
            continue;
        }
        // Credited without the gold boost, and reported row by row, so two rows of one item give
        // two notifications.
        CreditAmount(*this, item->ItemUseType, row.ItemType, CutToInt32(row.ItemValue));
        Notify_OnUpdateSpaceResources(trans, *item, row);
    }
    // One save request covers the whole batch and comes after the last notification.
    SaveEnterLobby();
}

// ---- Level-ups ----------------------------------------------------------------------------------------

void GameManager::OnUpdateGoldAbilityLv(eAbilityType a, int32_t plusLv, int32_t needGold) {
    if (!enterLobby) return;
    // Widened before negating, since the lowest 32-bit value has no positive counterpart in 32
    // bits. The price is taken without a check, so CheckEnoughCost belongs before this call.
    AddFinanceData(eFinanceType::FT_Gold, -static_cast<int64_t>(needGold));
    if (!enterLobby->mainAbility) enterLobby->InitMainAbility();
    AbilityBaseInfo& abil = *enterLobby->mainAbility;
    // Has to be read before AddLv, because the level reached is worked out from it further down.
    const int32_t before = abil.statusData.GetCurrentLv(a);
    abil.AddLv(a, plusLv);
    goldAbilityPlusLv += plusLv;
    // Carries the use type but no item rows: it only tells listeners that a currency has changed.
    UpdateRewardData finance;
    finance.iUT = eItemUseType::IUT_Finance;
    Notify_OnUpdateReward(finance);
    Notify_OnUpdateStatus(a);
    // The waiting save is stopped and started again with the full delay, so quick level-ups in a
    // row push it back instead of each saving on its own.
    StopSaveEnterLobby();
    const int32_t reached = before + plusLv;
    // Only the level landed on counts. From 19, one level more reaches 20 and is logged as 020;
    // from 18, five more reach 23 and log nothing. The first test keeps level 0 out.
    if (reached > 0 && reached % 10 == 0)
        SetAnalyticsLogEvent(engine::Format("B_GoldAbility_{0}_Lv_{1}", engine::EnumName(a),
                                            engine::Format("{0:D3}", reached)));
    StartWaitSaveEnterLobby(kGoldAbilitySaveWait);
}

void GameManager::OnUpdateEquipmentLevelUp(const std::vector<EquipLevelUp>& records) {
    if (!enterLobby) return;
    std::vector<UpdateRewardData> list;
    // Stays open until the method returns, so saves requested by the listeners below fall into the
    // same scope as the one at the end.
    SaveScope scope;
    for (const EquipLevelUp& record : records) {
        const cItem_Attribute* item = ItemRow(record.itemType);
        if (!item) {
            LogNoItemRow("OnUpdateEquipmentLevelUp", record.itemType);
            continue;
        }
        // Records of other use types are left out without a log entry and do not reach the
        // notifications.
        if (item->ItemUseType != eItemUseType::IUT_Equipment) continue;
        if (!enterLobby->equipItems) enterLobby->equipItems.emplace();
        enterLobby->equipItems->SetLvUp(record);
        Record(list, *item);
    }
    // Refreshed before the listeners run, so that they read option data matching the new levels.
    OnUpdateOptionData(list);
    for (const UpdateRewardData& entry : list) Notify_OnUpdateReward(entry);
    Notify_OnSyncNewMark();
    SaveEnterLobby();
}

// Refreshes each affected use type once, however many items changed. Only equipment and costumes
// have option data, so a batch of currencies costs nothing here.
void GameManager::OnUpdateOptionData(const std::vector<UpdateRewardData>& list) {
    auto has = [&](eItemUseType t) {
        return std::any_of(list.begin(), list.end(), [&](const UpdateRewardData& d) { return d.iUT == t; });
    };
    if (has(eItemUseType::IUT_Equipment)) OnUpdatetOptionData({eItemUseType::IUT_Equipment});
    if (has(eItemUseType::IUT_Costume)) OnUpdatetOptionData({eItemUseType::IUT_Costume});
}

void GameManager::OnUpdatetOptionData(const std::vector<eItemUseType>& types) {
    if (!enterLobby) return;
    for (eItemUseType t : types) {
        if (t == eItemUseType::IUT_Equipment && enterLobby->equipItems) {
            // The sort follows the sync so that it works on the refreshed options. A section that
            // does not exist is passed over and not created.
            enterLobby->equipItems->SyncOptionData();
            enterLobby->equipItems->SetDefaultSort();
        } else if (t == eItemUseType::IUT_Costume && enterLobby->costume) {
            enterLobby->costume->SyncOptionData();
            enterLobby->costume->SetDefaultSort();
        }
    }
}
