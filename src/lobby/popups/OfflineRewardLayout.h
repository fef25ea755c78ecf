#pragma once
// What the idle reward popup and the instant reward popup share: their board and the row of reward
// icons, one icon an item type.
#include <functional>
#include <vector>

#include "data/tables/containers/cItem_DataTable.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class Icon_ETC;
class PopupBase;
class TemplateBuilder;

namespace offline_reward {

// The parts of the board the popups keep.
struct Board {
    engine::GameObject* board = nullptr;
    engine::ui::Grid* grid = nullptr;
    engine::ui::Label* explain = nullptr;
    engine::ui::Grid* buttons = nullptr;
};

// One row per item type (order of first appearance) whose value is the sum over the list.
std::vector<DLL_Datatables::cRandomReward> GroupRewardsByType(
    const std::vector<DLL_Datatables::cRandomReward>& rows);

// The dim, the board with its close button, then (after what header makes above the grid) the icon
// grid at gridY, the explain label at explainY and the button row at buttonsY.
Board BuildBoard(const TemplateBuilder& b, engine::GameObject* root, PopupBase* popup, float gridY,
                 float explainY, float buttonsY,
                 const std::function<void(engine::GameObject* board)>& header = {});

// Empties the grid, then one Icon_ETC a grouped row whose item is known (an unknown one is logged);
// keep may pass over a row before its icon is made and dress finishes a made icon.
void ShowRewardIcons(engine::ui::Grid* layout, const std::vector<DLL_Datatables::cRandomReward>& rows,
                     const std::function<bool(const DLL_Datatables::cItem_Attribute&)>& keep,
                     const std::function<void(Icon_ETC&, const DLL_Datatables::cItem_Attribute&)>& dress);

}  // namespace offline_reward
