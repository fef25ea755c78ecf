#pragma once
// The player's save document: every feature's progress in one object, written whole as JSON after each
// change. Sub-objects a load finds missing are made again by Init, in a fixed order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/AbilityBaseInfo.h"
#include "battle/IngameCacheData.h"
#include "battle_ui/TutorialDesc.h"
#include "content/AttendanceData.h"
#include "content/BuyShopInfo.h"
#include "content/DrawLevelInfo.h"
#include "content/DungeonInfo.h"
#include "content/FastChargeReward.h"
#include "content/MissionData.h"
#include "content/SecondFinance.h"
#include "content/SpacePassInfo.h"
#include "content/StaminaInfo.h"
#include "content/TimeBoxInfo.h"
#include "data/save/PlayerInfo.h"
#include "data/save/SaveFields.h"
#include "data/save/TimeInfo.h"
#include "data/tables/TableEnums.h"
#include "engine/values/DateTime.h"
#include "engine/values/DotNetMap.h"
#include "lobby/CostumeInfo.h"
#include "lobby/EquipItemInfo.h"
#include "lobby/PresetSlotInfo.h"
#include "lobby/ResearchInfo.h"
#include "mining/SpaceBuildInfo.h"
#include "services/ADInfo.h"

class EnterLobbyData {
  public:
    using FinanceMap = engine::DotNetMap<DLL_Datatables::eFinanceType, int64_t>;
    // Sub-objects are held by value, so a copy of the document is a copy. They start absent, except those
    // the game manager reaches into before a load has run; Init makes and sets up each one either way.
#define EnterLobbyData_SAVE_FIELDS(X)                           \
    X(std::optional<PlayerInfo>, playerData)                    \
    X(engine::DateTime, lastConnectDay)                         \
    X(engine::DateTime, saveOffRewardDate)                      \
    X(std::vector<std::string>, migrationVersions)              \
    X(std::optional<ADInfo>, adInfo, std::in_place)             \
    X(std::optional<BuyShopInfo>, buyShopInfo)                  \
    X(std::vector<TutorialDesc>, tutorials)                     \
    X(FinanceMap, financeAsset)                                 \
    X(std::optional<TimeBoxInfo>, boxInfo)                      \
    X(std::optional<EquipItemInfo>, equipItems, std::in_place)  \
    X(std::optional<AbilityBaseInfo>, mainAbility)              \
    X(std::optional<DrawLevelInfo>, drawLvInfo)                 \
    X(std::optional<CostumeInfo>, costume, std::in_place)       \
    X(std::vector<PresetSlotInfo>, presetList)                  \
    X(std::vector<int32_t>, clearChapterList)                   \
    X(std::optional<StaminaInfo>, staminaInfo)                  \
    X(std::optional<FastChargeReward>, fastCharge)              \
    X(std::vector<TimeInfo>, timerInfo)                         \
    X(std::optional<SecondFinance>, secondFinance)              \
    X(std::optional<DungeonInfo>, dungeonInfo)                  \
    X(std::optional<IngameCacheData>, ingameCacheData)          \
    X(bool, isTakeWellcomePackage, false)                       \
    X(std::optional<AttendanceData>, attendance)                \
    X(std::optional<MissionData>, mission, std::in_place)       \
    X(std::optional<ResearchInfo>, researchInfo, std::in_place) \
    X(std::optional<SpaceBuildInfo>, buildInfo, std::in_place)  \
    X(std::optional<SpacePassInfo>, passInfo)
    STARHOLD_SAVE_FIELDS(EnterLobbyData_SAVE_FIELDS)

    // ---- Set-up --------------------------------------------------------------------------------

    // A new player's document; ends with a save.
    void FirstInit();
    void InitMainAbility();
    // The load set-up: missing sub-objects in a fixed order, the migrations, the day logic, a save.
    void Init();
    // Clears the resume cache for the last cleared chapter.
    void ClearCacheData();
    // By instant, so a daylight-saving or zone change is not a clock turned back.
    bool IsTimeTurnedToPast() const;
    // The calendar date (year included) of the last load differs from today's; false for a new document.
    bool IsOtherDay() const;

    // ---- Migrations and day logic ----------------------------------------------------------------

    void Migration_VerChange();
    void Migration200();
    void Migration206();
    void InvokAll_ResetDay();
    void MissionResetDay();

    // ---- Queries -------------------------------------------------------------------------------

    bool IsClearChapter(int32_t chapter) const;
    int32_t LastClearChapter() const;
    float GetStatusValue(DLL_Datatables::eAbilityType abilType) const;
    int32_t GetAdMaxCount(DLL_Datatables::eAdsType aT) const;
    int32_t GetAdPossibleCount(DLL_Datatables::eAdsType aT) const;
    // The placement's total shown count; 0 without the ad record or its entry.
    int32_t GetADShowCount(DLL_Datatables::eAdsType aT) const;
    int32_t GetFastChargeTotalCount() const;
    // The seconds left of the first timer of that key (removed once run out); 0 without one.
    double GetElapsedTime(const std::string& timerKey);
    void AddTimer(const std::string& timerKey, int32_t maxT);
    void RemoveTimer(const std::string& timerKey);
    bool IsMissionNewMark() const;
    bool IsAttendanceReward() const;
    bool IsPassNewMark() const;
    AttendanceTakeState GetAttendanceState(int32_t day) const;
    void OnSyncTakeAttendance(int32_t day);
    void OnTakeDailyMission(const DailyMission& data);
    void OnTakeAchieveMission(const Achievement& data);

  private:
    void InitFinance();
    void InitTutorials();
    void InitPreset();
    void InitClearChapter();
    void InitTimerInfo();
    // The day logic of a load; false when the clock was found turned back.
    bool CheckDay(bool attendanceExisted);
};
