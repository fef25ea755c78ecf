/*
 * Keeps item amounts that refill by day or by timer. No clock ticks here: for timer items
 * saveDateTime holds the start of the running cycle, and each call of OnUpdateFinanceChargeTime
 * credits the whole periods passed since. The minimum date means that no cycle is running, as when
 * the item is full. SecondFinance finds the record by item type and hands the work to it; Init
 * must come first, because it supplies the maximum, kind and period.
 */
#include "content/SecondFinance.h"

#include <algorithm>

#include "data/save/SaveDates.h"
#include "data/tables/TableManager.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/UpdateRewardData.h"

using DLL_Datatables::eFinanceResetType;

void SecondFinanceInfo::Init(const DLL_Datatables::cSecondFinance_Attribute& row) {
    // The table's rule replaces the stored one on every call, while the amount is kept.
    fTtype = row.ItemType;
    maxValue = row.MaxAmount;
    resetType = row.FinanceResetType;
    chargeTimeSec = row.ChargeTimeSec;
    // Below zero marks a record never initialised, as AddValue cannot take an amount under 0.
    if (value < 0) {
        if (resetType == eFinanceResetType::FRT_Daily || resetType == eFinanceResetType::FRT_Timer) {
            value = maxValue;
            OnUpdateFinanceChargeTime();
        } else {
            value = 0;
            if (const TableManager* tables = TableManager::Instance()) {
                const auto& items = tables->Init_DataTable.Init_Item;
                auto it = std::find_if(items.begin(), items.end(),
                                       [&](const auto& r) { return r.ItemType == fTtype; });
                if (it != items.end()) value = static_cast<int64_t>(it->Value);
            }
        }
    }
    if (resetType == eFinanceResetType::FRT_Timer) {
        // An item that was full has no start time. If the table's maximum rises from 5 to 8, the
        // cycle starts now instead of counting from the minimum date.
        if (IsMinDate(saveDateTime) && value < maxValue) saveDateTime = engine::DeviceClock::Now();
        if (value >= maxValue) return;
        OnUpdateFinanceChargeTime();
    }
}

void SecondFinanceInfo::AddValue(int32_t val, bool ignoreMax) {
    if (val < 0) {
        // Leaving the full state starts the cycle, so this is tested before the amount drops.
        // Spending while already below the maximum keeps the running cycle and its elapsed time.
        if (resetType == eFinanceResetType::FRT_Timer && value >= maxValue)
            saveDateTime = engine::DeviceClock::Now();
        value = std::max<int64_t>(value + val, 0);
        return;
    }
    if (val == 0) return;
    // With a maximum of 5 and an amount of 4, adding 3 gives 7 when the maximum is ignored and 5
    // otherwise. An amount already above the maximum is not cut.
    if (ignoreMax)
        value += val;
    else if (value < maxValue)
        value = std::min<int64_t>(value + val, maxValue);
    if (value >= maxValue)
        saveDateTime = engine::DateTime::MinValue();
    else if (!ignoreMax)
        saveDateTime = saveDateTime.AddSeconds(static_cast<double>(val) * chargeTimeSec);
}

double SecondFinanceInfo::OnUpdateFinanceChargeTime() {
    if (resetType != eFinanceResetType::FRT_Timer || value >= maxValue || IsMinDate(saveDateTime) ||
        chargeTimeSec <= 0)
        return 0.0;
    double elapsed = (engine::DeviceClock::Now() - saveDateTime).TotalSeconds();
    const auto periods = static_cast<int64_t>(elapsed / chargeTimeSec);
    // Announcing and saving happen only when something was credited, so frequent calls within one
    // period stay cheap.
    if (periods > 0) {
        // The reward crediting of a secondary item ends in AddValue without the maximum.
        AddValue(static_cast<int32_t>(std::min<int64_t>(periods, INT32_MAX)), false);
        GameManager* manager = GameManager::Instance();
        UpdateRewardData update;
        update.iUT = DLL_Datatables::eItemUseType::IUT_SecondFinance;
        manager->Notify_OnUpdateReward(update);
        manager->SaveEnterLobby();
        // The credit may have filled the item and cleared its start time; measuring from the
        // minimum date would give a huge result.
        if (value >= maxValue || IsMinDate(saveDateTime)) return 0.0;
        elapsed = (engine::DeviceClock::Now() - saveDateTime).TotalSeconds();
    }
    return elapsed;
}

void SecondFinanceInfo::Reset() {
    if (value < maxValue) value = maxValue;
    OnUpdateFinanceChargeTime();
}

void SecondFinance::Init() {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    for (const auto& row : tables->SecondFinance_DataTable.SecondFinance_Attribute) {
        // Records are matched by item type, so amounts survive a reordered table. A new record
        // enters Init at -1 and gets its starting amount there.
        auto it =
            std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.fTtype == row.ItemType; });
        if (it != list.end()) {
            it->Init(row);
        } else {
            SecondFinanceInfo info;
            info.fTtype = row.ItemType;
            info.Init(row);
            list.push_back(info);
        }
    }
}

int64_t SecondFinance::GetCurrentCount(DLL_Datatables::eItemType rT) const {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.fTtype == rT; });
    return it == list.end() ? 0 : it->value;
}

int64_t SecondFinance::GetMaxCount(DLL_Datatables::eItemType rT) const {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.fTtype == rT; });
    return it == list.end() ? 0 : it->maxValue;
}

// Does nothing when no record has the type.
void SecondFinance::AddValue(DLL_Datatables::eItemType rT, int32_t val, bool ignoreMax) {
    for (auto& info : list)
        if (info.fTtype == rT) info.AddValue(val, ignoreMax);
}

void SecondFinance::ResetDay() {
    // Timer items are left out, as they refill by elapsed time.
    for (auto& info : list)
        if (info.resetType == eFinanceResetType::FRT_Daily) info.Reset();
}

double SecondFinance::OnUpdateFinanceChargeTime(DLL_Datatables::eItemType rT) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.fTtype == rT; });
    return it == list.end() ? 0.0 : it->OnUpdateFinanceChargeTime();
}
