// The idle reward seen from outside: a player with chapter 1 cleared and an idle period started 3 h
// ago finds the idle popup open in the lobby, and its take pays the 180 cycles of 10 gold and restarts
// the period at the tap.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/values/DateTime.h"
#include "testkit/app/ShippedScriptRun.h"

namespace {

using testkit::RunResult;

// The shipped runs' clock, and the idle period's start 3 h before it.
constexpr const char* kRunClock = "2026-12-26T10:00:00+00:00";
constexpr const char* kStart = "2026-12-26T07:00:00.0000000+00:00";

TEST(IdleRewardScriptTest, ThreeHoursAwayOpenTheIdlePopupAndItsTakePaysThemAndRestartsThePeriod) {
    ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary())) << "build the starhold target";
    testkit::ShippedScriptRun run("lobby_boot.script");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    auto doc = nlohmann::json::parse(run.StoredDocument());
    doc["clearChapterList"] = {1};
    doc["ingameCacheData"]["chapter"]["lastClearChapter"] = 1;
    doc["saveOffRewardDate"] = kStart;
    const int64_t gold = doc["financeAsset"]["FT_Gold"].get<int64_t>();
    run.StoreDocument(doc.dump());

    run.RunOptions({"--clock", kRunClock, "--seconds", "10", "--dump"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_NE(run.result.out.find("popup: OfflineRewardInfo\n"), std::string::npos) << run.result.out;
    // Opening the lobby again keeps the running period.
    const auto kept = nlohmann::json::parse(run.StoredDocument())["saveOffRewardDate"].get<std::string>();
    EXPECT_EQ(engine::DateTime::Parse(kept), engine::DateTime::Parse(kStart)) << kept;

    run.Run("idle_take.script");
    const RunResult& r = run.result;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.find("popup: OfflineRewardInfo\n"), std::string::npos) << r.out;
    const auto after = nlohmann::json::parse(run.StoredDocument());
    EXPECT_EQ(after["financeAsset"]["FT_Gold"].get<int64_t>(), gold + 1800);
    const auto restarted = engine::DateTime::Parse(after["saveOffRewardDate"].get<std::string>());
    const auto runStart = engine::DateTime::Parse(kRunClock);
    ASSERT_TRUE(restarted && runStart);
    // The tap comes a few seconds into the run.
    const double atTap = (*restarted - *runStart).TotalSeconds();
    EXPECT_GT(atTap, 0.0) << after["saveOffRewardDate"];
    EXPECT_LT(atTap, 30.0) << after["saveOffRewardDate"];
}

}  // namespace
