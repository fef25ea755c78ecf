/*
 * Stores what the player has done so far and answers mission and achievement checks from it. Add
 * takes events in; GetCount and IsClear give the totals out, partly from values kept elsewhere in
 * the save document.
 */
#pragma once
// Lifetime counters of everything the missions count.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"
#include "engine/values/DotNetMap.h"

// Read totals through GetCount rather than from the fields, as a single field may hold only part
// of an action's count.
class PlayingRecords {
  public:
    using AdsMap = engine::DotNetMap<DLL_Datatables::eAdsType, int32_t>;
    using CombineMap = engine::DotNetMap<int32_t, int64_t>;
// dicAds is keyed by ad type, dicCombineSkills by the action's number. Entries appear with the
// first event, so a missing key means 0.
#define PlayingRecords_SAVE_FIELDS(X)  \
    X(int64_t, dailyQuestCnt)          \
    X(int64_t, loginCnt)               \
    X(int64_t, mainChapterCnt)         \
    X(int64_t, eqiupmentLvUpCnt)       \
    X(int64_t, fastChargeCnt)          \
    X(int64_t, gain_Stamina)           \
    X(int64_t, diaDungeonClearCnt)     \
    X(int64_t, goldDungeonClearCnt)    \
    X(int64_t, drawEquipmentCnt)       \
    X(AdsMap, dicAds)                  \
    X(int64_t, researchAbilityLevelup) \
    X(int64_t, openBoxSlot)            \
    X(int64_t, bossKill)               \
    X(int64_t, monsterKill)            \
    X(int64_t, IapPurchase)            \
    X(CombineMap, dicCombineSkills)    \
    X(int64_t, activeSkillUseCnt)
    STARHOLD_SAVE_FIELDS(PlayingRecords_SAVE_FIELDS)

    // Counts an event, capped at the target of its achievement chain's last step (1000 without one).
    void Add(DLL_Datatables::eUserActionType uAT, int32_t v1, int32_t v2);
    int64_t GetCount(DLL_Datatables::eUserActionType uAT) const;
    // Reaching cnt exactly is enough: a count of 10 clears a target of 10.
    bool IsClear(DLL_Datatables::eUserActionType uAT, int32_t cnt) const {
        return GetCount(uAT) >= cnt;
    }
    static bool IsMainWeaponUAT(DLL_Datatables::eUserActionType uAT);

  private:
    // The counter of a plain counted action, or none.
    int64_t* Counter(DLL_Datatables::eUserActionType uAT);
    // Includes the numbers IsMainWeaponUAT accepts; these decide which actions go to
    // dicCombineSkills.
    static bool IsEvolutionUAT(DLL_Datatables::eUserActionType uAT);
};
