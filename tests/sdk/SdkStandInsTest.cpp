// The offline platform stand-ins: what they keep and the files they leave in the data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/values/Format.h"
#include "sdk/Ads.h"
#include "sdk/Analytics.h"
#include "sdk/LocalNotifications.h"
#include "sdk/PushMessaging.h"
#include "testkit/Harness.h"

namespace {

class SdkStandInsTest : public testkit::EngineFixture {
  protected:
    nlohmann::json ReadNotifications() {
        std::ifstream in(H().DataDir() / sdk::LocalNotifications::kFileName);
        return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    }
};

TEST_F(SdkStandInsTest, NotificationsNeedTheirChannelAndAreMirroredToTheFile) {
    sdk::LocalNotification n;
    n.channel = "A_D_Channel";
    n.title = "Box";
    n.delaySeconds = 3600;
    EXPECT_EQ(sdk::LocalNotifications::Schedule(n), "");

    sdk::LocalNotifications::RegisterChannel({"A_D_Channel", "Reminders", "Reminders"});
    const std::string first = sdk::LocalNotifications::Schedule(n);
    n.title = "Idle";
    const std::string second = sdk::LocalNotifications::Schedule(n);
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, second);

    nlohmann::json doc = ReadNotifications();
    ASSERT_EQ(doc["scheduled"].size(), 2u);
    EXPECT_EQ(doc["scheduled"][0]["title"], "Box");
    EXPECT_EQ(doc["scheduled"][0]["delaySeconds"], 3600);
    // Harness clock 2026-12-18 12:00 +09:00, one hour on.
    EXPECT_EQ(doc["scheduled"][0]["fireTime"], "2026-12-18T13:00:00.0000000+09:00");
    EXPECT_EQ(doc["channels"][0]["id"], "A_D_Channel");

    sdk::LocalNotifications::Cancel(first);
    EXPECT_EQ(ReadNotifications()["scheduled"].size(), 1u);
    sdk::LocalNotifications::CancelAll();
    EXPECT_TRUE(ReadNotifications()["scheduled"].empty());

    sdk::LocalNotifications::SetAvailable(false);
    EXPECT_EQ(sdk::LocalNotifications::Schedule(n), "");
}

TEST_F(SdkStandInsTest, PushTokenArrivesAfterTheDelayInRealTime) {
    std::string got;
    int calls = 0;
    sdk::PushMessaging::Initialize([&](const std::string& token) {
        got = token;
        ++calls;
    });
    Frames(2);
    EXPECT_TRUE(got.empty());
    Seconds(sdk::PushMessaging::kTokenDelaySeconds + 0.05);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(got.size(), 36u);
    EXPECT_EQ(sdk::PushMessaging::Token(), got);
    // A second start asks for no new token.
    sdk::PushMessaging::Initialize([&](const std::string&) { ++calls; });
    Seconds(1.0);
    EXPECT_EQ(calls, 1);

    sdk::PushMessaging::Subscribe("/topics/Notice");
    EXPECT_EQ(sdk::PushMessaging::Topics().count("/topics/Notice"), 1u);
    sdk::PushMessaging::Unsubscribe("/topics/Notice");
    EXPECT_TRUE(sdk::PushMessaging::Topics().empty());
}

TEST_F(SdkStandInsTest, AnalyticsLinesCarryServiceEventAndParams) {
    sdk::Analytics::LogAttributionEvent("RV_finish", {{"Placement", "ADT_Revival"}});
    std::ifstream in(H().DataDir() / sdk::Analytics::kFileName);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    nlohmann::json j = nlohmann::json::parse(line);
    EXPECT_EQ(j["service"], "attribution");
    EXPECT_EQ(j["event"], "RV_finish");
    EXPECT_EQ(j["params"]["Placement"], "ADT_Revival");
    EXPECT_EQ(j["time"], "2026-12-18T12:00:00.0000000+09:00");
}

TEST_F(SdkStandInsTest, AdsStartAtOnceAndAnswerEachShowAfterAFewFramesAsThePolicySays) {
    EXPECT_FALSE(sdk::Ads::IsRewardedAdReady());
    bool result = false;
    sdk::Ads::Initialize([&](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    EXPECT_TRUE(sdk::Ads::IsInitialized());
    EXPECT_TRUE(sdk::Ads::IsRewardedAdReady());

    std::vector<sdk::AdAnswer> answers;
    sdk::Ads::ShowRewarded([&](sdk::AdAnswer a) { answers.push_back(a); });
    sdk::Ads::SetAnswer(sdk::AdAnswer::Skip);
    sdk::Ads::ShowRewarded([&](sdk::AdAnswer a) { answers.push_back(a); });
    Frames(sdk::Ads::kAnswerFrames - 1);
    EXPECT_TRUE(answers.empty());
    Frame();
    // Each show keeps the answer the policy gave when it was asked.
    EXPECT_EQ(answers, (std::vector<sdk::AdAnswer>{sdk::AdAnswer::Complete, sdk::AdAnswer::Skip}));
    EXPECT_EQ(sdk::Ads::ShowCount(), 2);

    sdk::Ads::SetRewardedAdReady(false);
    EXPECT_FALSE(sdk::Ads::IsRewardedAdReady());
}

}  // namespace
