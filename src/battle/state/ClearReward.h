#pragma once
// One end reward of a battle (IngameData::cClearReward) and the rule that gave it.
#include "data/tables/TableEnums.h"
#include "engine/values/Enum.h"

#define MainStageTakeRewardType_LIST(X) \
    X(Default, 0) X(Clear, 1) X(FirstClear, 2) X(Wave, 3) X(FailPercent, 4)
STARHOLD_ENUM(MainStageTakeRewardType, MainStageTakeRewardType_LIST)

class cClearReward {
  public:
    DLL_Datatables::eItemType ItemType = DLL_Datatables::eItemType::IT_None;
    float ItemValue = 0.0f;
    MainStageTakeRewardType takeType = MainStageTakeRewardType::Default;
};
