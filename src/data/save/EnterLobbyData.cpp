/*
 * Brings the player's save document into a usable state at lobby entry and answers questions about
 * it. Init creates the parts a stored document lacks, lets each part set itself up, applies the
 * version migrations and ends with the day check, which decides whether the lobby is unlocked and
 * saved. The parts are optional, so the queries and reward handlers test for them and fall back to
 * a neutral answer. Chapter queries work on clearChapterList, which the set-up sorts, and the
 * daily resets depend on lastConnectDay.
 */
#include "data/save/EnterLobbyData.h"
#include "data/tables/queries/Item_DataTableQueries.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "data/constants/GameConst.h"
#include "data/save/SaveDates.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/NumberParse.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupManager.h"
#include "framework/startup/ApplicationData.h"
#include "framework/startup/GameStarter.h"

using namespace DLL_Datatables;

namespace {

// On failure out keeps the value it had.
bool ParseInt(std::string_view text, int32_t& out) {
    const auto v = engine::ParseInt32(text);
    if (v) out = *v;
    return v.has_value();
}

// The pass is owned when the purchase record holds its goods as a space pass.
bool IsBuySpacePass(const EnterLobbyData& doc, eSpacePassType type) {
    const TableManager* tables = TableManager::Instance();
    if (!tables || !doc.buyShopInfo) return false;
    // The first row of the wanted pass type decides; later rows of that type are not looked at.
    for (const auto& row : tables->Shop_DataTable.Pass_Shop)
        if (row.SpacePassType == type) return doc.buyShopInfo->IsBuy(ShopType::SpacePass, row.GoodsIDX);
    return false;
}

GameManager* Manager() {
    return GameManager::Instance();
}

}  // namespace

// ---- Set-up ------------------------------------------------------------------------------------------

void EnterLobbyData::FirstInit() {
    // The abilities come first because the cache is built from them.
    InitMainAbility();
    ingameCacheData.emplace();
    ingameCacheData->FirstInit(*mainAbility);
    Init();
    isTakeWellcomePackage = false;
}

void EnterLobbyData::InitMainAbility() {
    if (!mainAbility) mainAbility.emplace();
    mainAbility->Init();
}

void EnterLobbyData::ClearCacheData() {
    if (!mainAbility) InitMainAbility();
    // A stored document may lack the cache; clearing it must not fail on that.
    if (!ingameCacheData) {
        ingameCacheData.emplace();
        ingameCacheData->FirstInit(*mainAbility);
    }
    // With nothing cleared the cache is given chapter 1, whereas LastClearChapter reports 0.
    const int32_t last = clearChapterList.empty() ? 1 : clearChapterList.back();
    ingameCacheData->ClearCashData(*mainAbility, last);
}

bool EnterLobbyData::IsTimeTurnedToPast() const {
    // The minimum date stands for "never connected", which no clock reading can be compared with.
    if (IsMinDate(lastConnectDay)) return false;
    return engine::DeviceClock::Now() < lastConnectDay;
}

