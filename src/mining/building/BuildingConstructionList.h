#pragma once
// One buildable type in the construction list: name, count against its limit, description, price, and
// the start of its construction in the chosen slot.
#include <cstdint>

#include "data/tables/containers/cMiningBuilding_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class BuildingConstructionList : public engine::Component {
  public:
    engine::Ref<engine::ui::Label> nameLb;
    engine::Ref<engine::ui::Label> maxCntLb;
    engine::Ref<engine::ui::Label> explain;
    // The notice shown in place of the button (locked, at its limit, another construction runs).
    engine::Ref<engine::ui::Label> openExplain;
    engine::Ref<engine::ui::Label> costValue;
    engine::Ref<engine::ui::Sprite> img;
    // Shown when the dollars held do not cover the price.
    engine::Ref<engine::GameObject> needDollarObj;
    engine::Ref<engine::ui::Button> buildBtn;
    // Rows of the loaded tables: the type, and its price row found on first need.
    const DLL_Datatables::cBuilding_Attribute* bAttr = nullptr;
    const DLL_Datatables::cBuilding_Lv* bLv = nullptr;
    // Slots holding this type, whatever their state.
    int32_t curBuildCnt = 0;
    // The slot being filled.
    int32_t buildingIdx = -1;

    void Init(const DLL_Datatables::cBuilding_Attribute& data, int32_t buildIdx);
    // Redraws the count, the notice or the price with its button.
    void SyncBtn();
    // Refusals (491, 512, shortage), else pays and starts in one save and shows 487.
    void OnClickStartBuilding();

  private:
    const DLL_Datatables::cBuilding_Lv* PriceRow();
};
