#pragma once
// The two space passes: the chapter pass and the mission pass, one entry per step.
#include <cstdint>
#include <optional>
#include <vector>

#include "content/SpacePassData.h"
#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"

class SpacePassInfo {
  public:
    using StepList = std::optional<std::vector<SpacePassData>>;
#define SpacePassInfo_SAVE_FIELDS(X) X(StepList, chapterPass) X(StepList, missionPass)
    STARHOLD_SAVE_FIELDS(SpacePassInfo_SAVE_FIELDS)

    // Syncs the chapter pass with its table, then the mission pass.
    void Init();
    void InitMissionPass();
    bool IsClear(DLL_Datatables::eSpacePassType sPT, int32_t stepIdx) const;
    bool IsFreeRewardTakePossible(DLL_Datatables::eSpacePassType sPT, int32_t stepIdx) const;
    bool IsPaidRewardTakePossible(DLL_Datatables::eSpacePassType sPT, int32_t stepIdx) const;
    // Marks the step's free or paid reward taken; a step without an entry or another type: nothing.
    void Take(DLL_Datatables::eSpacePassType sPT, int32_t stepIdx, bool isFree);
    // No entry of the pass has its free (resp. paid) reward untaken; any other type false.
    bool IsAllTakeFreeReward(DLL_Datatables::eSpacePassType sPT) const;
    bool IsAllTakePaidReward(DLL_Datatables::eSpacePassType sPT) const;

  private:
    // A step without an entry (the list has other keys) is not found, so it answers locked.
    const SpacePassData* Find(DLL_Datatables::eSpacePassType sPT, int32_t stepIdx) const;
    const StepList* ListOf(DLL_Datatables::eSpacePassType sPT) const;
};