// Parts are created only where absent, so stored progress survives while each part's own Init
// still runs. It can therefore run on both a new and a loaded document.
void EnterLobbyData::Init() {
    InitFinance();
    if (!adInfo) adInfo.emplace();
    adInfo->Init();
    if (!buyShopInfo) buyShopInfo.emplace();
    buyShopInfo->Init();
    InitTutorials();
    if (!boxInfo) boxInfo.emplace();
    boxInfo->InitSlot();
    if (!equipItems) equipItems.emplace();
    equipItems->Init();
    if (!drawLvInfo) drawLvInfo.emplace();
    drawLvInfo->Init();
    InitPreset();
    // Unlike its neighbours, this part is made anew on each run, so its option data is built from
    // a fresh object.
    costume.emplace();
    costume->MakeOptionData();
    InitClearChapter();
    if (!staminaInfo) staminaInfo.emplace();
    staminaInfo->Init();
    if (!fastCharge) fastCharge.emplace();
    InitTimerInfo();
    if (!secondFinance) secondFinance.emplace();
    secondFinance->Init();
    if (!dungeonInfo) dungeonInfo.emplace();
    dungeonInfo->Init();
    if (!passInfo) passInfo.emplace();
    passInfo->Init();

    // Must be read before the emplace below. A document without attendance gets its first login
    // counted here, and CheckDay then skips MissionResetDay, which would count the same login a
    // second time.
    const bool attendanceExisted = attendance.has_value();
    if (!attendance) attendance.emplace();
    attendance->Init();
    if (!mission) mission.emplace();
    mission->InitMission();
    if (!attendanceExisted) mission->AddMissionCount(eUserActionType::UAT_DailyLoginCount, 1, 0, false);

    if (!researchInfo) researchInfo.emplace();
    researchInfo->Init();
    if (!buildInfo) buildInfo.emplace();
    buildInfo->Init();
    // A pause stamp from an earlier run was already credited through quitTime just now.
    Manager()->DeleteDateTime("RobotPauseDate", true);

    // Runs after the parts above exist, because the migrations read purchases, draws and abilities
    // and credit the missions, and skip whatever part is absent.
    Migration_VerChange();

    // When the clock was set back, the lobby lock is left as it is.
    if (!CheckDay(attendanceExisted)) return;
    Manager()->isEnterLobbyLock = false;
    Manager()->SaveEnterLobby();
}

void EnterLobbyData::InitFinance() {
    const TableManager* tables = TableManager::Instance();
    for (const auto& e : engine::EnumEntries<eFinanceType>()) {
        // An existing entry is left alone even at 0, so a player who has spent everything is not
        // given the starting amount again.
        if (e.value == eFinanceType::FT_None || financeAsset.ContainsKey(e.value)) continue;
        int64_t amount = 0;
        if (tables) {
            const eItemType item = DLL_Datatables::FinanceItemType(e.value);
            const auto& rows = tables->Init_DataTable.Init_Item;
            auto it =
                std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.ItemType == item; });
            if (it != rows.end()) amount = static_cast<int64_t>(it->Value);
        }
        // A currency without a starting row still gets an entry, with 0.
        financeAsset.Add(e.value, amount);
    }
}

void EnterLobbyData::InitTutorials() {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    for (const auto& row : tables->Tutorial_DataTable.TutorialStepList) {
        // The test also sees entries added in this loop, so a type that fills several table rows
        // gets one entry.
        if (std::any_of(tutorials.begin(), tutorials.end(),
                        [&](const TutorialDesc& t) { return t.tutoType == row.TutorialType; }))
            continue;
        TutorialDesc desc;
        desc.tutoType = row.TutorialType;
        tutorials.push_back(desc);
    }
}

void EnterLobbyData::InitPreset() {
    // A negative count is raised to 0 first; cast directly, it would become a huge size.
    const auto count = static_cast<size_t>(std::max(0, GameConst::PresetSlotCount));
    // The count as a parameter: a slot count of 0 would otherwise make the loop's test a constant.
    auto fill = [&](size_t slots) {
        // Fills the lowest free slot numbers. With slots 1 and 3 stored and a count of 4, it skips
        // 1, adds 2, skips 3 and adds 4.
        for (int32_t slot = 1; presetList.size() < slots; ++slot) {
            if (std::any_of(presetList.begin(), presetList.end(),
                            [&](const PresetSlotInfo& p) { return p.slotIdx == slot; }))
                continue;
            PresetSlotInfo info;
            info.slotIdx = slot;
            presetList.push_back(info);
        }
    };
    if (presetList.size() < count) {
        fill(count);
    } else {
        for (auto& preset : presetList)
            if (preset.costume.itemType != eItemType::IT_None) preset.costume.lv = 1;
    }
    // A surplus is not trimmed: the whole list is dropped and rebuilt with empty presets numbered
    // from 1.
    if (presetList.size() > count) {
        presetList.clear();
        fill(count);
    }
}

