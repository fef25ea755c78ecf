/*
 * Fills the costume option record with a zero value for every effect type, under slot keys 1 to
 * PresetSlotCount, and puts the owned costumes in their default order.
 */
#include "lobby/CostumeInfo.h"

#include <algorithm>

#include "data/constants/GameConst.h"

void CostumeItemOption::ApplyItemOption() {
    dicOptions.Clear();
    for (const auto& e : engine::EnumEntries<DLL_Datatables::eEffectType>()) {
        cCostumeOptionValue value;
        for (int32_t slot = 1; slot <= DLL_Datatables::GameConst::PresetSlotCount; ++slot)
            value.equipValue.Add(slot, 0.0f);
        dicOptions.Add(e.value, value);
    }
}

void CostumeInfo::SetDefaultSort() {
    // The sort is stable, so costumes equal in rarity and type keep the order they had.
    std::stable_sort(haveCostumes.begin(), haveCostumes.end(),
                     [](const CostumeItemData& a, const CostumeItemData& b) {
                         if (a.rarity != b.rarity) return a.rarity < b.rarity;
                         return a.itemType > b.itemType;
                     });
}
