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

  private:
    const SpacePassData* Find(DLL_Datatables::eSpacePassType sPT, int32_t stepIdx) const;
};