void EnterLobbyData::InitClearChapter() {
    const int32_t forced = GameStarter::ForcedClearChapterIdx;
    // Forced progress applies only off the live server and only for a positive chapter number.
    if (ApplicationData::ServerID != GameStarter::ServerUriType::Live && forced > 0) {
        if (!mainAbility) InitMainAbility();
        if (!ingameCacheData) {
            ingameCacheData.emplace();
            ingameCacheData->FirstInit(*mainAbility);
        }
        if (!ingameCacheData->chapter) ingameCacheData->chapter.emplace();
        const TableManager* tables = TableManager::Instance();
        bool added = false;
        for (int32_t c = 1; c <= forced; ++c) {
            if (IsClearChapter(c)) continue;
            clearChapterList.push_back(c);
            added = true;
            // Progress only moves forward. With chapters 1 to 3 cleared and 5 forced, 4 and 5 are
            // added and recorded in turn; a gap filled below the last cleared chapter leaves the
            // cache's progress alone.
            if (c > ingameCacheData->chapter->lastClearChapter) {
                ingameCacheData->chapter->SetClearChapter(c);
                // The loop below keeps the wave of the chapter's last matching row; without tables
                // or rows it stays 0.
                int32_t lastWave = 0;
                if (tables)
                    for (const auto& wave : tables->MainStage_DataTable.Chapter_Wave)
                        if (wave.ChapterIDX == c) lastWave = wave.Wave;
                ingameCacheData->SetChapterInfo(c, lastWave);
            }
        }
        if (added) ClearCacheData();
    }
    // LastClearChapter and ClearCacheData take the back of the list as the latest chapter, so the
    // order matters to them.
    std::sort(clearChapterList.begin(), clearChapterList.end());
}

void EnterLobbyData::InitTimerInfo() {
    // Goes from the back so that an erase shifts only entries already visited.
    for (size_t i = timerInfo.size(); i-- > 0;)
        if (timerInfo[i].GetElapsedTime() <= 0)
            timerInfo.erase(timerInfo.begin() + static_cast<std::ptrdiff_t>(i));
}

bool EnterLobbyData::IsOtherDay() const {
    if (IsMinDate(lastConnectDay)) return false;
    // The calendar date in the device's current offset: a return a year later on the same day resets.
    const engine::DateTime now = engine::DeviceClock::Now();
    // Both dates must be in one offset to be compared. A last visit at 23:30 in UTC+0 is 08:30 the
    // next day in UTC+9, so a return at 09:00 there falls on the same day.
    const engine::DateTime last = lastConnectDay.ToOffset(now.OffsetMinutes());
    return now.Year() != last.Year() || now.Month() != last.Month() || now.Day() != last.Day();
}

// Returns false only when the clock is behind the last visit. A first visit is handled as a new
// day.
bool EnterLobbyData::CheckDay(bool attendanceExisted) {
    const engine::DateTime now = engine::DeviceClock::Now();
    if (IsMinDate(lastConnectDay)) {
        lastConnectDay = now;
        InvokAll_ResetDay();
        if (attendanceExisted) MissionResetDay();
        return true;
    }
    // Has to come before the day comparison, since an earlier date is also another date and would
    // earn a daily reset. lastConnectDay is not moved back, so the check keeps failing until the
    // clock has caught up.
    if (IsTimeTurnedToPast()) {
        // The quit box (the same as at pause and resume); the lobby stays locked and the set-up stops here.
        Manager()->ShowTimeTurnedToPastBox();
        Manager()->SaveEnterLobby();
        return false;
    }
    if (IsOtherDay()) {
        InvokAll_ResetDay();
        if (attendanceExisted) MissionResetDay();
    }
    // Stamped after IsOtherDay has compared against the old value.
    lastConnectDay = now;
    return true;
}

// ---- Migrations and day logic ------------------------------------------------------------------------

