#pragma once
// The coin levels bought during a main chapter, per ability, with their ceilings. The battle and the
// resume cache each hold one; they pass levels to each other only by CopyTo.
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

        CoinUpgradeInfo() = default;
        // c coin levels bought, at most m.
        CoinUpgradeInfo(int32_t c, int32_t m) : curLv(c), maxLv(m) {}
    };

    // A stored document may hold a null record; readers skip it.
    using LevelMap = engine::DotNetMap<DLL_Datatables::eAbilityType, std::shared_ptr<CoinUpgradeInfo>>;
#define ChapterUpgradeInfo_SAVE_FIELDS(X) X(LevelMap, dicChapterAbilityLv)
    STARHOLD_SAVE_FIELDS(ChapterUpgradeInfo_SAVE_FIELDS)

    // Every coin level back to 0, each ceiling the table's top level minus the gold level.
    void Init(const AbilityBaseInfo& mainAbil);
    // Takes c's entries in c's order as records of its own: a level bought in battle must not reach the
    // resume cache before the wave's save stores it, nor a later one after. Nothing without c.
    void CopyTo(const ChapterUpgradeInfo* c);

    // No more coin levels to buy; also true for an ability without a record.
    bool IsMaxLv(DLL_Datatables::eAbilityType a) const;
    // Set and add do nothing for an ability without a record.
    void SetCoinAbilityLv(DLL_Datatables::eAbilityType a, int32_t lv);
    void AddCoinAbilityLv(DLL_Datatables::eAbilityType a, int32_t lv);
    // 0 for an ability without a record.
    int32_t GetCoinAbilityLv(DLL_Datatables::eAbilityType a) const;

  private:
    CoinUpgradeInfo* Record(DLL_Datatables::eAbilityType a) const;
};
