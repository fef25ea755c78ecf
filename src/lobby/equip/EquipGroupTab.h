#pragma once
// A group tab of the equipment page: the group it filters and its toggle.
#include "data/tables/TableEnums.h"
#include "engine/core/Engine.h"
#include "ui/Controls.h"

class EquipGroupTab {
  public:
    DLL_Datatables::eEquipmentGroupType group = DLL_Datatables::eEquipmentGroupType::EGT_None;
    engine::Ref<engine::ui::Toggle> toggle;
};