void EnterLobbyData::Migration_VerChange() {
    // The stored subVersion is read before Set is called below. "22" runs both steps, "25" only
    // Migration206 and "28" none; text that is not a number is logged and runs none. A document
    // without player data gets a new record and no migration.
    if (playerData) {
        int32_t v = 0;
        if (!ParseInt(playerData->subVersion, v)) {
            engine::Debug::LogWarning("Migration_VerChange: subVersion is not a number: " +
                                      playerData->subVersion);
        } else if (v < 23) {
            Migration200();
            Migration206();
        } else if (v < 28) {
            Migration206();
        }
    } else {
        playerData.emplace();
    }
    playerData->Set(Manager()->player ? Manager()->player->token : std::string());
    // Each game version is listed once, in the order first seen.
    if (std::find(migrationVersions.begin(), migrationVersions.end(), playerData->gameVersion) ==
        migrationVersions.end())
        migrationVersions.push_back(playerData->gameVersion);
}

// Credits the mission counters with what the document shows was already done: purchases, ability
// levels and equipment draws. Each total is added in one call, and a total of 0 is not reported.
void EnterLobbyData::Migration200() {
    const TableManager* tables = TableManager::Instance();
    if (!tables || !mission) return;
    if (buyShopInfo) {
        // The two ad removal goods count as one purchase between them. Owning both, the gold
        // doubler and two Dia goods gives 1 + 1 + 2 = 4.
        int32_t n = 0;
        if (buyShopInfo->IsBuy(ShopType::NormalCashPackage, eActiveFunctionType::AFT_NoAds) ||
            buyShopInfo->IsBuy(ShopType::NormalCashPackage, eActiveFunctionType::AFT_NoAds2))
            n += 1;
        if (buyShopInfo->IsBuy(ShopType::NormalCashPackage, eActiveFunctionType::AFT_Goldx2)) n += 1;
        for (const auto& row : tables->Shop_DataTable.Dia_Shop)
            if (buyShopInfo->IsBuy(ShopType::Dia, row.GoodsIdx)) n += 1;
        if (n > 0) mission->AddMissionCount(eUserActionType::UAT_IapPurchase, n, 0, false);
    }
    if (mainAbility) {
        // Level 1 is the starting level, so an ability at level 4 adds 3; the max keeps a level of
        // 0 from subtracting.
        int32_t sum = 0;
        for (const auto& category : tables->Tower_DataTable.Ability_Category)
            for (const auto& attr : tables->Tower_DataTable.Ability_Attribute)
                if (attr.AbilityCategoryType == category.AbilityCategoryType)
                    sum += std::max(0, mainAbility->GetLv(attr.AbilityType) - 1);
        if (sum > 0) mission->AddMissionCount(eUserActionType::UAT_ResearchAbilityLevelup, sum, 0, false);
    }
    if (drawLvInfo) {
        // Rebuilds the number of draws from level and progress. At level 3 with 5 draws made, and
        // rows of 10 and 20 for levels 1 and 2, the total is 5 + 10 + 20 = 35.
        const int32_t lv = drawLvInfo->GetCurrentLv(eDrawType::DT_Equipment);
        int32_t draws = drawLvInfo->GetCurrentExp(eDrawType::DT_Equipment);
        for (const auto& row : tables->Draw_DataTable.Draw_Lv)
            if (row.DrawLv < lv) draws += row.DrawCount;
        if (draws > 0) mission->AddMissionCount(eUserActionType::UAT_EquipmentSummon, draws, 0, false);
    }
}

void EnterLobbyData::Migration206() {
    const TableManager* tables = TableManager::Instance();
    if (!tables || !adInfo || tables->Draw_DataTable.Draw_Ads.empty()) return;
    // Only an existing counter is changed; Find gives null when the draw ad has none.
    if (ADcount* count = adInfo->dicAdsChecker.Find(eAdsType::ADT_EquipmentDraw))
        count->showCnt = tables->Draw_DataTable.Draw_Ads.back().AdsDrawStep;
}

