// The command-center board's ore exchange driven by a shipped script on a prepared document: 250 tin
// exchange in whole units of 100 for 50 gold each, leaving 50 tin and showing the reward.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "testkit/app/ShippedScriptRun.h"

namespace {

using testkit::RunResult;

TEST(MiningExchangeScriptTest, TheExchangeTabTurnsTwoHundredOfTwoHundredFiftyTinIntoOneHundredGold) {
    ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary())) << "build the starhold target";
    testkit::ShippedScriptRun run("lobby_boot.script");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    auto doc = nlohmann::json::parse(run.StoredDocument());
    doc["clearChapterList"] = nlohmann::json::array();
    for (int c = 1; c <= 12; ++c) doc["clearChapterList"].push_back(c);
    doc["ingameCacheData"]["chapter"]["lastClearChapter"] = 12;
    for (auto& t : doc["tutorials"]) t["isEnd"] = true;
    doc["financeAsset"]["FT_Tin"] = 250;
    const int64_t gold = doc["financeAsset"]["FT_Gold"].get<int64_t>();
    run.StoreDocument(doc.dump());

    run.Run("mining_exchange.script");
    const RunResult& r = run.result;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("popup: ShowReward"), std::string::npos) << r.out.substr(0, 4000);
    auto after = nlohmann::json::parse(run.StoredDocument());
    EXPECT_EQ(after["financeAsset"]["FT_Tin"].get<int64_t>(), 50);
    EXPECT_EQ(after["financeAsset"]["FT_Gold"].get<int64_t>(), gold + 100);
}

}  // namespace
