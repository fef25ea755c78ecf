// The offline platform stand-ins: what they keep and the files they leave in the data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/values/Format.h"
#include "sdk/Ads.h"
#include "sdk/Analytics.h"
#include "sdk/LocalNotifications.h"
#include "sdk/PushMessaging.h"
#include "sdk/SdkScript.h"
#include "testkit/Harness.h"
#include "ui/Driver.h"

namespace {

class SdkStandInsTest : public testkit::EngineFixture {
  protected:
    // Reads the whole file anew at each call, so a check sees what is on disk at that moment. A
    // missing or broken file makes the parse throw.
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
    // The channel is not registered yet, so no id comes back and nothing is scheduled, as the
    // count of two further down confirms.
    EXPECT_EQ(sdk::LocalNotifications::Schedule(n), "");

    sdk::LocalNotifications::RegisterChannel({"A_D_Channel", "Reminders", "Reminders"});
    const std::string first = sdk::LocalNotifications::Schedule(n);
    // The same object is scheduled again under another title. The first entry still reads Box in
    // the file, so a later change to the object does not reach it.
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

    // The channel has stayed registered, so the empty id here comes from availability alone.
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
    // The margin of 0.05 s puts the end of the wait just past the delay, when the token must have
    // come exactly once.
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

// Runs the same wait for both words. With "after" the token comes between the checks at 1.9 and
// 2.1 s, around the scripted 2; with "never" both checks find no call.
TEST_F(SdkStandInsTest, TheScriptSetsThePushTokensWaitOrWithholdsIt) {
    for (const char* word : {"after", "never"}) {
        SCOPED_TRACE(word);
        // Without this the second pass would find push messaging already started, and Initialize
        // would ask for no new token.
        sdk::PushMessaging::Reset();
        sdk::SdkScript script;
        script.push.token = word;
        script.push.tokenSeconds = 2.0f;
        sdk::SdkScript::Set(script);
        int calls = 0;
        sdk::PushMessaging::Initialize([&](const std::string&) { ++calls; });
        Seconds(1.9);
        EXPECT_EQ(calls, 0);
        Seconds(0.2);
        EXPECT_EQ(calls, std::string(word) == "after" ? 1 : 0);
    }
}

TEST_F(SdkStandInsTest, AnalyticsLinesCarryServiceEventAndParams) {
    sdk::Analytics::LogAttributionEvent("RV_finish", {{"Placement", "ADT_Revival"}});
    std::ifstream in(H().DataDir() / sdk::Analytics::kFileName);
    std::string line;
    // An event is one JSON object on a line of its own, so a single getline yields a complete
    // record.
    ASSERT_TRUE(std::getline(in, line));
    nlohmann::json j = nlohmann::json::parse(line);
    EXPECT_EQ(j["service"], "attribution");
    EXPECT_EQ(j["event"], "RV_finish");
    EXPECT_EQ(j["params"]["Placement"], "ADT_Revival");
    EXPECT_EQ(j["time"], "2026-12-18T12:00:00.0000000+09:00");
}

// The passes play the words of the shows list one after the other, so the endings below must stand
// in the same order. The reward may come before or after hidden, twice or not at all, and a failed
// display brings neither revenue nor hidden.
TEST_F(SdkStandInsTest, AdUnitsLoadShowAndCallBackInTheOrderOfEachScriptedEnding) {
    std::vector<std::string> calls;
    sdk::AdUnitCallbacks cb;
    cb.onLoaded = [&](const std::string& id) { calls.push_back("loaded " + id); };
    cb.onLoadFailed = [&](const std::string& id, int) { calls.push_back("loadFailed " + id); };
    cb.onDisplayFailed = [&](const std::string&, int) { calls.push_back("displayFailed"); };
    cb.onHidden = [&](const std::string&) { calls.push_back("hidden"); };
    cb.onRevenuePaid = [&](const std::string&, const sdk::AdRevenueInfo&) { calls.push_back("revenue"); };
    cb.onRewardReceived = [&](const std::string&) { calls.push_back("reward"); };
    sdk::SdkScript script;
    script.ads.showSeconds = 0.0f;
    // The first load fails and the second succeeds, which is why load runs twice before the
    // checks.
    script.ads.rewardedLoadFailures = 1;
    script.ads.shows = {"complete", "skip", "display-fail", "double-reward", "reward-after-hidden"};
    sdk::SdkScript::Set(script);

    bool ready = false;
    sdk::Ads::Initialize([&](bool ok) { ready = ok; });
    EXPECT_TRUE(ready);
    sdk::Ads::SetCallbacks(sdk::AdUnitKind::Rewarded, cb);
    // The answer to a load comes some frames later, so the wait is part of the helper.
    auto load = [&] {
        sdk::Ads::Load(sdk::AdUnitKind::Rewarded, "r");
        Frames(sdk::Ads::kLoadFrames);
    };
    load();
    load();
    EXPECT_EQ(calls, (std::vector<std::string>{"loadFailed r", "loaded r"}));
    EXPECT_TRUE(sdk::Ads::IsReady(sdk::AdUnitKind::Rewarded, "r"));
    EXPECT_FALSE(sdk::Ads::IsReady(sdk::AdUnitKind::Rewarded, "other"));

    const std::vector<std::vector<std::string>> endings = {{"revenue", "reward", "hidden"},
                                                           {"revenue", "hidden"},
                                                           {"displayFailed"},
                                                           {"revenue", "reward", "reward", "hidden"},
                                                           {"revenue", "hidden", "reward"}};
    for (const auto& ending : endings) {
        load();
        // Removes the message of the load, so just the events of the show are compared.
        calls.clear();
        sdk::Ads::Show(sdk::AdUnitKind::Rewarded, "r");
        EXPECT_FALSE(sdk::Ads::IsReady(sdk::AdUnitKind::Rewarded, "r")) << "a shown ad is used up";
        Frames(sdk::Ads::kAnswerFrames);
        EXPECT_EQ(calls, ending);
    }
    // A unit shown without a load fails to display.
    calls.clear();
    // The ad was used up by the show before, so the unit is not ready and the script's last word,
    // reward-after-hidden, does not come into play.
    sdk::Ads::Show(sdk::AdUnitKind::Rewarded, "r");
    Frames(sdk::Ads::kAnswerFrames);
    EXPECT_EQ(calls, std::vector<std::string>{"displayFailed"});
    // Five scripted shows and the one without a load: a display that fails is counted too.
    EXPECT_EQ(sdk::Ads::ShowCount(), 6);
}

// A shown ad covers the screen as its own overlay, which the screen dump lists, for the scripted
// seconds of unscaled time; time scale 0 does not hold it.
TEST_F(SdkStandInsTest, AShownAdIsAnOverlayInTheDumpUntilItsSecondsHavePassed) {
    sdk::SdkScript script;
    script.ads.showSeconds = 1.0f;
    sdk::SdkScript::Set(script);
    sdk::Ads::Initialize([](bool) {});
    bool hidden = false;
    sdk::AdUnitCallbacks cb;
    // Just this callback is set, although the default ending, complete, also brings revenue and a
    // reward.
    cb.onHidden = [&](const std::string&) { hidden = true; };
    sdk::Ads::SetCallbacks(sdk::AdUnitKind::Rewarded, cb);
    sdk::Ads::Load(sdk::AdUnitKind::Rewarded, "r");
    Frames(sdk::Ads::kLoadFrames);
    // Set after the load, so the frames given to loading still run at the normal scale.
    engine::Time::SetTimeScale(0.0f);
    sdk::Ads::Show(sdk::AdUnitKind::Rewarded, "r");
    Frames(2);
    EXPECT_NE(engine::ui::Driver::Dump().find(std::string(sdk::Ads::kOverlayName) + "/Board"),
              std::string::npos);
    EXPECT_FALSE(hidden);
    Seconds(1.1);
    // The wait passes the scripted second by 0.1 s, and these frames leave room for the callback
    // that follows the end of the show.
    Frames(sdk::Ads::kAnswerFrames);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(engine::ui::Driver::Dump().find(sdk::Ads::kOverlayName), std::string::npos);
    // The time scale is set for the whole engine, not for this ad, so it is put back to normal.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
