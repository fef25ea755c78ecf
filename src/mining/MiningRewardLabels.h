#pragma once
// The four amount labels of the robots' reward popups: tin, tungsten, helium-3, dollars.
#include <array>
#include <vector>

#include "data/tables/containers/cReward_DataTable.h"
#include "ui/Widget.h"

class MiningRewardLabels {
  public:
    // Each label shows its row's amount truncated ("ui_lobby" 8, "F2" units), 0 without a row.
    static void Show(const std::array<engine::Ref<engine::ui::Label>, 4>& labels,
                     const std::vector<DLL_Datatables::cRandomReward>& rows);
};