// Attendance and missions are left to MissionResetDay, because CheckDay must be able to skip them
// for a new document.
void EnterLobbyData::InvokAll_ResetDay() {
    if (buyShopInfo) buyShopInfo->Reset(eBuyLimitType::BLT_Daily);
    if (adInfo) adInfo->Reset(eBuyLimitType::BLT_Daily);
    if (fastCharge) fastCharge->Reset(eBuyLimitType::BLT_Daily);
    if (secondFinance) secondFinance->ResetDay();
    GameManager* manager = Manager();
    manager->DeleteInt("DayADpass2Open", false);
    // Builds the stored keys DayGoldPackOpen_One, DayGoldPackOpen_Two and DayGoldPackOpen_Three.
    for (const char* pack : {"One", "Two", "Three"})
        manager->DeleteInt(std::string("DayGoldPackOpen_") + pack, false);
}

void EnterLobbyData::MissionResetDay() {
    if (attendance) attendance->ResetDay();
    if (mission) {
        mission->ResetDay();
        // Counted after the reset, so the login belongs to the new day.
        mission->AddMissionCount(eUserActionType::UAT_DailyLoginCount, 1, 0, false);
    }
}

// ---- Queries -----------------------------------------------------------------------------------------

bool EnterLobbyData::IsClearChapter(int32_t chapter) const {
    return std::find(clearChapterList.begin(), clearChapterList.end(), chapter) != clearChapterList.end();
}

int32_t EnterLobbyData::LastClearChapter() const {
    // The back is the highest chapter only while the list is in order, so code that adds chapters
    // must keep it sorted.
    return clearChapterList.empty() ? 0 : clearChapterList.back();
}

float EnterLobbyData::GetStatusValue(eAbilityType abilType) const {
    return mainAbility ? mainAbility->statusData.GetValue(abilType) : 0.0f;
}

int32_t EnterLobbyData::GetAdMaxCount(eAdsType aT) const {
    const ADcount* count = adInfo ? adInfo->dicAdsChecker.Find(aT) : nullptr;
    return count ? count->max : 0;
}

int32_t EnterLobbyData::GetAdPossibleCount(eAdsType aT) const {
    const ADcount* count = adInfo ? adInfo->dicAdsChecker.Find(aT) : nullptr;
    // The views still left: a max of 3 with cur at 1 gives 2.
    return count ? count->max - count->cur : 0;
}

int32_t EnterLobbyData::GetADShowCount(eAdsType aT) const {
    const ADcount* count = adInfo ? adInfo->dicAdsChecker.Find(aT) : nullptr;
    return count ? count->showCnt : 0;
}

int32_t EnterLobbyData::GetFastChargeTotalCount() const {
    if (!fastCharge) return 0;
    return fastCharge->staminaCnt + GetAdPossibleCount(eAdsType::ADT_InstantChargeReward);
}

// Returns the time remaining, and 0 for an unknown key. It is not const because it removes a timer
// found to have run out.
double EnterLobbyData::GetElapsedTime(const std::string& timerKey) {
    auto it = std::find_if(timerInfo.begin(), timerInfo.end(),
                           [&](const TimeInfo& t) { return t.timerKey == timerKey; });
    if (it == timerInfo.end()) return 0.0;
    // Read before the erase, which invalidates the iterator.
    const double remain = it->GetElapsedTime();
    if (remain <= 0) timerInfo.erase(it);
    return remain;
}

void EnterLobbyData::AddTimer(const std::string& timerKey, int32_t maxT) {
    // Removing first keeps one entry per key, so starting a running timer again replaces it.
    RemoveTimer(timerKey);
    timerInfo.emplace_back(timerKey, maxT);
}

void EnterLobbyData::RemoveTimer(const std::string& timerKey) {
    std::erase_if(timerInfo, [&](const TimeInfo& t) { return t.timerKey == timerKey; });
}

