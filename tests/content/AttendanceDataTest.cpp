// The seven-day attendance: one more day per daily reset however long the player was away, the wait
// at day 7 until every day is taken, the new cycle after it, and the take states.
#include "content/AttendanceData.h"

#include <gtest/gtest.h>

#include <string>

#include "data/save/SaveJson.h"
#include "engine/values/DeviceClock.h"
#include "testkit/lobby/MissionFixture.h"

namespace {

class AttendanceDataTest : public lobbytest::MissionFixture {
  protected:
    // Loads the document again as a later start does, its last connection `days` days back.
    static void ReloadAfterDays(int days) {
        Doc().lastConnectDay = engine::DeviceClock::Now().AddDays(-days);
        const std::string text = SaveJson::Dump(SaveJson::ToJson(Doc()));
        GM().InitLobbyData(text);
    }
    static void TakeDays(std::initializer_list<int32_t> days) {
        for (int32_t day : days) Attendance().OnSyncTakeReward(day);
    }
};

TEST_F(AttendanceDataTest, ANewPlayerStartsAtDayOneWithSevenDaysToTake) {
    EXPECT_EQ(Attendance().possibleDay, 1);
    EXPECT_EQ(Attendance().dic7DayAttendance.Count(), 7u);
    EXPECT_EQ(Doc().GetAttendanceState(1), AttendanceTakeState::Possible);
    EXPECT_EQ(Doc().GetAttendanceState(2), AttendanceTakeState::DayLock);
    EXPECT_TRUE(Doc().IsAttendanceReward());
}

TEST_F(AttendanceDataTest, ThreeMissedDaysUnlockOnlyOneMoreDay) {
    TakeDays({1});
    ReloadAfterDays(3);
    EXPECT_EQ(Attendance().possibleDay, 2);
    EXPECT_EQ(Doc().GetAttendanceState(1), AttendanceTakeState::Take);
    EXPECT_EQ(Doc().GetAttendanceState(2), AttendanceTakeState::Possible);
    EXPECT_EQ(Doc().GetAttendanceState(3), AttendanceTakeState::DayLock);
    // A reload on the same day advances nothing.
    ReloadAfterDays(0);
    EXPECT_EQ(Attendance().possibleDay, 2);
}

TEST_F(AttendanceDataTest, TheCycleWaitsAtDaySevenUntilEveryDayIsTakenThenStartsAgain) {
    Attendance().possibleDay = 6;
    TakeDays({1, 2, 4, 5, 6});
    Attendance().ResetDay();
    EXPECT_EQ(Attendance().possibleDay, 7);
    TakeDays({7});

    // Day 3 is still takeable: the cycle waits.
    Attendance().ResetDay();
    EXPECT_EQ(Attendance().possibleDay, 7);
    EXPECT_EQ(Attendance().IsTakePossible(3), AttendanceTakeState::Possible);
    EXPECT_EQ(Attendance().IsTakePossible(7), AttendanceTakeState::Take);

    TakeDays({3});
    Attendance().ResetDay();
    EXPECT_EQ(Attendance().possibleDay, 1);
    for (const auto& [day, info] : Attendance().dic7DayAttendance) EXPECT_FALSE(info.isTake) << day;
    EXPECT_EQ(Attendance().IsTakePossible(1), AttendanceTakeState::Possible);
    EXPECT_EQ(Attendance().IsTakePossible(2), AttendanceTakeState::DayLock);
}

TEST_F(AttendanceDataTest, UnknownDaysAreLockedAndCannotBeTaken) {
    Attendance().possibleDay = 7;
    for (int32_t day : {0, 8, -1}) {
        EXPECT_EQ(Attendance().IsTakePossible(day), AttendanceTakeState::DayLock) << day;
        Attendance().OnSyncTakeReward(day);
    }
    EXPECT_EQ(Attendance().dic7DayAttendance.Count(), 7u);
    // A stored day that is not a key is not advanced.
    Attendance().possibleDay = 9;
    Attendance().ResetDay();
    EXPECT_EQ(Attendance().possibleDay, 9);
}

}  // namespace
