// Coin levels: the battle and the resume cache each keep records of their own, passed across only by
// CopyTo (the battle's set-up takes the cache's, a wave's save takes the battle's).
#include "battle/ChapterUpgradeInfo.h"

#include <memory>

#include <gtest/gtest.h>

#include "battle/AbilityBaseInfo.h"
#include "data/save/SaveJson.h"
#include "data/tables/TableManager.h"

namespace {

using DLL_Datatables::eAbilityType;

// Attack and HP with levels 0..30.
std::unique_ptr<TableManager> Tables() {
    auto t = std::make_unique<TableManager>();
    for (auto a : {eAbilityType::AT_ATK, eAbilityType::AT_HP})
        for (int lv = 0; lv <= 30; ++lv) {
            DLL_Datatables::cAbility_Upgrade row;
            row.AbilityType = a;
            row.Lv = lv;
            row.Value = static_cast<float>(lv);
            t->Tower_DataTable.Ability_Upgrade.push_back(row);
        }
    t->OnOptimize();
    return t;
}

std::string Text(const ChapterUpgradeInfo& c) {
    return SaveJson::Dump(SaveJson::ToJson(c));
}

class ChapterUpgradeInfoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TableManager::SetInstance(Tables());
        lobby.dicAbilityLv.Add(eAbilityType::AT_HP, 4);
        lobby.dicAbilityLv.Add(eAbilityType::AT_ATK, 10);
        cache.Init(lobby);
    }
    void TearDown() override { TableManager::ResetInstance(); }

    AbilityBaseInfo lobby;
    ChapterUpgradeInfo cache;
};

TEST_F(ChapterUpgradeInfoTest, CoinLevelsBoughtInBattleReachTheCacheOnlyAtTheWavesSave) {
    ChapterUpgradeInfo battle;
    battle.CopyTo(&cache);
    EXPECT_EQ(Text(battle), Text(cache));

    // Mid-wave purchases: the cache (and a save of it) still holds the wave's start.
    const std::string atWaveStart = Text(cache);
    battle.AddCoinAbilityLv(eAbilityType::AT_ATK, 3);
    EXPECT_EQ(cache.GetCoinAbilityLv(eAbilityType::AT_ATK), 0);
    EXPECT_EQ(Text(cache), atWaveStart);

    // The wave's save takes them; a later purchase is the battle's alone again.
    cache.CopyTo(&battle);
    EXPECT_EQ(Text(cache), Text(battle));
    battle.AddCoinAbilityLv(eAbilityType::AT_ATK, 1);
    battle.SetCoinAbilityLv(eAbilityType::AT_HP, 2);
    EXPECT_EQ(cache.GetCoinAbilityLv(eAbilityType::AT_ATK), 3);
    EXPECT_EQ(cache.GetCoinAbilityLv(eAbilityType::AT_HP), 0);
    EXPECT_EQ(battle.GetCoinAbilityLv(eAbilityType::AT_ATK), 4);

    // Rebuilding the cache (a cleared resume part) leaves the battle's levels alone.
    cache.Init(lobby);
    EXPECT_EQ(battle.GetCoinAbilityLv(eAbilityType::AT_ATK), 4);
}

TEST_F(ChapterUpgradeInfoTest, CopyKeepsTheSourceOrderAndItsNullRecordsAndNothingComesFromNoSource) {
    ChapterUpgradeInfo source;
    source.dicChapterAbilityLv.Add(eAbilityType::AT_MP, nullptr);
    source.dicChapterAbilityLv.Add(eAbilityType::AT_ATK,
                                   std::make_shared<ChapterUpgradeInfo::CoinUpgradeInfo>(2, 7));
    ChapterUpgradeInfo copy;
    copy.CopyTo(&cache);
    copy.CopyTo(&source);
    EXPECT_EQ(Text(copy), R"({"dicChapterAbilityLv":{"AT_MP":null,"AT_ATK":{"curLv":2,"maxLv":7}}})");

    copy.CopyTo(nullptr);
    EXPECT_EQ(Text(copy), Text(source));
}

TEST_F(ChapterUpgradeInfoTest, CeilingsAreTheTopLevelLessTheGoldLevel) {
    EXPECT_EQ(Text(cache),
              R"({"dicChapterAbilityLv":{"AT_HP":{"curLv":0,"maxLv":26},"AT_ATK":{"curLv":0,"maxLv":20}}})");
    cache.SetCoinAbilityLv(eAbilityType::AT_HP, 26);
    EXPECT_TRUE(cache.IsMaxLv(eAbilityType::AT_HP));
    EXPECT_FALSE(cache.IsMaxLv(eAbilityType::AT_ATK));
    // An ability without a record has nothing to buy, and changing it does nothing.
    cache.AddCoinAbilityLv(eAbilityType::AT_MP, 1);
    EXPECT_TRUE(cache.IsMaxLv(eAbilityType::AT_MP));
    EXPECT_EQ(cache.GetCoinAbilityLv(eAbilityType::AT_MP), 0);
    EXPECT_FALSE(cache.dicChapterAbilityLv.ContainsKey(eAbilityType::AT_MP));
}

}  // namespace
