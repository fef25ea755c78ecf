#pragma once
// One owned or equipped piece of equipment.
#include <cstdint>

#include "data/tables/TableEnums.h"

class EquipItemData {
  public:
    DLL_Datatables::eItemType itemType{};
    int32_t lv = 0;
    int32_t cnt = 0;
};
