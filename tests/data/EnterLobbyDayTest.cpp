// The day logic of a load under the fake device clock: which returns run the daily reset, and which
// count as a clock turned back.
#include <functional>

#include "testkit/save/SaveTestFixture.h"

namespace {

using savetest::SaveFixture;

struct DayCase {
    const char* name;
    std::function<void()> move;  // from 2026-12-18 12:00 +09:00, the last connection
    bool reset;
    bool turnedBack;
};

class EnterLobbyDayTest : public SaveFixture, public ::testing::WithParamInterface<DayCase> {};

TEST_P(EnterLobbyDayTest, RunsTheDailyResetOnANewCalendarDayOnly) {
    const DayCase& c = GetParam();
    NewPlayer();
    const engine::DateTime last = Doc().lastConnectDay;
    // Marks that the daily reset clears: a used fast reward, a used ad, a day offer marker.
    Doc().fastCharge->staminaCnt = 0;
    Doc().adInfo->AddCount(DLL_Datatables::eAdsType::ADT_InstantChargeReward, 2);
    GM().SaveEnterLobby();
    engine::Prefs::SetInt("DayADpass2Open", 1);
    const int64_t logins = Doc().mission->records.loginCnt;

    c.move();
    Reload(Stored());

    EXPECT_EQ(Doc().fastCharge->staminaCnt, c.reset ? 3 : 0);
    EXPECT_EQ(Doc().GetAdPossibleCount(DLL_Datatables::eAdsType::ADT_InstantChargeReward), c.reset ? 3 : 1);
    EXPECT_EQ(engine::Prefs::HasKey("DayADpass2Open"), !c.reset);
    // The mission reset counts one more login and advances attendance.
    EXPECT_EQ(Doc().mission->records.loginCnt, logins + (c.reset ? 1 : 0));
    EXPECT_EQ(Doc().attendance->possibleDay, c.reset ? 2 : 1);
    EXPECT_EQ(GM().isEnterLobbyLock, c.turnedBack);
    EXPECT_EQ(Doc().IsTimeTurnedToPast(), c.turnedBack);
    if (c.turnedBack)
        EXPECT_TRUE(Doc().lastConnectDay.ExactlyEquals(last));
    else
        EXPECT_TRUE(Doc().lastConnectDay.ExactlyEquals(engine::DeviceClock::Now()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnterLobbyDayTest,
    ::testing::Values(
        DayCase{"LaterTheSameDay", [] { engine::DeviceClock::Advance(11 * 3600.0); }, false, false},
        DayCase{"NextDay", [] { engine::DeviceClock::Advance(12 * 3600.0 + 1); }, true, false},
        DayCase{"SameDayAYearLater",
                [] { engine::DeviceClock::SetFake(engine::DateTime::Local(2027, 12, 18, 12, 0, 0, 540)); },
                true, false},
        DayCase{"SameDayOfTheYearInALeapYear",
                [] { engine::DeviceClock::SetFake(engine::DateTime::Local(2028, 12, 17, 12, 0, 0, 540)); },
                true, false},
        DayCase{"StepBack", [] { engine::DeviceClock::Advance(-60.0); }, false, true},
        DayCase{"StepBackADay", [] { engine::DeviceClock::Advance(-86400.0); }, false, true},
        // Daylight saving ends: the local reading goes back an hour, the instant does not.
        DayCase{"DaylightSavingFallBack",
                [] {
                    engine::DeviceClock::Advance(600.0);
                    engine::DeviceClock::SetFakeOffset(480);
                },
                false, false},
        // Same instant, new zone: the local date turns back to the 17th, yet no day has passed.
        DayCase{"ZoneChangeAtTheSameInstant", [] { engine::DeviceClock::SetFakeOffset(-12 * 60); }, false,
                false},
        DayCase{"ZoneChangeWestAcrossMidnight",
                [] {
                    engine::DeviceClock::SetFake(engine::DateTime::Local(2026, 12, 18, 23, 30, 0, 540));
                    engine::DeviceClock::SetFakeOffset(0);
                },
                false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnterLobbyDayTest, TheTurnedBackClockSavesButNeverStampsOrResets) {
    NewPlayer();
    GM().SaveEnterLobby();
    const std::string before = Stored();
    engine::DeviceClock::Advance(-3600.0);
    Reload(before);
    EXPECT_TRUE(GM().isEnterLobbyLock);
    EnterLobbyData stored;
    std::string error;
    ASSERT_TRUE(SaveJson::Read(Stored(), stored, error)) << error;
    EXPECT_TRUE(stored.lastConnectDay.ExactlyEquals(Doc().lastConnectDay));
}

}  // namespace
