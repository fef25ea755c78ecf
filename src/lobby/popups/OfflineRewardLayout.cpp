/*
 * Builds the reward board and fills its icon grid for the popups that share it. BuildBoard creates
 * the widgets once and hands back pointers to them; the caller then passes the grid to
 * ShowRewardIcons, which can be called again whenever the rewards change. Rows are merged by item
 * type before any icon is made, so the filter and the finishing step run once for each item type.
 */
#include "lobby/popups/OfflineRewardLayout.h"

#include <algorithm>

#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupBase.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;

namespace offline_reward {

namespace {

// The children are gathered first, so that destroying them cannot disturb the list being walked.
void DestroyChildren(GameObject* parent) {
    std::vector<GameObject*> children;
    for (engine::Transform* child : parent->transform()->children()) children.push_back(child->gameObject());
    for (GameObject* child : children) engine::Destroy(child);
}

ui::Grid* AddGrid(const TemplateBuilder& b, GameObject* parent, const char* name, float y) {
    return b.Child(parent, name, {0, y, 0})->AddComponent<ui::Grid>();
}

}  // namespace

// Amounts 10 of A, 5 of B and 7 of A become 17 of A and 5 of B. The first row of a type is copied
// whole, so its other fields win over those of later rows.
std::vector<cRandomReward> GroupRewardsByType(const std::vector<cRandomReward>& rows) {
    std::vector<cRandomReward> grouped;
    for (const cRandomReward& row : rows) {
        // A linear search keeps the order of first appearance, which is also the order of the
        // icons; its cost grows with rows times types.
        auto it = std::find_if(grouped.begin(), grouped.end(),
                               [&](const cRandomReward& g) { return g.ItemType == row.ItemType; });
        if (it == grouped.end()) {
            grouped.push_back(row);
        } else {
            it->ItemValue += row.ItemValue;
        }
    }
    return grouped;
}

Board BuildBoard(const TemplateBuilder& b, GameObject* root, PopupBase* popup, float gridY, float explainY,
                 float buttonsY, const std::function<void(GameObject* board)>& header) {
    Board out;
    b.PopupDim(root);
    out.board = b.PopupBoard(root, 860, 1000);
    ui::Button* close = b.LabeledButton(out.board, "CloseBtn", 90, 90, 3, {385, 455, 0}, "popup_close");
    // The handler is bound to the popup passed in, so closing goes through that popup's own
    // ClosePopup.
    close->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
    TemplateBuilder::ButtonLabel(close)->SetText("X");
    // Runs before the grid, label and button row exist, so a header can add to the board but
    // cannot reach them.
    if (header) header(out.board);
    out.grid = AddGrid(b, out.board, "grid", gridY);
    out.grid->arrangement = ui::GridArrangement::Horizontal;
    // Five cells of 150 take 750 of the board's 860 width; a sixth icon starts a second line.
    out.grid->maxPerLine = 5;
    out.grid->cellWidth = 150;
    out.grid->cellHeight = 160;
    out.grid->pivot = ui::Pivot::Top;
    out.explain = b.Label(out.board, "explain", 760, 50, 3, {0, explainY, 0});
    out.buttons = AddGrid(b, out.board, "btnGrid", buttonsY);
    out.buttons->arrangement = ui::GridArrangement::Horizontal;
    out.buttons->cellWidth = 320;
    out.buttons->cellHeight = 120;
    out.buttons->pivot = ui::Pivot::Center;
    return out;
}

void ShowRewardIcons(ui::Grid* layout, const std::vector<cRandomReward>& rows,
                     const std::function<bool(const cItem_Attribute&)>& keep,
                     const std::function<void(Icon_ETC&, const cItem_Attribute&)>& dress) {
    if (!layout) return;
    // The old icons go before the tables are checked, so without tables the grid ends up empty
    // rather than showing stale rewards.
    DestroyChildren(layout->gameObject());
    if (const TableManager* tables = TableManager::Instance()) {
        GameManager* gm = GameManager::Instance();
        for (const cRandomReward& row : GroupRewardsByType(rows)) {
            const cItem_Attribute* item = GetItemAttribute(tables->Item_DataTable, row.ItemType);
            if (!item) {
                engine::Debug::LogError(engine::EnumName(row.ItemType) + " attr error");
                continue;
            }
            // keep and dress are both optional: an empty keep lets every known item through, and
            // an empty dress leaves the icon as Set made it.
            if (keep && !keep(*item)) continue;
            auto* icon = gm->MakeIcon<Icon_ETC>(layout->gameObject(), "Icon_ETC", false);
            if (!icon) continue;
            icon->Set(*item, row.ItemValue);
            if (dress) dress(*icon, *item);
        }
    }
    // Reached even when no icon was made, so the grid is laid out again for whatever it now holds.
    layout->Reposition();
}

}  // namespace offline_reward
