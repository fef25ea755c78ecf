#pragma once
// One reward picture of a pass step (plain holder): the item's icon and amount, with the lock, taken
// and takeable marks.
#include "data/tables/containers/cItem_DataTable.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Widget.h"

class PassRewardIcon {
  public:
    // The icon's own object, hidden when its step has no reward for it.
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::ui::Sprite> img;
    engine::Ref<engine::ui::Label> value;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> finishObj;
    engine::Ref<engine::GameObject> newObj;
    DLL_Datatables::cFixReward data;
    // The table's row; none when the item has none.
    const DLL_Datatables::cItem_Attribute* attr = nullptr;

    // Picture = the item's IconImageSmall, value = "ui_lobby" 5 with the whole amount.
    void Set(const DLL_Datatables::cItem_Attribute* a, const DLL_Datatables::cFixReward& reward);
    // Hides the lock, taken and takeable marks.
    void OnHideObj();
};
