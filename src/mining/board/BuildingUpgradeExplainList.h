#pragma once
// One effect of a building level: its name, the value now, an arrow and the value at the next level.
#include <cstdint>
#include <vector>

#include "data/tables/TableEnums.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Widget.h"

class BuildingUpgradeExplainList : public engine::Component {
  public:
    engine::Ref<engine::ui::Label> etName;
    engine::Ref<engine::ui::Label> curValue;
    engine::Ref<engine::ui::Label> nextValue;
    engine::Ref<engine::GameObject> arrowObj;

    void SetActive(bool act);
    // Shows effect e from the bonus rows of the current and the next level; a next level without any
    // rows is the maximum (no arrow, "ui_lobby" 9). An effect without a display row leaves the row
    // hidden.
    void SetExplain(DLL_Datatables::eEffectType e, const std::vector<DLL_Datatables::cSkill_Passive>& cur,
                    const std::vector<DLL_Datatables::cSkill_Passive>& next);

    // Hides every row, then shows the effects of the building type's first ability at level lv against
    // lv + 1, one row an effect in order; effects beyond the rows are left out.
    static void ShowLevel(const std::vector<engine::Ref<BuildingUpgradeExplainList>>& rows,
                          DLL_Datatables::eBuildingType type, int32_t lv);
};