bool EnterLobbyData::IsMissionNewMark() const {
    // An opening chapter of 0 or less means there is no gate.
    if (GameConst::Mission_Center_Open_Chapter > 0 && !IsClearChapter(GameConst::Mission_Center_Open_Chapter))
        return false;
    return IsAttendanceReward() || (mission && mission->IsTakePossible() == MissionState::Possible);
}

bool EnterLobbyData::IsAttendanceReward() const {
    if (!attendance) return false;
    const TableManager* tables = TableManager::Instance();
    if (!tables) return false;
    // One claimable day of the seven-day attendance is enough; other attendance types do not count
    // here.
    for (const auto& row : tables->Attendance_DataTable.Attendance_Attribute)
        if (row.AttendanceType == eAttendanceType::ADT_7Attendance &&
            attendance->IsTakePossible(row.AttendanceDay) == AttendanceTakeState::Possible)
            return true;
    return false;
}

bool EnterLobbyData::IsPassNewMark() const {
    if (GameConst::Mission_Center_Open_Chapter > 0 && !IsClearChapter(GameConst::Mission_Center_Open_Chapter))
        return false;
    if (!passInfo) return false;
    for (eSpacePassType type : {eSpacePassType::SPT_ChapterPass, eSpacePassType::SPT_MissionPass}) {
        const auto& steps =
            type == eSpacePassType::SPT_ChapterPass ? passInfo->chapterPass : passInfo->missionPass;
        if (!steps) continue;
        // Looked up once per pass because it searches the shop table. A free reward lights the
        // mark for everyone, a paid one only for an owner of that pass.
        const bool owned = IsBuySpacePass(*this, type);
        for (const auto& step : *steps) {
            if (passInfo->IsFreeRewardTakePossible(type, step.step)) return true;
            if (owned && passInfo->IsPaidRewardTakePossible(type, step.step)) return true;
        }
    }
    return false;
}

AttendanceTakeState EnterLobbyData::GetAttendanceState(int32_t day) const {
    // A document without attendance reports its days as locked.
    return attendance ? attendance->IsTakePossible(day) : AttendanceTakeState::DayLock;
}

void EnterLobbyData::OnSyncTakeAttendance(int32_t day) {
    if (attendance) attendance->OnSyncTakeReward(day);
}

void EnterLobbyData::OnTakeDailyMission(const DailyMission& data) {
    if (!mission) return;
    // The stored mission is found by idx, so data may be a copy; changes go to the stored entry
    // only.
    auto it = std::find_if(mission->daily.begin(), mission->daily.end(),
                           [&](const DailyMission& d) { return d.idx == data.idx; });
    if (it == mission->daily.end()) return;
    it->isTake = true;
    mission->AddMissionCount(eUserActionType::UAT_DailyQuestCompleteCount, 1, 0, true);
    // A pass owner gets the paid amount instead of the normal one, not both. The sum is then
    // capped: with a maximum of 100, 95 plus 10 ends at 100.
    mission->dailyMissionPoint += IsBuySpacePass(*this, eSpacePassType::SPT_MissionPass)
                                      ? GameConst::Paid_Payment_Mission_Point_Change_Value
                                      : GameConst::Daily_Mission_Completion_Point_reward;
    mission->dailyMissionPoint = std::min(mission->dailyMissionPoint, GameConst::MissionPass_Point_Max);
}

void EnterLobbyData::OnTakeAchieveMission(const Achievement& data) {
    if (!mission) return;
    auto it = std::find_if(mission->achieve.begin(), mission->achieve.end(),
                           [&](const Achievement& a) { return a.idx == data.idx; });
    if (it == mission->achieve.end()) return;
    it->isTake = true;
    // The achievement moves on to its next step, and the loop below loads the row of the same
    // action type with that step number. After the last step no row matches, so the entry stays
    // marked as taken with its raised step.
    it->step += 1;
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    if (const auto* rows = tables->Mission_DataTable.AchievementGroup.Find(it->uAT))
        for (const auto* row : *rows)
            if (row->AchievementStep == it->step) {
                it->Set(*row);
                return;
            }
}
