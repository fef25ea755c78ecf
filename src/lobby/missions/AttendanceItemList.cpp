/*
 * Draws an attendance row that can hold several rewards and hands a tap to the shared take logic.
 * Set keeps the day's attribute row, collects its reward rows, fills the holders and ends with
 * OnSync, which draws the state marks. OnSync needs only the kept attr, so it can run again by
 * itself when the day's state changes. OnClickTake pays from the collected reward rows, not from
 * what the holders show.
 */
#include "lobby/missions/AttendanceItemList.h"

#include <string>

#include "data/localization/NuvLocalization.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/Icon_ETC.h"
#include "lobby/missions/AttendanceTake.h"

using namespace DLL_Datatables;
using engine::GameObject;
using engine::Ref;

void AttendanceItemList::AttendanceIcon::SetActive(bool act) {
    if (GameObject* o = obj.Get()) o->SetActive(act);
}

void AttendanceItemList::Set(const cAttendance_Attribute& data) {
    attr = data;
    if (engine::ui::Label* l = day.Get())
        l->SetText(NuvLocalization::Format("ui_lobby", 327, data.AttendanceDay));
    for (AttendanceIcon& holder : icons) holder.SetActive(false);
    fixRewards.clear();
    fixRewardAttrs.clear();
    if (const TableManager* tables = TableManager::Instance()) {
        for (const cFixReward& row : tables->Reward_DataTable.FixReward)
            if (row.FixRewardIDX == data.FixRewardIDX) fixRewards.push_back(row);
        // Counts filled holders, not reward rows, so a row without an item leaves no gap: with
        // rows A, B and C and no item for B, A gets holder 0 and C gets holder 1. B stays in
        // fixRewards and is still passed on by OnClickTake.
        size_t holderIdx = 0;
        for (const cFixReward& row : fixRewards) {
            if (holderIdx >= icons.size()) break;
            const cItem_Attribute* item = GetItemAttribute(tables->Item_DataTable, row.ItemType);
            if (!item) {
                engine::Debug::LogWarning(engine::EnumName(row.ItemType) + " attr error");
                continue;
            }
            AttendanceIcon& holder = icons[holderIdx++];
            if (engine::Transform* pos = holder.pos.Get()) {
                // Walks a copy of the child list, because destroying a child at once can change
                // the list under the loop.
                for (engine::Transform* old : std::vector<engine::Transform*>(pos->children()))
                    engine::DestroyImmediate(old->gameObject());
                if (auto* icon =
                        GameManager::Instance()->MakeIcon<Icon_ETC>(pos->gameObject(), "Icon_ETC", false)) {
                    icon->Set(*item, row.ItemValue);
                    if (icon->val) icon->val->gameObject()->SetActive(false);
                    if (icon->bg) icon->bg->gameObject()->SetActive(false);
                }
            }
            fixRewardAttrs.push_back(*item);
            if (engine::ui::Label* l = holder.value.Get())
                l->SetText(NuvLocalization::Format("ui_lobby", 5, row.ItemValue));
            holder.SetActive(true);
        }
    }
    if (fixRewards.empty())
        engine::Debug::LogWarning("AttendanceItemList: no reward for day " +
                                  std::to_string(data.AttendanceDay));
    OnSync();
    // Laid out last, once it is settled which holders are visible.
    if (engine::ui::Grid* g = grid.Get()) g->Reposition();
}

void AttendanceItemList::OnSync() {
    if (!attr) return;
    const AttendanceTakeState state = attendance_take::StateOf(attr->AttendanceDay);
    attendance_take::ShowState(state, lockObj, buyBtn);
    const bool possible = state == AttendanceTakeState::Possible;
    for (AttendanceIcon& holder : icons)
        for (const Ref<GameObject>& obj : {holder.newMark, holder.possibleEffect})
            if (GameObject* o = obj.Get()) o->SetActive(possible);
}

// An empty reward list still goes to Take, which answers a taken or locked day with a toast before
// it looks at the rows.
void AttendanceItemList::OnClickTake() {
    if (!attr) return;
    std::vector<cRandomFixReward> rows;
    for (const cFixReward& row : fixRewards) rows.push_back(attendance_take::Row(row));
    attendance_take::Take(attr->AttendanceDay, rows);
}
