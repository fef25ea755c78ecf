// sdk.json: what each stand-in is scripted to answer, and the defaults when the file is absent or bad.
#include "sdk/SdkScript.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testkit/Harness.h"

namespace {

// Checks how the script of answers is read, from a file in the data folder and from text given to
// Parse. Parts are judged one by one, so a bad value falls back to its default while good ones
// beside it are kept. After the file changes, Reload has to run before Current is read.
class SdkScriptTest : public testkit::EngineFixture {};

TEST_F(SdkScriptTest, TheFileScriptsEveryStandInAndTheLastWordRepeats) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when Reload reads it.
    std::ofstream(H().DataDir() / sdk::SdkScript::kFileName) << R"({"network": "online",
               "ads": {"showSeconds": 1.5, "rewardedLoadFailures": 3, "shows": ["skip", "complete"]},
               "store": {"purchases": ["duplicate", "deferred"]},
               "push": {"token": "never", "tokenSeconds": 2},
               "games": {"SaveGame": "error"}})";
    sdk::SdkScript::Reload();
    const sdk::SdkScript& s = sdk::SdkScript::Current();
    EXPECT_EQ(s.network, sdk::SdkNetwork::Online);
    EXPECT_EQ(s.ads.showSeconds, 1.5f);
    EXPECT_EQ(s.ads.rewardedLoadFailures, 3);
    EXPECT_EQ(s.ads.interstitialLoadFailures, 0);
    EXPECT_EQ(sdk::SdkScript::Nth(s.ads.shows, 0), "skip");
    // Two words are listed, so index 7 lies past the end and gives the last one.
    EXPECT_EQ(sdk::SdkScript::Nth(s.ads.shows, 7), "complete");
    EXPECT_EQ(sdk::SdkScript::Nth(s.store.purchases, 1), "deferred");
    EXPECT_EQ(s.push.token, "never");
    EXPECT_EQ(s.push.tokenSeconds, 2.0f);
    EXPECT_EQ(s.games.at("SaveGame"), "error");
}

TEST_F(SdkScriptTest, AbsentSpoiledOrUnknownPartsKeepTheirDefaults) {
    sdk::SdkScript::Reload();  // no file
    EXPECT_EQ(sdk::SdkScript::Current().network, sdk::SdkNetwork::Device);
    EXPECT_EQ(sdk::SdkScript::Nth(sdk::SdkScript::Current().ads.shows, 3), "complete");

    EXPECT_EQ(sdk::SdkScript::Parse("{not json").store.purchases, std::vector<std::string>{"purchased"});
    // The unknown word drops out of its list, the negative time returns to 3 seconds, and a single
    // word in place of a list becomes a list of one.
    const sdk::SdkScript s = sdk::SdkScript::Parse(
        R"({"network": "satellite", "ads": {"shows": ["complete", "explode"], "showSeconds": -1},
            "store": {"purchases": "cancelled"}, "push": {"token": "sometimes"}})");
    EXPECT_EQ(s.network, sdk::SdkNetwork::Device);
    EXPECT_EQ(s.ads.shows, std::vector<std::string>{"complete"});
    EXPECT_EQ(s.ads.showSeconds, 3.0f);
    EXPECT_EQ(s.store.purchases, std::vector<std::string>{"cancelled"});
    EXPECT_EQ(s.push.token, "after");
}

}  // namespace
