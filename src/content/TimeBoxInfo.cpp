#include "content/TimeBoxInfo.h"

#include <algorithm>

#include "data/constants/GameConst.h"
#include "data/tables/TableManager.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"

void TimeBoxInfo::InitSlot() {
    while (static_cast<int32_t>(slots.size()) < DLL_Datatables::GameConst::BoxSlotCount) {
        BoxSlot slot;
        slot.slotIdx = static_cast<int32_t>(slots.size());
        slots.push_back(slot);
    }
    const TableManager* tables = TableManager::Instance();
    bool changed = false;
    for (auto& slot : slots) {
        if (slot.state != BoxActiveState::Active || !tables) continue;
        const auto& rows = tables->TimeBox_DataTable.TimeBox_Attribute;
        auto row =
            std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.ItemType == slot.boxType; });
        if (row == rows.end()) continue;
        const double remain =
            row->OpenTimeSec - (engine::DeviceClock::Now() - slot.saveDateTime).TotalSeconds();
        if (remain <= 0) {
            ChangeState(slot.slotIdx, BoxActiveState::Finish);
            changed = true;
        }
    }
    if (changed) GameManager::Instance()->SaveEnterLobby();
}

void TimeBoxInfo::ChangeState(int32_t slotIdx, BoxActiveState state) {
    BoxSlot* slot = GetSlot(slotIdx);
    if (!slot) return;
    slot->state = state;
    switch (state) {
        case BoxActiveState::Active:
            slot->saveDateTime = engine::DeviceClock::Now();
            break;
        case BoxActiveState::Finish:
            slot->saveDateTime = engine::DateTime::MinValue();
            break;
        case BoxActiveState::None:
            slot->boxType = DLL_Datatables::eItemType::IT_None;
            slot->saveDateTime = engine::DateTime::MinValue();
            break;
    }
}

BoxSlot* TimeBoxInfo::GetSlot(int32_t slotIdx) {
    auto it =
        std::find_if(slots.begin(), slots.end(), [&](const BoxSlot& s) { return s.slotIdx == slotIdx; });
    return it == slots.end() ? nullptr : &*it;
}

bool TimeBoxInfo::IsExistEmptySlot() const {
    return std::any_of(slots.begin(), slots.end(),
                       [](const BoxSlot& s) { return s.boxType == DLL_Datatables::eItemType::IT_None; });
}

void TimeBoxInfo::AddBox(DLL_Datatables::eItemType boxType) {
    auto empty = std::find_if(slots.begin(), slots.end(), [](const BoxSlot& s) {
        return s.boxType == DLL_Datatables::eItemType::IT_None;
    });
    if (empty == slots.end()) return;
    empty->boxType = boxType;
    empty->state = BoxActiveState::None;
    empty->saveDateTime = engine::DateTime::MinValue();
}

bool TimeBoxInfo::IsActivePossible() const {
    for (const BoxSlot& slot : slots)
        if (slot.boxType != DLL_Datatables::eItemType::IT_None && slot.state == BoxActiveState::None)
            return true;
    return false;
}
