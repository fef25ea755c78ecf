// The abilities page driven by the shipped script: five taps on the attack row buy the levels the start
// gold pays for, in the stored document and on the pictured page.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/tables/TableManager.h"
#include "data/tables/queries/Tower_DataTableQueries.h"
#include "testkit/app/ShippedScriptRun.h"

namespace {

using DLL_Datatables::eAbilityType;
using testkit::RunResult;

TEST(AbilityScriptTest, FiveTapsOnTheAttackRowBuyTheLevelsTheStartGoldAllows) {
    ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary())) << "build the starhold target";
    auto loaded = TableManager::Load(STARHOLD_ASSET_DIR "/tables");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    loaded.tables->OnOptimize();
    // What five taps can buy from 500 gold at the shipped prices.
    int64_t gold = 500;
    int32_t level = 0;
    for (int tap = 0; tap < 5; ++tap) {
        const auto* row =
            DLL_Datatables::GetAbilityData(loaded.tables->Tower_DataTable, eAbilityType::AT_ATK, level);
        ASSERT_TRUE(row);
        if (row->NeedGold > gold) break;
        gold -= row->NeedGold;
        ++level;
    }
    ASSERT_GT(level, 0);
    ASSERT_LT(level, 5) << "the start gold must run out before the fifth tap";

    testkit::ShippedScriptRun run("ability.script");
    const RunResult& r = run.result;
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const std::string text = run.StoredDocument();
    ASSERT_FALSE(text.empty());
    const auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc["mainAbility"]["dicAbilityLv"]["AT_ATK"], level);
    EXPECT_EQ(doc["financeAsset"]["FT_Gold"], gold);
    EXPECT_TRUE(run.ShotIsPng());
    EXPECT_NE(r.out.find("Page_Ability/statusGrid/StatusLevelLobby_List/curLv Label \"Lv." +
                         std::to_string(level) + "\""),
              std::string::npos)
        << r.out.substr(0, 4000);
}

}  // namespace
