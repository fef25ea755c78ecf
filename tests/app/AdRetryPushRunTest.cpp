// The offline services scripted by sdk.json, seen from outside: a rewarded ad whose first loads fail is
// retried with a doubling wait until one loads, and a push service that never hands out a token never
// reports one.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "testkit/app/ShippedScriptRun.h"

namespace {

void WriteSdk(const testkit::ShippedScriptRun& run, const std::string& json) {
    std::ofstream(run.data.Path() / "sdk.json") << json;
}

TEST(AdRetryPushRunTest, FailedAdLoadsAreRetriedAfterTwoFourAndEightSecondsThenLoad) {
    ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary())) << "build the starhold target";
    testkit::ShippedScriptRun run(testkit::ShippedScriptRun::NoScript{});
    WriteSdk(run, R"({"network": "online", "ads": {"rewardedLoadFailures": 3}})");
    run.RunOptions({"--clock", "2026-12-26T10:00:00+00:00", "--seconds", "30"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    const std::string log = run.result.out + run.result.err;
    size_t at = 0;
    for (const char* line :
         {"Retrying in 2s", "Retrying in 4s", "Retrying in 8s", "OnRewardedAdLoadedEvent"}) {
        const size_t next = log.find(line, at);
        ASSERT_NE(next, std::string::npos) << "\"" << line << "\" after the lines before it in:\n" << log;
        at = next;
    }
}

TEST(AdRetryPushRunTest, APushServiceWithoutATokenReportsNone) {
    ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary())) << "build the starhold target";
    testkit::ShippedScriptRun run(testkit::ShippedScriptRun::NoScript{});
    WriteSdk(run, R"({"network": "online", "push": {"token": "never"}})");
    run.RunOptions({"--clock", "2026-12-26T10:00:00+00:00", "--seconds", "10"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ((run.result.out + run.result.err).find("push token received"), std::string::npos);

    // The default service hands one out, so the check above is not vacuous.
    testkit::ShippedScriptRun plain(testkit::ShippedScriptRun::NoScript{});
    WriteSdk(plain, R"({"network": "online"})");
    plain.RunOptions({"--clock", "2026-12-26T10:00:00+00:00", "--seconds", "10"});
    ASSERT_EQ(plain.result.exitCode, 0) << plain.result.err;
    EXPECT_NE((plain.result.out + plain.result.err).find("push token received"), std::string::npos);
}

}  // namespace
