/*
 * Draws an attendance row with a single reward and hands a tap to the shared take logic. Set keeps
 * the day's attribute row, draws the state through OnSync, then looks up the reward and its item.
 * The two are kept together or not at all, and OnClickTake pays only what was kept. OnSync depends
 * on attr alone and can be repeated without a new Set.
 */
#include "lobby/missions/AttendanceItemSmallList.h"

#include <string>
#include <vector>

#include "content/TimeBoxInfo.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupAlarm.h"
#include "lobby/missions/AttendanceTake.h"

using namespace DLL_Datatables;
using engine::GameObject;
using engine::Ref;

void AttendanceItemSmallList::Set(const cAttendance_Attribute& data) {
    attr = data;
    if (engine::ui::Label* l = day.Get())
        l->SetText(NuvLocalization::Format("ui_lobby", 327, data.AttendanceDay));
    // Runs before the reward lookup, so the state is drawn even when one of the returns below ends
    // the set-up early.
    OnSync();
    fixReward.reset();
    fixRewardAttr.reset();
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    for (const cFixReward& row : tables->Reward_DataTable.FixReward)
        if (row.FixRewardIDX == data.FixRewardIDX) {
            fixReward = row;
            // The first match wins; further rows with the same FixRewardIDX are neither shown nor
            // paid by this row.
            break;
        }
    if (!fixReward) {
        engine::Debug::LogWarning("AttendanceItemSmallList: no reward for day " +
                                  std::to_string(data.AttendanceDay));
        return;
    }
    if (const cItem_Attribute* item = GetItemAttribute(tables->Item_DataTable, fixReward->ItemType))
        fixRewardAttr = *item;
    if (!fixRewardAttr) {
        engine::Debug::LogWarning(engine::EnumName(fixReward->ItemType) + " attr error");
        // Dropped along with the missing item, so a tap passes no rows and Take pays nothing.
        fixReward.reset();
        return;
    }
    if (engine::Transform* pos = iconPos.Get())
        if (auto* icon = GameManager::Instance()->MakeIcon<Icon_ETC>(pos->gameObject(), "Icon_ETC", false)) {
            icon->Set(*fixRewardAttr, fixReward->ItemValue);
            if (icon->val) icon->val->gameObject()->SetActive(false);
            if (icon->bg) icon->bg->gameObject()->SetActive(false);
        }
    if (engine::ui::Label* l = value.Get())
        l->SetText(NuvLocalization::Format("ui_lobby", 5, fixReward->ItemValue));
}

void AttendanceItemSmallList::OnSync() {
    if (!attr) return;
    const AttendanceTakeState state = attendance_take::StateOf(attr->AttendanceDay);
    attendance_take::ShowState(state, lockObj, buyBtn);
    for (const Ref<GameObject>& obj : {newMark, possibleEffect})
        if (GameObject* o = obj.Get()) o->SetActive(state == AttendanceTakeState::Possible);
}

// The rows stay empty without a reward; Take is still called so that a taken or locked day gets
// its toast.
void AttendanceItemSmallList::OnClickTake() {
    if (!attr) return;
    std::vector<cRandomFixReward> rows;
    if (fixReward) rows.push_back(attendance_take::Row(*fixReward));
    attendance_take::Take(attr->AttendanceDay, rows);
}
