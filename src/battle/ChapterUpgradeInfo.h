#pragma once
// The coin levels bought during a main chapter, per ability, with their ceilings.
#include <cstdint>
#include <memory>

#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"
#include "engine/values/DotNetMap.h"

class AbilityBaseInfo;

class ChapterUpgradeInfo {
  public:
    class CoinUpgradeInfo {
      public:
#define ChapterUpgradeInfo_CoinUpgradeInfo_SAVE_FIELDS(X) X(int32_t, curLv) X(int32_t, maxLv)
        STARHOLD_SAVE_FIELDS(ChapterUpgradeInfo_CoinUpgradeInfo_SAVE_FIELDS)
    };

    // The records are shared with the battle's copy (CopyTo).
    using LevelMap = engine::DotNetMap<DLL_Datatables::eAbilityType, std::shared_ptr<CoinUpgradeInfo>>;
#define ChapterUpgradeInfo_SAVE_FIELDS(X) X(LevelMap, dicChapterAbilityLv)
    STARHOLD_SAVE_FIELDS(ChapterUpgradeInfo_SAVE_FIELDS)

    // Every coin level back to 0, each ceiling the table's top level minus the gold level.
    void Init(const AbilityBaseInfo& mainAbil);
    // Takes c's entries in c's order, sharing the records; nothing without c.
    void CopyTo(const ChapterUpgradeInfo* c);
};
