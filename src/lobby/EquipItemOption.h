/*
 * Holds the status rows of the equipped and owned items and the values summed from them per effect
 * type. EquipItemInfo::SyncOptionData fills the three maps; the getters just read the sums, so
 * they answer as of its last run. Init empties the maps, and until the sums are made again the
 * getters return 0.
 */
#pragma once
// The effect sums of the equipment inventory; derived state, rebuilt at every load.
#include <cstdint>

#include "data/save/RowRef.h"
#include "data/save/SaveFields.h"
#include "data/tables/containers/cEquipment_DataTable.h"
#include "engine/values/DotNetMap.h"

class EquipItemOption {
  public:
    // One effect type's summed equip and retention values.
    class cItemOptionValue {
      public:
#define EquipItemOption_cItemOptionValue_SAVE_FIELDS(X) X(float, equipValue) X(float, haveValue)
        STARHOLD_SAVE_FIELDS(EquipItemOption_cItemOptionValue_SAVE_FIELDS)
        float TotalValue() const {
            // The two parts simply add: 10 from equipping and 2.5 from owning give 12.5.
            return equipValue + haveValue;
        }
    };

    using StatusRow = RowRef<DLL_Datatables::cEquipment_Status>;
    using SlotOptionMap = engine::DotNetMap<int32_t, StatusRow>;
    using HaveOptionMap = engine::DotNetMap<DLL_Datatables::eItemType, StatusRow>;
    using ValueMap = engine::DotNetMap<DLL_Datatables::eEffectType, cItemOptionValue>;
#define EquipItemOption_SAVE_FIELDS(X) \
    X(SlotOptionMap, dicEquipItemOptions) X(HaveOptionMap, dicHaveItemOptions) X(ValueMap, dicOptions)
    STARHOLD_SAVE_FIELDS(EquipItemOption_SAVE_FIELDS)

    void Init() {
        dicEquipItemOptions.Clear();
        dicHaveItemOptions.Clear();
        dicOptions.Clear();
    }
    float GetTotalValue(DLL_Datatables::eEffectType eT) const {
        const cItemOptionValue* v = dicOptions.Find(eT);
        // An effect type without an entry counts as 0, so reading an empty record works.
        return v ? v->TotalValue() : 0.0f;
    }
    float GetHaveValue(DLL_Datatables::eEffectType eT) const {
        const cItemOptionValue* v = dicOptions.Find(eT);
        return v ? v->haveValue : 0.0f;
    }
};
