// A fresh install's stored abilities stand on the shipped table: each lobby stat is its Ability_Upgrade
// row at the starting level, and the resume cache leaves every ability the coin levels up to the top.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/tables/TableManager.h"
#include "data/tables/queries/Tower_DataTableQueries.h"
#include "engine/platform/Prefs.h"
#include "testkit/Process.h"

namespace {

using DLL_Datatables::eAbilityType;

// Boots the binary once on an empty data folder, then reads the save document and loads the
// shipped tables in the test process, so the expected numbers come from the tables instead of
// being written here. Each enum entry is then checked by its name, which is also its key in the
// three stored maps.
TEST(NewPlayerAbilityTest, StoredLevelsValuesAndCoinCeilingsFollowTheShippedRows) {
    ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary()))
        << "no starhold binary at " << testkit::StarholdBinary() << " (build the starhold target)";
    testkit::TempFolder scratch, data;
    const testkit::RunResult run = testkit::FinishProcess(
        testkit::StartProcess(testkit::StarholdBinary(),
                              {"--headless", "--data-dir", data.Path().string(), "--seconds", "5"},
                              scratch.Path(), testkit::HeadlessEnvironment()),
        scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    engine::Prefs::Open(data.Path());
    const std::string token = engine::Prefs::GetString("player_token", "");
    const std::string text = engine::Prefs::GetString("myGameData_enterLobby_" + token, "");
    engine::Prefs::Close();
    ASSERT_FALSE(text.empty()) << "no save document stored";
    const auto doc = nlohmann::json::parse(text);

    auto loaded = TableManager::Load(STARHOLD_ASSET_DIR "/tables");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    loaded.tables->OnOptimize();
    const TableManager& t = *loaded.tables;
    // With no rows every lookup below would find nothing and the value checks would just expect 0.
    ASSERT_FALSE(t.Tower_DataTable.Ability_Upgrade.empty()) << "the shipped asset has no ability rows";

    const auto& levels = doc.at("mainAbility").at("dicAbilityLv");
    const auto& stats = doc.at("mainAbility").at("statusData").at("dicCurLvStatus");
    const auto& coins = doc.at("ingameCacheData").at("coinAbilityLv").at("dicChapterAbilityLv");
    int withRows = 0;
    for (const auto& e : engine::EnumEntries<eAbilityType>()) {
        const std::string name(e.name);
        // An ability without an Init_Ability row starts at level 0; where several rows match, the
        // first one counts.
        int32_t start = 0;
        for (const auto& row : t.Init_DataTable.Init_Ability)
            if (row.AbilityType == e.value) {
                start = row.Lv;
                break;
            }
        const auto* row = DLL_Datatables::GetAbilityData(t.Tower_DataTable, e.value, start);
        withRows += row ? 1 : 0;
        EXPECT_EQ(levels.at(name).get<int32_t>(), start) << name;
        EXPECT_EQ(stats.at(name).at("goldLv").get<int32_t>(), start) << name;
        EXPECT_EQ(stats.at(name).at("coinLv").get<int32_t>(), 0) << name;
        // No row at the starting level means a stored value of exactly 0.
        EXPECT_EQ(stats.at(name).at("value").get<float>(), row ? row->Value : 0.0f) << name;
        EXPECT_EQ(coins.at(name).at("curLv").get<int32_t>(), 0) << name;
        // Coin levels count up from 0 on top of the starting level: with a start of 1 and a top of
        // 100, maxLv has to be 99.
        EXPECT_EQ(coins.at(name).at("maxLv").get<int32_t>(),
                  DLL_Datatables::GetAbilityMaxLv(t.Tower_DataTable, e.value) - start)
            << name;
    }
    // Ties the rows found to the attribute table: an ability listed there whose starting level has
    // no row lowers the count and fails here, though the loop accepted it.
    EXPECT_EQ(withRows, static_cast<int>(t.Tower_DataTable.Ability_Attribute.size()));
}

}  // namespace
