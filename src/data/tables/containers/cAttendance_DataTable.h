#pragma once
// The attendance rewards per day.
#include "data/tables/TableRows.h"

namespace DLL_Datatables {

// clang-format off
#define cAttendance_Attribute_COLUMNS(X)                                                                     \
    X(eAttendanceType, AttendanceType) X(int32_t, AttendanceDay) X(int32_t, FixRewardIDX)
STARHOLD_ROW(cAttendance_Attribute)

#define cAttendance_DataTable_SHEETS(S, C) S(C, Attendance_Attribute)
// clang-format on

class cAttendance_DataTable {
  public:
    cAttendance_DataTable_SHEETS(STARHOLD_SHEET_FIELD, Attendance_DataTable)
};

}  // namespace DLL_Datatables
