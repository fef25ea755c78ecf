// The analytics wrappers, the small-market switch and the first-day play-time marks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Prefs.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/startup/ApplicationData.h"
#include "sdk/Analytics.h"
#include "testkit/Harness.h"

namespace {

// ApplicationData is static and one test here changes its MarketType, so it is reset on both sides
// of each test.
class AnalyticsEventsTest : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        testkit::EngineFixture::SetUp();
        ApplicationData::ResetForTest();
    }
    void TearDown() override {
        ApplicationData::ResetForTest();
        testkit::EngineFixture::TearDown();
    }
    static GameManager& Gm() { return *GameManager::Instance(); }
    // The first day ends a day after the start; so much play time is counted.
    void FirstDayWithPlay(int storedSeconds, float unsaved) {
        // The entry holds the end of the first day as text, not its start, hence now plus one day.
        engine::Prefs::SetString("FirstLaunchTimeAfterDay", engine::DeviceClock::Now().AddDays(1).ToString());
        engine::Prefs::SetInt("AppPlayTimeSec", storedSeconds);
        // Seconds played but not yet stored; SaveTime adds them to AppPlayTimeSec and sets them
        // back to zero.
        Gm().appPlayTime = unsaved;
    }
    // Joining service and name lets one comparison check the target, the order and the number of
    // events.
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const auto& e : sdk::Analytics::Sent()) out.push_back(e.service + ":" + e.name);
        return out;
    }
};

TEST_F(AnalyticsEventsTest, WrappersSendToTheirServicesAndAppendLines) {
    Gm().SetAnalyticsLogEvent("BuyStamina_DIA");
    Gm().SetAttributionLogEvent("timer", {{"time", "3"}});
    Gm().SetAttributionSDKEvent("IngameTutorial_End_TT_IngameBasic");
    EXPECT_EQ(Names(), (std::vector<std::string>{"analytics:BuyStamina_DIA", "attribution:timer",
                                                 "attribution_sdk:IngameTutorial_End_TT_IngameBasic"}));
    EXPECT_EQ(sdk::Analytics::Sent()[1].Param("time"), "3");
    std::ifstream in(H().DataDir() / sdk::Analytics::kFileName);
    std::string line;
    int lines = 0;
    // Three sends must give three lines: a wrapper that rewrote the file instead of appending
    // would leave fewer.
    while (std::getline(in, line)) {
        ++lines;
        EXPECT_EQ(line.front(), '{');
    }
    EXPECT_EQ(lines, 3);
}

TEST_F(AnalyticsEventsTest, SmallMarketSendsAndLogsNothing) {
    ApplicationData::MarketType = MarketType::SmallMarket;
    engine::LogCapture log;
    Gm().SetAnalyticsLogEvent("a");
    Gm().SetAttributionLogEvent("timer", {{"time", "1"}});
    Gm().SetAttributionSDKEvent("c");
    // An hour of unsaved play would pass several ten-minute marks in another market, so the empty
    // list also covers the events of SaveTime.
    FirstDayWithPlay(0, 3600.0f);
    Gm().SaveTime();
    EXPECT_TRUE(sdk::Analytics::Sent().empty());
    // All three wrapper names begin with Set, so one search covers their log lines.
    for (const auto& e : log.Entries()) EXPECT_EQ(e.text.find("Set"), std::string::npos) << e.text;
    EXPECT_FALSE(std::filesystem::exists(H().DataDir() / sdk::Analytics::kFileName));
}

TEST_F(AnalyticsEventsTest, FirstDayMarksAreSentOnceEachInOrder) {
    // One save catches up on each mark passed: 35 minutes are past 10, 20 and 30 but short of 40.
    FirstDayWithPlay(0, 35.0f * 60.0f);
    Gm().SaveTime();
    EXPECT_EQ(Names(), (std::vector<std::string>{"analytics:B_DayPlayTime_010_minutes",
                                                 "analytics:B_DayPlayTime_020_minutes",
                                                 "analytics:B_DayPlayTime_030_minutes"}));
    for (const char* key :
         {"B_DayPlayTime_010_minutes", "B_DayPlayTime_020_minutes", "B_DayPlayTime_030_minutes"})
        EXPECT_EQ(engine::Prefs::GetInt(key, 0), 1) << key;
    EXPECT_EQ(engine::Prefs::GetInt("AppPlayTimeSec", 0), 35 * 60);
    EXPECT_FLOAT_EQ(Gm().appPlayTime, 0.0f);
    // A later save in the same minute: nothing new.
    Gm().appPlayTime = 20.0f;
    // 2100 + 20 = 2120 seconds is still past the same three marks, which must not go out twice.
    Gm().SaveTime();
    EXPECT_EQ(sdk::Analytics::Sent().size(), 3u);
}

TEST_F(AnalyticsEventsTest, MarksStopAtTwoHours) {
    // 7200 stored and 600 new seconds make 130 minutes. No mark was sent before, so one save sends
    // all twelve, and none for 130.
    FirstDayWithPlay(120 * 60, 10.0f * 60.0f);
    Gm().SaveTime();
    ASSERT_EQ(sdk::Analytics::Sent().size(), 12u);
    EXPECT_EQ(sdk::Analytics::Sent().back().name, "B_DayPlayTime_120_minutes");
}

TEST_F(AnalyticsEventsTest, NoMarksAfterTheFirstDayOrWithoutNewPlay) {
    FirstDayWithPlay(0, 30.0f * 60.0f);
    // One second past the end that the helper has just stored.
    engine::DeviceClock::Advance(86400.0 + 1.0);
    Gm().SaveTime();
    EXPECT_TRUE(sdk::Analytics::Sent().empty());

    // The helper opens a new first day from the moved clock. The 30 stored minutes have unsent
    // marks, but without unsaved time the save sends none.
    FirstDayWithPlay(30 * 60, 0.0f);
    Gm().SaveTime();
    EXPECT_TRUE(sdk::Analytics::Sent().empty());
}

}  // namespace
