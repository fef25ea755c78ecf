// The mission center driven by a shipped script from the main page: the first attendance day is taken,
// its gold credited and the day marked in the stored document.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "testkit/app/ShippedScriptRun.h"

namespace {

using testkit::RunResult;

// FixReward 15001: the first attendance day.
constexpr int64_t kDayOneGold = 2000;

TEST(MissionCenterScriptTest, TheFirstAttendanceDayIsTakenFromTheMainPage) {
    ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary())) << "build the starhold target";
    testkit::ShippedScriptRun run("lobby_boot.script");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    auto doc = nlohmann::json::parse(run.StoredDocument());
    doc["clearChapterList"] = {1, 2, 3, 4, 5, 6};
    doc["ingameCacheData"]["chapter"]["lastClearChapter"] = 6;
    // No idle reward waits, so no automatic popup covers the main page.
    doc["saveOffRewardDate"] = doc["lastConnectDay"];
    const int64_t gold = doc["financeAsset"]["FT_Gold"].get<int64_t>();
    run.StoreDocument(doc.dump());

    run.Run("mission_center.script");
    const RunResult& r = run.result;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("popup: ShowReward\npopup: MissionCenter\n"), std::string::npos) << r.out;
    auto after = nlohmann::json::parse(run.StoredDocument());
    EXPECT_EQ(after["attendance"]["dic7DayAttendance"]["1"]["isTake"], true);
    EXPECT_EQ(after["attendance"]["dic7DayAttendance"]["2"]["isTake"], false);
    EXPECT_EQ(after["financeAsset"]["FT_Gold"].get<int64_t>(), gold + kDayOneGold);
}

}  // namespace
