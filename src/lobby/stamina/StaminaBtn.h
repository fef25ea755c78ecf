#pragma once
// The widgets of one stamina shop row (the ad row or the diamond row) and how a shop row fills them.
#include <vector>

#include "data/tables/containers/cShop_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class StaminaBtn {
  public:
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::GameObject> offBtn;
    engine::Ref<engine::ui::Label> chargeValue;
    engine::Ref<engine::ui::Label> limitValue;
    engine::Ref<engine::ui::Sprite> buyItemType;
    std::vector<engine::Ref<engine::ui::Label>> needValue;
    std::vector<engine::Ref<engine::GameObject>> discountObjs;
    engine::Ref<engine::ui::Label> discountOriValue;
    engine::Ref<engine::ui::Label> discountCurValue;
    // The row shown; none leaves the row hidden.
    const DLL_Datatables::cStamina_Shop* shopData = nullptr;

    // Shows the row as the ad row (its AdsType is ADT_StaminaShop) or as a diamond row, whose discount
    // look compares it with the regular row.
    void Set(const DLL_Datatables::cStamina_Shop* sData);
};
