/*
 * Runs the seven-day attendance cycle on saved data. Init must come first, since ResetDay does
 * nothing while possibleDay has no entry, as with its default of -1.
 */
#include "content/AttendanceData.h"

#include "data/tables/TableManager.h"

using DLL_Datatables::eAttendanceType;

void AttendanceData::Init() {
    if (possibleDay < 1) possibleDay = 1;
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    // Days that already have an entry are skipped, which keeps their taken flags from the save.
    for (const auto& row : tables->Attendance_DataTable.Attendance_Attribute)
        if (row.AttendanceType == eAttendanceType::ADT_7Attendance &&
            !dic7DayAttendance.ContainsKey(row.AttendanceDay))
            dic7DayAttendance.Add(row.AttendanceDay, AttendanceDayInfo{});
}

void AttendanceData::ResetDay() {
    if (!dic7DayAttendance.ContainsKey(possibleDay)) return;
    possibleDay += 1;
    // From day 3 the call simply ends at day 4. From day 6 or 7 it goes on with day 7, and one day
    // still open to take keeps the cycle there; otherwise it restarts at day 1 with all flags
    // cleared.
    if (possibleDay < 7) return;
    possibleDay = 7;
    if (const TableManager* tables = TableManager::Instance()) {
        for (const auto& row : tables->Attendance_DataTable.Attendance_Attribute)
            if (row.AttendanceType == eAttendanceType::ADT_7Attendance &&
                IsTakePossible(row.AttendanceDay) == AttendanceTakeState::Possible)
                return;
    }
    possibleDay = 1;
    for (auto& [day, info] : dic7DayAttendance) info.isTake = false;
}

AttendanceTakeState AttendanceData::IsTakePossible(int32_t day) const {
    const AttendanceDayInfo* info = dic7DayAttendance.Find(day);
    if (!info || possibleDay < day) return AttendanceTakeState::DayLock;
    return info->isTake ? AttendanceTakeState::Take : AttendanceTakeState::Possible;
}

void AttendanceData::OnSyncTakeReward(int32_t day) {
    if (AttendanceDayInfo* info = dic7DayAttendance.Find(day); info && !info->isTake) info->isTake = true;
}
