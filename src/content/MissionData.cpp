/*
 * Routes each progress event to two places: the daily mission of that action, which keeps its own
 * count, and the lifetime records, against which achievements are judged. InitMission first brings
 * both lists in line with the mission table; AddMissionCount then advances them and, if asked,
 * announces rewards that can be taken. The take checks only read, so they can be called at any
 * time, but they find nothing until the lists are filled.
 */
#include "content/MissionData.h"

#include <algorithm>
#include <string>

#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Mission_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"

using DLL_Datatables::eUserActionType;

namespace {

// Answers 0 while no game manager or save document exists, so the quest rows are then chosen as
// for stage 0.
int32_t LastClearChapter() {
    const GameManager* manager = GameManager::Existing();
    return manager && manager->enterLobby ? manager->enterLobby->LastClearChapter() : 0;
}

}  // namespace

// The old dailies go before the tables are looked up, so without tables the list ends up empty.
void MissionData::ResetDaily() {
    daily.clear();
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    for (const auto* row : DLL_Datatables::GetDailyQuestList(tables->Mission_DataTable, LastClearChapter()))
        daily.emplace_back(*row);
}

void MissionData::InitMission() {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    if (daily.empty()) {
        ResetDaily();
    } else {
        const auto& rows = DLL_Datatables::GetDailyQuestList(tables->Mission_DataTable, LastClearChapter());
        // The first daily's step stands for the whole list: if it differs from the first row's
        // MainChapter, the rows are merged by action. A daily already in the list is synced in
        // place, a new action is appended, and a daily without a row stays.
        if (!rows.empty() && rows.front()->MainChapter != daily.front().step) {
            for (const auto* row : rows) {
                auto it = std::find_if(daily.begin(), daily.end(),
                                       [&](const DailyMission& d) { return d.uAT == row->UserActionType; });
                if (it != daily.end())
                    it->SyncStepMission(*row);
                else
                    daily.emplace_back(*row);
            }
        }
    }
    const auto& groups = tables->Mission_DataTable.AchievementGroup;
    // A fresh record starts each achievement chain at its first row. Later runs add only chains
    // not yet present, so progress along existing chains is kept.
    if (achieve.empty()) {
        for (const auto& [uAT, rows] : groups)
            if (!rows.empty()) achieve.emplace_back(*rows.front());
        return;
    }
    for (const auto& [uAT, rows] : groups) {
        if (rows.empty()) continue;
        if (std::none_of(achieve.begin(), achieve.end(), [&](const Achievement& a) { return a.uAT == uAT; }))
            achieve.emplace_back(*rows.front());
    }
    // Walking backwards keeps the remaining indices valid while entries are erased.
    for (size_t i = achieve.size(); i-- > 0;)
        if (!groups.ContainsKey(achieve[i].uAT))
            achieve.erase(achieve.begin() + static_cast<std::ptrdiff_t>(i));
}

void MissionData::AddMissionCount(eUserActionType uAT, int32_t v1, int32_t v2, bool needNoti) {
    engine::Debug::LogWarning("AddMissionCount " + engine::EnumName(uAT) + " v1 = " + std::to_string(v1) +
                              " v2 = " + std::to_string(v2));
    auto found =
        std::find_if(daily.begin(), daily.end(), [&](const DailyMission& d) { return d.uAT == uAT; });
    if (found != daily.end()) {
        int32_t increment = v1;
        // Here v1 names the ad, so the amount is v2. Two stamina ads add 2 to the energy purchase
        // daily as well as to the ad daily. The records need no such second entry, because
        // GetCount adds those ad views when it is asked.
        if (uAT == eUserActionType::UAT_ViewAdsCount) {
            auto bump = [&](eUserActionType other) {
                auto it = std::find_if(daily.begin(), daily.end(),
                                       [&](const DailyMission& d) { return d.uAT == other; });
                if (it != daily.end()) it->curCnt += v2;
            };
            if (v1 == static_cast<int32_t>(DLL_Datatables::eAdsType::ADT_StaminaShop))
                bump(eUserActionType::UAT_EnergyPurchase);
            if (v1 == static_cast<int32_t>(DLL_Datatables::eAdsType::ADT_InstantChargeReward))
                bump(eUserActionType::UAT_FastExploration);
            increment = v2;
        }
        found->curCnt = std::min(found->curCnt + increment, found->maxCnt);
    }
    // Must come before the take checks below, since achievements are compared with these records.
    // It also runs when no daily matches the action.
    records.Add(uAT, v1, v2);

    GameManager* manager = GameManager::Existing();
    // Only the announcements are skipped here; the counts above are already stored.
    if (!needNoti || !manager || manager->isIngame) return;
    bool any = false;
    if (IsTakePossible_Daily() == MissionState::Possible) {
        manager->Notify_OnUpdateDailyMission();
        any = true;
    }
    if (IsTakePossible_Achieve() == MissionState::Possible) {
        manager->Notify_OnUpdateAchievement();
        any = true;
    }
    // Sent once even when both a daily and an achievement can be taken.
    if (any) manager->Notify_OnSyncNewMark();
}

MissionState MissionData::IsTakePossible_Daily() const {
    const bool possible = std::any_of(
        daily.begin(), daily.end(), [](const DailyMission& d) { return d.curCnt >= d.maxCnt && !d.isTake; });
    return possible ? MissionState::Possible : MissionState::Impossible;
}

// Progress comes from GetCount, so achievements on building levels or cleared dungeon stages can
// become possible without any event having been counted.
MissionState MissionData::IsTakePossible_Achieve() const {
    const bool possible = std::any_of(achieve.begin(), achieve.end(), [&](const Achievement& a) {
        return records.GetCount(a.uAT) >= a.maxCnt && !a.isTake;
    });
    return possible ? MissionState::Possible : MissionState::Impossible;
}

MissionState MissionData::IsTakePossible() const {
    return IsTakePossible_Daily() == MissionState::Possible ||
                   IsTakePossible_Achieve() == MissionState::Possible
               ? MissionState::Possible
               : MissionState::Impossible;
}
