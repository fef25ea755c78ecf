// The gold dungeon's sweep driven by a shipped script on a prepared document: one key is spent, the
// last cleared stage's reward is granted once, and no clear is recorded.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "testkit/app/ShippedScriptRun.h"

namespace {

using testkit::RunResult;

constexpr int kGoldKey = 5;      // IT_GoldKey
constexpr int kGoldDungeon = 1;  // DGT_Gold
// FixReward 12103: the clear reward of the gold dungeon's stage 3.
constexpr int64_t kStage3Gold = 2344;

nlohmann::json& GoldKeys(nlohmann::json& doc) {
    for (auto& entry : doc["secondFinance"]["list"])
        if (entry["fTtype"] == kGoldKey) return entry;
    static nlohmann::json none;
    return none;
}

nlohmann::json& GoldDungeon(nlohmann::json& doc) {
    for (auto& stage : doc["dungeonInfo"]["stageInfoList"])
        if (stage["dungeonType"] == kGoldDungeon) return stage;
    static nlohmann::json none;
    return none;
}

TEST(DungeonSweepScriptTest, TheSweepSpendsOneKeyAndGrantsTheThirdStagesRewardOnce) {
    ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary())) << "build the starhold target";
    testkit::ShippedScriptRun run("lobby_boot.script");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    auto doc = nlohmann::json::parse(run.StoredDocument());
    doc["clearChapterList"] = {1, 2};
    doc["ingameCacheData"]["chapter"]["lastClearChapter"] = 2;
    GoldDungeon(doc)["clearChapterList"] = {1, 2, 3};
    GoldDungeon(doc)["selectChapterIdx"] = 1;
    GoldKeys(doc)["value"] = 2;
    const int64_t gold = doc["financeAsset"]["FT_Gold"].get<int64_t>();
    run.StoreDocument(doc.dump());

    run.Run("dungeon_sweep.script");
    const RunResult& r = run.result;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("popup: ShowReward"), std::string::npos) << r.out;
    auto after = nlohmann::json::parse(run.StoredDocument());
    EXPECT_EQ(GoldKeys(after)["value"], 1);
    EXPECT_EQ(after["financeAsset"]["FT_Gold"].get<int64_t>(), gold + kStage3Gold);
    EXPECT_EQ(GoldDungeon(after)["clearChapterList"], nlohmann::json({1, 2, 3}));
    EXPECT_EQ(after["clearChapterList"], nlohmann::json({1, 2}));
}

}  // namespace
