#pragma once
// The effect sums of the costumes. Costume options stay zero in this game; the record keeps its shape
// because it is stored with the document.
#include <cstdint>

#include "data/save/RowRef.h"
#include "data/save/SaveFields.h"
#include "data/tables/containers/cCostume_DataTable.h"
#include "engine/values/DotNetMap.h"

class CostumeItemOption {
  public:
    // Per effect type: the equip value per preset slot and the retention value.
    class cCostumeOptionValue {
      public:
        using SlotValues = engine::DotNetMap<int32_t, float>;
#define CostumeItemOption_cCostumeOptionValue_SAVE_FIELDS(X) X(SlotValues, equipValue) X(float, haveValue)
        STARHOLD_SAVE_FIELDS(CostumeItemOption_cCostumeOptionValue_SAVE_FIELDS)
    };
    // A preset slot's costume rows, held as copies.
    class cCostumeEquipOption {
      public:
        using StatusRow = RowRef<DLL_Datatables::cCostume_Status>;
        using EffectRow = RowRef<DLL_Datatables::cCostume_Effect>;
#define CostumeItemOption_cCostumeEquipOption_SAVE_FIELDS(X) X(StatusRow, status) X(EffectRow, effect)
        STARHOLD_SAVE_FIELDS(CostumeItemOption_cCostumeEquipOption_SAVE_FIELDS)

        void CopyTo(const DLL_Datatables::cCostume_Status& s, const DLL_Datatables::cCostume_Effect& e) {
            status = std::make_shared<DLL_Datatables::cCostume_Status>(s);
            effect = std::make_shared<DLL_Datatables::cCostume_Effect>(e);
        }
    };

    using EquipMap = engine::DotNetMap<int32_t, cCostumeEquipOption>;
    using HaveMap = engine::DotNetMap<DLL_Datatables::eItemType, RowRef<DLL_Datatables::cCostume_Status>>;
    using ValueMap = engine::DotNetMap<DLL_Datatables::eEffectType, cCostumeOptionValue>;
#define CostumeItemOption_SAVE_FIELDS(X) \
    X(EquipMap, dicEquipCostumeOptions) X(HaveMap, dicHaveCostumeOptions) X(ValueMap, dicOptions)
    STARHOLD_SAVE_FIELDS(CostumeItemOption_SAVE_FIELDS)

    void Init() {
        dicEquipCostumeOptions.Clear();
        dicHaveCostumeOptions.Clear();
        dicOptions.Clear();
    }
    // Every effect type at zero, with the preset slots' equip keys.
    void ApplyItemOption();
};
