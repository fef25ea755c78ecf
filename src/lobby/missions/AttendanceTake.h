#pragma once
// What the two attendance rows share: the day's state, its look, and the take with its refusals.
#include <cstdint>
#include <vector>

#include "content/AttendanceDayInfo.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Controls.h"

namespace attendance_take {

// The day's state in the save document; DayLock without one.
AttendanceTakeState StateOf(int32_t day);
// The reward row a fixed reward credits.
DLL_Datatables::cRandomFixReward Row(const DLL_Datatables::cFixReward& fix);
// The taken mark for a taken day, and the take button's sprite (yellow while takeable).
void ShowState(AttendanceTakeState state, const engine::Ref<engine::GameObject>& lockObj,
               const engine::Ref<engine::ui::Button>& buyBtn);
// Refuses a taken day (329), a locked day (330) and rewards whose boxes find no free slots (349), each
// with a toast and nothing taken; does nothing without rows. Otherwise marks the day, credits the rows
// in the same save and broadcasts the attendance update. True when taken.
bool Take(int32_t day, const std::vector<DLL_Datatables::cRandomFixReward>& rows);

}  // namespace attendance_take
