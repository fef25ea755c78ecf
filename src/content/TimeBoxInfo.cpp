/*
 * Runs the reward box slots: AddBox fills an empty one, ChangeState starts, finishes or empties
 * it, and InitSlot settles timers that have run out. A slot is empty when its boxType is IT_None;
 * the state None alone does not tell, as a waiting box has it too. Remaining time is worked out
 * from the stored start and the table's opening time, so no countdown is kept. Apart from
 * InitSlot, the methods that change slots leave saving to their callers.
 */
#include "content/TimeBoxInfo.h"

#include <algorithm>

#include "data/constants/GameConst.h"
#include "data/save/SaveDates.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"

void TimeBoxInfo::InitSlot() {
    // Only pads, so a longer saved list keeps its extra slots; new slots are numbered from 0 by
    // position.
    while (static_cast<int32_t>(slots.size()) < DLL_Datatables::GameConst::BoxSlotCount) {
        BoxSlot slot;
        slot.slotIdx = static_cast<int32_t>(slots.size());
        slots.push_back(slot);
    }
    bool changed = false;
    for (auto& slot : slots) {
        if (slot.state != BoxActiveState::Active) continue;
        const DLL_Datatables::cTimeBox_Attribute* row = FindAttribute(slot.boxType);
        if (!row) continue;
        // A box that opens in 3600 seconds and started 4000 seconds ago has -400 left, so it is
        // finished.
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
            // The boxType stays, so the slot remains taken until the state None empties it.
            slot->saveDateTime = engine::DateTime::MinValue();
            break;
        case BoxActiveState::None:
            slot->boxType = DLL_Datatables::eItemType::IT_None;
            slot->saveDateTime = engine::DateTime::MinValue();
            break;
    }
}

// Searches by the stored slotIdx, not by position; the pointer is valid until the list grows.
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

int32_t TimeBoxInfo::GetEmptySlotCount() const {
    return static_cast<int32_t>(std::count_if(slots.begin(), slots.end(), [](const BoxSlot& s) {
        return s.boxType == DLL_Datatables::eItemType::IT_None;
    }));
}

namespace {

// Decided by the item row as crediting does: a row without one is skipped there and takes no slot.
bool IsBoxItem(DLL_Datatables::eItemType iT) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return false;
    const DLL_Datatables::cItem_Attribute* item =
        DLL_Datatables::GetItemAttribute(tables->Item_DataTable, iT);
    return item && item->ItemUseType == DLL_Datatables::eItemUseType::IUT_Timebox;
}

// A template because the two reward row types are separate; it needs nothing from them but an
// ItemType member.
template <typename Row>
int32_t CountBoxRows(const std::vector<Row>& rows) {
    int32_t count = 0;
    for (const Row& row : rows)
        if (IsBoxItem(row.ItemType)) ++count;
    return count;
}

}  // namespace

int32_t TimeBoxInfo::CountBoxes(const std::vector<DLL_Datatables::cRandomFixReward>& rows) {
    return CountBoxRows(rows);
}

int32_t TimeBoxInfo::CountBoxes(const std::vector<DLL_Datatables::cRandomReward>& rows) {
    return CountBoxRows(rows);
}

bool TimeBoxInfo::HasRoomFor(const std::vector<DLL_Datatables::cRandomFixReward>& rows) const {
    // Two box rows against one empty slot give 2 <= 1, a refusal; rows without boxes pass even
    // when the slots are full.
    return CountBoxes(rows) <= GetEmptySlotCount();
}

bool TimeBoxInfo::HasRoomFor(const std::vector<DLL_Datatables::cRandomReward>& rows) const {
    return CountBoxes(rows) <= GetEmptySlotCount();
}

// The pointer leads into the loaded table. Without tables the answer is a silent nullptr; only a
// missing row is logged.
const DLL_Datatables::cTimeBox_Attribute* TimeBoxInfo::FindAttribute(DLL_Datatables::eItemType boxType) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->TimeBox_DataTable.TimeBox_Attribute)
        if (row.ItemType == boxType) return &row;
    engine::Debug::LogError(engine::Format("TimeBox_Attribute has no row for {0}; the slot is skipped",
                                           engine::EnumName(boxType)));
    return nullptr;
}

void TimeBoxInfo::FastForwardTime(int32_t slotIdx, int32_t reduceTimeSec) {
    BoxSlot* slot = GetSlot(slotIdx);
    if (!slot || slot->state != BoxActiveState::Active || IsMinDate(slot->saveDateTime)) return;
    // A box started 100 seconds ago and cut by 1800 counts as started 1900 seconds ago. It stays
    // Active even when now due; InitSlot makes the switch to Finish.
    slot->saveDateTime = slot->saveDateTime.AddSeconds(-static_cast<double>(reduceTimeSec));
}

bool TimeBoxInfo::IsActiveSlot() const {
    return false;
}

bool TimeBoxInfo::IsActivePossibleSlot(int32_t slotIdx) const {
    // Position 1 reads the first slot; 0 or a position past the end answers false.
    const int32_t pos = slotIdx - 1;
    if (pos < 0 || pos >= static_cast<int32_t>(slots.size())) return false;
    const BoxSlot& slot = slots[static_cast<size_t>(pos)];
    return slot.boxType != DLL_Datatables::eItemType::IT_None && slot.state == BoxActiveState::None;
}

double TimeBoxInfo::GetMaxRemainTime() {
    // Starting at 0 keeps overdue boxes from giving a negative result.
    double longest = 0.0;
    for (const BoxSlot& slot : slots) {
        if (slot.state != BoxActiveState::Active) continue;
        // Rows are copied on first use, which spares later calls the table search and is why the
        // method is not const. A type without a row is not cached, so it is looked up again on the
        // next call.
        auto cached = std::find_if(haveBoxAttrList.begin(), haveBoxAttrList.end(),
                                   [&](const auto& r) { return r.ItemType == slot.boxType; });
        const DLL_Datatables::cTimeBox_Attribute* attr = nullptr;
        if (cached != haveBoxAttrList.end()) {
            attr = &*cached;
        } else {
            attr = FindAttribute(slot.boxType);
            if (!attr) continue;
            haveBoxAttrList.push_back(*attr);
            // Taken anew after push_back, as growth may move the elements; the pointer is not kept
            // beyond this pass.
            attr = &haveBoxAttrList.back();
        }
        const double remain =
            attr->OpenTimeSec - (engine::DeviceClock::Now() - slot.saveDateTime).TotalSeconds();
        if (remain > longest) longest = remain;
    }
    return longest;
}
