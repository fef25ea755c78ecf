// Stat blocks: gold levels from the lobby, coin levels bought in battle on top, the table's last row
// above the top, and an enemy's block from its monster row and wave.
#include "battle/StatusBase.h"

#include <memory>

#include <gtest/gtest.h>

#include "battle/AbilityBaseInfo.h"
#include "battle/ChapterUpgradeInfo.h"
#include "data/tables/TableManager.h"

namespace {

using DLL_Datatables::eAbilityType;

// Only the ability, level and value are filled, because a stat block's numbers in these tests come
// from nothing else in the upgrade rows.
DLL_Datatables::cAbility_Upgrade Upgrade(eAbilityType a, int lv, float value) {
    DLL_Datatables::cAbility_Upgrade row;
    row.AbilityType = a;
    row.Lv = lv;
    row.Value = value;
    return row;
}

// A start-up row carries a level but no value. The block has to look the value up in the upgrade
// rows: level 4 of attack reads 10 + 4 = 14.
DLL_Datatables::cInit_Ability InitRow(eAbilityType a, int lv) {
    DLL_Datatables::cInit_Ability row;
    row.AbilityType = a;
    row.Lv = lv;
    return row;
}

// Attack has levels 0..30 worth 10 + L and a gold ceiling of 20; critical rate only levels 0..2.
std::unique_ptr<TableManager> SmallTables() {
    auto t = std::make_unique<TableManager>();
    auto& tower = t->Tower_DataTable;
    for (int lv = 0; lv <= 30; ++lv)
        tower.Ability_Upgrade.push_back(Upgrade(eAbilityType::AT_ATK, lv, 10.0f + static_cast<float>(lv)));
    // The three rows are worth 5.0, 5.5 and 6.0. This ability gets no attribute row, which the
    // gold ceiling test relies on.
    for (int lv = 0; lv <= 2; ++lv)
        tower.Ability_Upgrade.push_back(
            Upgrade(eAbilityType::AT_CriRate, lv, 5.0f + 0.5f * static_cast<float>(lv)));
    DLL_Datatables::cAbility_Attribute atk;
    atk.AbilityType = eAbilityType::AT_ATK;
    // The gold ceiling of 20 lies below the last row's level of 30, so a test can tell which of
    // the two limits a method used.
    atk.GoldMaxLv = 20;
    tower.Ability_Attribute.push_back(atk);
    // Both tables are complete before this call, so whatever it prepares from the rows covers both
    // abilities.
    t->OnOptimize();
    return t;
}

// Stat blocks and level records reach the tables through the shared TableManager instance. Each
// test therefore installs its own before building any block, and resets it afterwards so that no
// rows carry over into another test.
class StatusBaseTest : public ::testing::Test {
  protected:
    void SetUp() override { TableManager::SetInstance(SmallTables()); }
    void TearDown() override { TableManager::ResetInstance(); }
};

TEST_F(StatusBaseTest, GoldLevelTenLeavesTwentyCoinLevelsAndThenBothRecordsAreAtTheirMaximum) {
    AbilityBaseInfo lobby;
    lobby.dicAbilityLv.Add(eAbilityType::AT_ATK, 10);
    // Init has to follow the Add: it turns the recorded gold level 10 into the stat block that the
    // battle copies below.
    lobby.Init();
    ChapterUpgradeInfo coins;
    coins.Init(lobby);
    // The top level 30 less the gold level 10 leaves 20. It is an ASSERT because the loop below
    // leans on this record.
    ASSERT_EQ(coins.dicChapterAbilityLv[eAbilityType::AT_ATK]->maxLv, 20);

    StatusBase battle(lobby.statusData);
    battle.AddCoinLvData(coins);
    int bought = 0;
    // The limit of 100 keeps a ceiling that is never reached from looping forever. Such a run
    // fails on the count instead.
    while (!coins.IsMaxLv(eAbilityType::AT_ATK) && bought < 100) {
        EXPECT_FALSE(battle.IsMaxLv(eAbilityType::AT_ATK)) << "after " << bought << " coin levels";
        coins.AddCoinAbilityLv(eAbilityType::AT_ATK, 1);
        // A purchase takes two steps: the coin record goes up first, then the block is handed that
        // record. The two objects are not linked, so without this call the block would stay at its
        // old level.
        battle.AddCoinLvData(eAbilityType::AT_ATK, *coins.dicChapterAbilityLv[eAbilityType::AT_ATK]);
        ++bought;
    }
    EXPECT_EQ(bought, 20);
    EXPECT_TRUE(battle.IsMaxLv(eAbilityType::AT_ATK));
    EXPECT_EQ(battle.GetCurrentLv(eAbilityType::AT_ATK), 30);
    // Gold 10 plus coin 20 is level 30, worth 10 + 30 = 40. The gold value leaves the coin levels
    // out and stays at 10 + 10 = 20.
    EXPECT_EQ(battle.GetValue(eAbilityType::AT_ATK), 40.0f);
    EXPECT_EQ(battle.GetGoldValue(eAbilityType::AT_ATK), 20.0f);
    // The battle's block is a copy: the lobby's stays at its gold level.
    EXPECT_EQ(lobby.statusData.GetValue(eAbilityType::AT_ATK), 20.0f);
    EXPECT_EQ(lobby.statusData.GetCurrentLv(eAbilityType::AT_ATK), 10);
}

TEST_F(StatusBaseTest, LevelsAboveTheLastRowReadItAndAbilitiesWithoutRowsReadZero) {
    StatusBase s;
    // Level 7 has no row, so the last one, level 2, is read: 5 + 0.5 × 2 = 6.
    s.SetStatusFromData(eAbilityType::AT_CriRate, 7);
    EXPECT_EQ(s.GetValue(eAbilityType::AT_CriRate), 6.0f);
    EXPECT_EQ(s.GetGoldValue(eAbilityType::AT_CriRate), 6.0f);
    EXPECT_TRUE(s.IsMaxLv(eAbilityType::AT_CriRate));

    s.SetStatusFromData(eAbilityType::AT_MP, 3);
    EXPECT_EQ(s.GetValue(eAbilityType::AT_MP), 0.0f);
    EXPECT_EQ(s.GetGoldValue(eAbilityType::AT_MP), 0.0f);

    // A coin level without a row leaves the stat as it was.
    s.SetStatus(eAbilityType::AT_MP, 3, 0, 9.0f);
    // Level 3 + 2 = 5 has no attack-power row to read for this ability, so both the value and the
    // level stay. The 9 comes from no table, which shows that nothing was looked up again.
    s.AddCoinLvData(eAbilityType::AT_MP, ChapterUpgradeInfo::CoinUpgradeInfo(2, 5));
    EXPECT_EQ(s.GetValue(eAbilityType::AT_MP), 9.0f);
    EXPECT_EQ(s.GetCurrentLv(eAbilityType::AT_MP), 3);

    // The start-up rows' block, with the same rules.
    StatusBase init(std::vector{InitRow(eAbilityType::AT_ATK, 4), InitRow(eAbilityType::AT_MP, 2)});
    EXPECT_EQ(init.GetValue(eAbilityType::AT_ATK), 14.0f);
    EXPECT_EQ(init.GetCurrentLv(eAbilityType::AT_ATK), 4);
    EXPECT_EQ(init.GetValue(eAbilityType::AT_MP), 0.0f);
    // Two rows were passed, yet the block holds an entry for each value of the enum.
    EXPECT_EQ(init.dicCurLvStatus.Count(), static_cast<int>(engine::EnumEntries<eAbilityType>().size()));
}

TEST_F(StatusBaseTest, GoldCeilingComesFromTheAttributeRow) {
    AbilityBaseInfo lobby;
    lobby.Init();
    // SetLv and AddLv also refresh the stat block: the value 10 + 20 = 30 is read below without
    // another Init.
    lobby.SetLv(eAbilityType::AT_ATK, 19);
    EXPECT_FALSE(lobby.IsGoldMaxLv(eAbilityType::AT_ATK));
    lobby.AddLv(eAbilityType::AT_ATK, 1);
    EXPECT_TRUE(lobby.IsGoldMaxLv(eAbilityType::AT_ATK));
    EXPECT_EQ(lobby.statusData.GetValue(eAbilityType::AT_ATK), 30.0f);
    // No attribute row: no gold levels to buy.
    EXPECT_TRUE(lobby.IsGoldMaxLv(eAbilityType::AT_CriRate));
}

TEST_F(StatusBaseTest, CopyToGivesRecordsOfItsOwnInTheSourceOrder) {
    AbilityBaseInfo lobby;
    // Critical rate goes in before attack, so the key check below has a definite insertion order
    // to compare with.
    lobby.dicAbilityLv.Add(eAbilityType::AT_CriRate, 1);
    lobby.dicAbilityLv.Add(eAbilityType::AT_ATK, 2);
    StatusBase source;
    source.Init(lobby);
    StatusBase copy;
    // CopyTo fills the object it is called on from its argument, whatever the name suggests.
    copy.CopyTo(source);
    ASSERT_EQ(copy.dicCurLvStatus.Keys(),
              (std::vector<eAbilityType>{eAbilityType::AT_CriRate, eAbilityType::AT_ATK}));
    // Changing the source after the copy shows whether the records are shared. The copy must still
    // read level 2, worth 12.
    source.SetStatus(eAbilityType::AT_ATK, 9, 9, 99.0f);
    EXPECT_EQ(copy.GetValue(eAbilityType::AT_ATK), 12.0f);
    EXPECT_EQ(copy.GetCurrentLv(eAbilityType::AT_ATK), 2);
}

TEST_F(StatusBaseTest, AnEnemyStandsOnItsMonsterRowScaledByItsWave) {
    DLL_Datatables::cMonster mon;
    mon.AT_ATK = 8;
    mon.AT_ATKSpd = 0.5f;
    mon.AT_ATKRange = 1.5f;
    mon.AT_CriRate = 3;
    mon.AT_CriDmg = 0.25f;
    mon.AT_HP = 120;
    mon.AT_DEF = 4;
    mon.AT_DMGReduceRate = 0.1f;
    mon.AT_MoveSPD = 2;
    mon.Exp = 5;
    mon.Gold = 7;
    mon.Coin = 3;
    EnemySpawnController::cChapterWave wave;
    // The seven rates all differ, so a stat scaled by the wrong one misses its expected value.
    wave.ATKRate = 1.5f;
    wave.HPRate = 1.25f;
    wave.DEFRate = 2;
    wave.ExpRate = 3;
    wave.CoinRate = 4;
    wave.GoldRate = 0.5f;
    wave.MoveRate = 0.75f;

    struct Case {
        eAbilityType type;
        float withWave, withoutWave;
    };
    // Attack, defence, HP, move speed and the three rewards take a rate, such as 8 × 1.5 = 12 or 7
    // × 0.5 = 3.5. The other monster stats pass through unchanged, and abilities the monster row
    // does not supply read 0.
    const Case cases[] = {
        {eAbilityType::AT_ATK, 12, 8},         {eAbilityType::AT_ATKSpd, 0.5f, 0.5f},
        {eAbilityType::AT_DEF, 8, 4},          {eAbilityType::AT_ATKRange, 1.5f, 1.5f},
        {eAbilityType::AT_CriRate, 3, 3},      {eAbilityType::AT_CriDmg, 0.25f, 0.25f},
        {eAbilityType::AT_HP, 150, 120},       {eAbilityType::AT_DMGReduceRate, 0.1f, 0.1f},
        {eAbilityType::AT_MoveSPD, 1.5f, 2},   {eAbilityType::AT_MonEXP, 15, 5},
        {eAbilityType::AT_MonGold, 3.5f, 7},   {eAbilityType::AT_MonCoin, 12, 3},
        {eAbilityType::AT_SuperCriRate, 0, 0}, {eAbilityType::AT_HPRegen, 0, 0},
    };
    const StatusBase scaled(mon, &wave);
    // The wave is optional: with a null pointer the monster's numbers are taken as they are.
    const StatusBase plain(mon, nullptr);
    for (const auto& c : cases) {
        EXPECT_EQ(scaled.GetValue(c.type), c.withWave) << engine::EnumName(c.type);
        EXPECT_EQ(plain.GetValue(c.type), c.withoutWave) << engine::EnumName(c.type);
        EXPECT_EQ(scaled.GetCurrentLv(c.type), 0) << engine::EnumName(c.type);
    }
}

}  // namespace
