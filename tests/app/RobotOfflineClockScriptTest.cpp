// A clock set back between two runs must not lower the robots' offline time: the second run starts five
// seconds before the first one quit.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "testkit/app/ShippedScriptRun.h"

namespace {

// Three runs share one data folder: the first produces a document to edit, the second stamps a
// quit time into it, and the third starts before that stamp.
TEST(RobotOfflineClockScriptTest, ARunStartedBeforeTheLastQuitCreditsNothing) {
    ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary())) << "build the starhold target";
    testkit::ShippedScriptRun run("lobby_boot.script");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    auto doc = nlohmann::json::parse(run.StoredDocument());
    doc["clearChapterList"] = nlohmann::json::array();
    for (int c = 1; c <= 12; ++c) doc["clearChapterList"].push_back(c);
    doc["ingameCacheData"]["chapter"]["lastClearChapter"] = 12;
    for (auto& t : doc["tutorials"]) t["isEnd"] = true;
    // Zero seconds and the earliest date clear what the first run left, so a stamp or credit found
    // later comes from the runs below.
    doc["buildInfo"]["offRewardTimeSec"] = 0;
    doc["buildInfo"]["quitTime"] = "0001-01-01T00:00:00";
    run.StoreDocument(doc.dump());

    run.RunOptions({"--clock", "2026-12-26T12:00:00+00:00", "--seconds", "10"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    auto quit = nlohmann::json::parse(run.StoredDocument());
    ASSERT_NE(quit["buildInfo"]["quitTime"], "0001-01-01T00:00:00") << "the quit of an open base is stamped";

    // The previous run covers 12:00:00 to about 12:00:10, so this one starts about five seconds
    // before that quit and, lasting 1 second, also ends before it.
    run.RunOptions({"--clock", "2026-12-26T12:00:05+00:00", "--seconds", "1"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    auto after = nlohmann::json::parse(run.StoredDocument());
    EXPECT_EQ(after["buildInfo"]["offRewardTimeSec"], 0);
}

}  // namespace
