// The idle reward's clock and rolls, and the ad type of each time-box slot.
#include <algorithm>
#include <cmath>

#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "data/save/SaveDates.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/WeightedPick.h"
#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"

using namespace DLL_Datatables;

namespace {

int32_t LastClearChapterOf(const EnterLobbyData& doc) {
    // Missing progress reads as chapter 0, the same as nothing cleared.
    if (!doc.ingameCacheData || !doc.ingameCacheData->chapter) return 0;
    return doc.ingameCacheData->chapter->lastClearChapter;
}

double SecondsSince(const engine::DateTime& since) {
    // Negative when the device clock has been set back behind the given date, so callers have to
    // cope with that.
    return (engine::DeviceClock::Now() - since).TotalSeconds();
}

std::vector<const cRandomReward*> GroupRows(const cReward_DataTable& table, int32_t idx) {
    // The pointers lead into the table's own rows and hold only as long as those rows stay in
    // place.
    std::vector<const cRandomReward*> rows;
    for (const cRandomReward& row : table.RandomReward)
        if (row.RandomRewardIDX == idx) rows.push_back(&row);
    return rows;
}

}  // namespace

bool GameManager::IsOpenOfflineReward() {
    const TableManager* tables = TableManager::Instance();
    if (!tables || !enterLobby) return false;
    const auto& rows = tables->ChargeReward_DataTable.ChargeReward_Chapter;
    if (rows.empty()) return false;
    // The first row alone decides, so the table has to start with its lowest chapter.
    return LastClearChapterOf(*enterLobby) >= rows.front().MaxClearChapeter;
}

void GameManager::Save_OffRewardCheckStartTime(bool isLobbyOpen) {
    if (!IsOpenOfflineReward()) return;
    // On opening the lobby a running clock is left alone and only a missing start is filled in.
    // Any other call restarts the clock from now, discarding the time gathered.
    if (isLobbyOpen && !IsMinDate(enterLobby->saveOffRewardDate)) return;
    enterLobby->saveOffRewardDate = engine::DeviceClock::Now();
    // Replaces the start just set by an earlier one, so a first visit finds some time already on
    // the clock.
    if (isLobbyOpen) Forced_Add_OffRewardTime();
    SaveEnterLobby();
}

void GameManager::Forced_Add_OffRewardTime() {
    if (!enterLobby) return;
    // Backdates the start: a setting of 600 makes the elapsed time read 600 at once. It does not
    // save, which is left to the caller.
    enterLobby->saveOffRewardDate =
        engine::DeviceClock::Now().AddSeconds(-static_cast<double>(GameConst::First_ChargeRewardTime_Sec));
}

const cChargeReward_Chapter* GameManager::GetCurOffChaterData() {
    const TableManager* tables = TableManager::Instance();
    if (!tables || !enterLobby) return nullptr;
    const int32_t cleared = LastClearChapterOf(*enterLobby);
    const cChargeReward_Chapter* found = nullptr;
    // There is no early exit, so the last fitting row wins. With thresholds 1, 5 and 10 and
    // chapter 7 cleared, that is row 5, provided the rows ascend.
    for (const cChargeReward_Chapter& row : tables->ChargeReward_DataTable.ChargeReward_Chapter)
        if (row.MaxClearChapeter <= cleared) found = &row;
    return found;
}

double GameManager::GetOffRewardElapsedTimeSec() {
    if (!enterLobby || IsMinDate(enterLobby->saveOffRewardDate)) return 0.0;
    const double since = SecondsSince(enterLobby->saveOffRewardDate);
    const cChargeReward_Chapter* row = GetCurOffChaterData();
    // Time beyond the row's limit earns nothing more. Without a row the time is returned uncapped.
    return row ? std::min(since, static_cast<double>(row->MaxChargeTimeSec)) : since;
}

double GameManager::GetOffRewardElapsedHours() {
    // Cut to whole seconds before dividing, so 5400.9 seconds give exactly 1.5 hours.
    return std::trunc(GetOffRewardElapsedTimeSec()) / 3600.0;
}

double GameManager::GetOffRewardMaxRemainTimeSec() {
    // Zero has several meanings here: no clock started, no row for the progress, or the limit
    // reached. With a limit of 3600 and 1000 elapsed the result is 2600.
    if (!enterLobby || IsMinDate(enterLobby->saveOffRewardDate)) return 0.0;
    const cChargeReward_Chapter* row = GetCurOffChaterData();
    if (!row) return 0.0;
    const double since = SecondsSince(enterLobby->saveOffRewardDate);
    if (since > row->MaxChargeTimeSec) return 0.0;
    return row->MaxChargeTimeSec - since;
}

std::vector<cRandomReward> GameManager::GetOffRewards() {
    if (!IsOpenOfflineReward()) return {};
    const double elapsed = GetOffRewardElapsedTimeSec();
    // The test against zero stands on its own so that a clock set back yields nothing even if the
    // minimum is configured as 0.
    if (elapsed <= 0.0 || elapsed < GameConst::Display_ChargeReward_MinTimeSec) return {};
    const cChargeReward_Chapter* row = GetCurOffChaterData();
    if (!row) return {};
    // The cycle length is the divisor below, so a bad row is reported and pays nothing.
    if (row->ChargeCycleSec <= 0) {
        engine::Debug::LogError(engine::Format("ChargeReward_Chapter {0}: ChargeCycleSec {1} is not above 0",
                                               row->MaxClearChapeter, row->ChargeCycleSec));
        return {};
    }
    // Only complete cycles count: 3599 seconds at 600 per cycle give 5. As the elapsed time is
    // capped, so is the number of rolls.
    return RollOffRewardCycles(static_cast<int64_t>(elapsed / row->ChargeCycleSec));
}

// Does not check the clock, so the caller answers for the cycle count. Every call rolls anew, so a
// result that is shown and then granted has to be kept.
std::vector<cRandomReward> GameManager::RollOffRewardCycles(int64_t cycles) {
    const TableManager* tables = TableManager::Instance();
    const cChargeReward_Chapter* row = GetCurOffChaterData();
    if (!tables || !row || cycles <= 0) return {};
    // The group rows are found once; each cycle then draws for them in sheet order, as a roll of the
    // group by index would.
    const auto first = GroupRows(tables->Reward_DataTable, row->RandomRewardIDX1);
    const auto second = GroupRows(tables->Reward_DataTable, row->RandomRewardIDX2);
    std::vector<cRandomReward> rolled;
    for (int64_t c = 0; c < cycles; ++c) {
        // Each row draws for itself, so a group of three can yield from none to three rewards per
        // cycle. Repeated hits stay separate entries.
        for (const cRandomReward* r : first)
            if (RandomChance() <= r->Chance) rolled.push_back(*r);
        for (const cRandomReward* r : second)
            if (RandomChance() <= r->Chance) rolled.push_back(*r);
    }
    return rolled;
}

eAdsType GameManager::GetAdsType(int32_t slot) {
    switch (slot) {
        case 0:
            return eAdsType::ADT_TimeBox_1;
        case 1:
            return eAdsType::ADT_TimeBox_2;
        case 2:
            return eAdsType::ADT_TimeBox_3;
        case 3:
            return eAdsType::ADT_TimeBox_4;
        // Slots count from 0 while the ad types count from 1; any other number gives no ad type.
        default:
            return eAdsType::ADT_None;
    }
}
