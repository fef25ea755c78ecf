/*
 * Checks what OnOptimize builds from the table sheets: lists grouped by key, whose entries point
 * at the sheets' own rows, and one sheet sorted in place. Most tests load a fresh sample, run the
 * preparation and then read the lookups; the rest fill a sheet by hand or leave it empty. Because
 * entries are addresses, a list is good while its manager lives and its sheet does not move its
 * rows.
 */
#include <gtest/gtest.h>

#include "testkit/tables/TableTestUtil.h"
#include "data/tables/TableManager.h"

using namespace DLL_Datatables;

namespace {

// Hands the caller a manager of its own, so a test can add rows or flip marks without touching
// what another test sees.
std::unique_ptr<TableManager> LoadSample() {
    auto result = TableManager::Load(tabletest::kSampleAsset);
    EXPECT_TRUE(result.ok()) << result.error;
    return std::move(result.tables);
}

template <typename K, typename V>
std::vector<K> KeysOf(const engine::DotNetMap<K, V>& map) {
    return map.Keys();
}

// Everything the preparation builds, as plain values, so two builds can be compared.
struct Snapshot {
    // Rows are kept as untyped addresses, so lists of different row types share one shape, and two
    // snapshots match when they name the same row objects in the same order, not rows that merely
    // look alike.
    std::vector<std::pair<int32_t, std::vector<const void*>>> daily, research;
    std::vector<std::pair<int32_t, std::vector<const void*>>> achievements, abilities, coins;
    std::vector<std::tuple<int32_t, int32_t, std::vector<const void*>, bool>> steps;
    std::vector<int32_t> chargeOrder;
    bool operator==(const Snapshot&) const = default;
};

// Walks the map in its own order and keeps that order in the result, so a change in key order
// alone makes two snapshots differ.
template <typename K, typename Row>
std::vector<std::pair<int32_t, std::vector<const void*>>> Flatten(
    const engine::DotNetMap<K, std::vector<const Row*>>& map) {
    std::vector<std::pair<int32_t, std::vector<const void*>>> out;
    for (const auto& [key, rows] : map)
        out.emplace_back(static_cast<int32_t>(key), std::vector<const void*>(rows.begin(), rows.end()));
    return out;
}

Snapshot Take(const TableManager& t) {
    Snapshot s;
    s.daily = Flatten(t.Mission_DataTable.DailyGroup);
    s.achievements = Flatten(t.Mission_DataTable.AchievementGroup);
    s.research = Flatten(t.ResearchPickSkill_DataTable.upgradeLvData);
    s.abilities = Flatten(t.Tower_DataTable.DicAbility);
    s.coins = Flatten(t.Tower_DataTable.DicCoinUpgrade);
    // One entry per step set, with its type repeated, so the end mark and an empty row list are
    // compared too.
    for (const auto& [type, sets] : t.Tutorial_DataTable.StepData)
        for (const auto& set : sets)
            s.steps.emplace_back(static_cast<int32_t>(type), set.StepIdx,
                                 std::vector<const void*>(set.Datas.begin(), set.Datas.end()), set.IsStepEnd);
    // The row order of the sheet itself is the result here, so thresholds are recorded as values:
    // sorting changes what the slots hold, not their addresses.
    for (const auto& row : t.ChargeReward_DataTable.ChargeReward_Chapter)
        s.chargeOrder.push_back(row.MaxClearChapeter);
    return s;
}

TEST(TablePrepare, MissionGroupsKeepFirstAppearanceOrderAndPointAtTheSheetRows) {
    auto t = LoadSample();
    t->OnOptimize();
    const auto& m = t->Mission_DataTable;
    EXPECT_EQ(KeysOf(m.DailyGroup), (std::vector<int32_t>{5, 1, 10}));
    const auto* tier5 = m.DailyGroup.Find(5);
    ASSERT_NE(tier5, nullptr);
    ASSERT_EQ(tier5->size(), 2u);
    EXPECT_EQ((*tier5)[0], &m.DailyQuest[0]);  // the same row objects, not copies
    EXPECT_EQ((*tier5)[1], &m.DailyQuest[3]);
    EXPECT_EQ(KeysOf(m.AchievementGroup),
              (std::vector<eUserActionType>{eUserActionType::UAT_MonsterKill, eUserActionType::UAT_BoxOpen}));
    EXPECT_EQ(m.AchievementGroup.Find(eUserActionType::UAT_MonsterKill)->back()->AchievementStep, 2);
}

TEST(TablePrepare, TutorialStepsBecomeOneSetPerStepNumber) {
    auto t = LoadSample();
    t->OnOptimize();
    const auto& steps = t->Tutorial_DataTable.StepData;
    EXPECT_EQ(KeysOf(steps),
              (std::vector<eTutorialType>{eTutorialType::TT_IngameBasic, eTutorialType::TT_LobbyBasic}));
    const auto& basic = *steps.Find(eTutorialType::TT_IngameBasic);
    // The highest step number is 3, so four sets are made; the gap at 2 is filled to keep a set's
    // position equal to its StepIdx.
    ASSERT_EQ(basic.size(), 4u);  // steps 0, 1, 3 in the sheet
    for (int i = 0; i < 4; ++i) EXPECT_EQ(basic[i].StepIdx, i);
    EXPECT_EQ(basic[0].Datas.size(), 1u);
    ASSERT_EQ(basic[1].Datas.size(), 2u);
    EXPECT_EQ(basic[1].Datas[0]->TutorialActionType, eTutorialActionType::TAT_TalkBox);  // sheet order
    EXPECT_EQ(basic[1].Datas[1]->TutorialActionType, eTutorialActionType::TAT_Explain);
    EXPECT_TRUE(basic[2].Datas.empty());
    EXPECT_EQ(basic[3].Datas[0]->TutoriaEndCallbackType, eTutoriaEndCallbackType::TECT_TutoEnd);
    EXPECT_FALSE(steps.ContainsKey(eTutorialType::TT_None));
}

TEST(TablePrepare, AbilityAndCoinUpgradeLists) {
    auto t = LoadSample();
    t->OnOptimize();
    const auto& tower = t->Tower_DataTable;
    EXPECT_EQ(KeysOf(tower.DicAbility), (std::vector<eAbilityType>{eAbilityType::AT_ATK, eAbilityType::AT_HP,
                                                                   eAbilityType::AT_CriRate}));
    const auto& atk = *tower.DicAbility.Find(eAbilityType::AT_ATK);
    ASSERT_EQ(atk.size(), 3u);
    for (int lv = 0; lv < 3; ++lv) EXPECT_EQ(atk[lv]->Lv, lv);  // position is the level

    // In Ability_Upgrade but not in Ability_Attribute: an ability list and no coin list.
    EXPECT_TRUE(tower.DicAbility.ContainsKey(eAbilityType::AT_CriRate));
    EXPECT_FALSE(tower.DicCoinUpgrade.ContainsKey(eAbilityType::AT_CriRate));
    // AT_HP's CoinUpgradeIDX matches no coin row: an empty list.
    ASSERT_TRUE(tower.DicCoinUpgrade.ContainsKey(eAbilityType::AT_HP));
    EXPECT_TRUE(tower.DicCoinUpgrade.Find(eAbilityType::AT_HP)->empty());
    const auto& coins = *tower.DicCoinUpgrade.Find(eAbilityType::AT_ATK);
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[1], &tower.Ability_CoinUpgrage[1]);
}

TEST(TablePrepare, ResearchLevelsAndChargeRewardOrder) {
    auto t = LoadSample();
    t->OnOptimize();
    const auto& research = t->ResearchPickSkill_DataTable.upgradeLvData;
    EXPECT_EQ(KeysOf(research), (std::vector<int32_t>{10, 20}));
    ASSERT_EQ(research.Find(10)->size(), 2u);
    EXPECT_EQ((*research.Find(10))[1]->Level, 1);
    EXPECT_EQ(Take(*t).chargeOrder, (std::vector<int32_t>{1, 5, 10}));
}

TEST(TablePrepare, ASecondRunGivesTheSameLookupsAndClearsStepMarks) {
    auto t = LoadSample();
    t->OnOptimize();
    // Taken before the marks are set below, so the second run has to bring each one back to its
    // first value. A run that appended to the old lists instead of rebuilding them would double
    // their entries and fail here as well.
    const Snapshot once = Take(*t);
    for (auto& [type, sets] : t->Tutorial_DataTable.StepData)
        for (auto& set : sets) set.IsStepEnd = true;
    t->OnOptimize();
    EXPECT_EQ(Take(*t), once);
}

TEST(TablePrepare, ChargeRewardSortKeepsEqualThresholdsInSheetOrder) {
    TableManager t;
    auto& sheet = t.ChargeReward_DataTable.ChargeReward_Chapter;
    // The cycle number doubles as a tag for the original position: the rows go in as 1 to 5, so
    // the two with threshold 1 must come out tagged 2 then 4, and the two with threshold 5 tagged
    // 1 then 3.
    for (auto [threshold, cycle] : {std::pair{5, 1}, {1, 2}, {5, 3}, {1, 4}, {3, 5}}) {
        auto& row = sheet.emplace_back();
        row.MaxClearChapeter = threshold;
        row.ChargeCycleSec = cycle;
    }
    t.OnOptimize();
    std::vector<std::pair<int32_t, int32_t>> order;
    for (const auto& row : sheet) order.emplace_back(row.MaxClearChapeter, row.ChargeCycleSec);
    EXPECT_EQ(order, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {1, 4}, {3, 5}, {5, 1}, {5, 3}}));
}

TEST(TablePrepare, SecondAttributeRowOfAnAbilityTypeStopsThePreparation) {
    auto t = LoadSample();
    // Copies the first row to the end, giving its ability type two rows. This must happen before
    // the preparation, which is where the duplicate is detected.
    t->Tower_DataTable.Ability_Attribute.push_back(t->Tower_DataTable.Ability_Attribute[0]);
    try {
        t->OnOptimize();
        // Reached when nothing was thrown, and returns from the test. An exception of another type
        // passes the catch below and gtest reports it as a failure.
        FAIL() << "no error";
    } catch (const TablePrepareError& e) {
        EXPECT_STREQ(e.what(), "Ability_Attribute holds a second row of ability type AT_ATK.");
    }
}

TEST(TablePrepare, EmptyAbilityGroupStopsThePreparation) {
    cTower_DataTable tower;
    cAbility_Upgrade row;
    std::vector<std::pair<eAbilityType, std::vector<const cAbility_Upgrade*>>> groups;
    groups.push_back({eAbilityType::AT_ATK, {&row}});
    // The empty group comes second, after a valid one, so a check of just the first group would
    // not be enough.
    groups.push_back({eAbilityType::AT_HP, {}});
    try {
        tower.SetAbilityGroups(groups);
        FAIL() << "no error";
    } catch (const TablePrepareError& e) {
        EXPECT_STREQ(e.what(), "Rarity Group By Piece, RowCount 0.");
    }
}

TEST(TablePrepare, EmptySheetsGiveEmptyLookups) {
    TableManager t;
    t.OnOptimize();
    EXPECT_TRUE(t.Mission_DataTable.DailyGroup.Empty());
    EXPECT_TRUE(t.Tower_DataTable.DicAbility.Empty());
    EXPECT_TRUE(t.Tower_DataTable.DicCoinUpgrade.Empty());
    EXPECT_TRUE(t.Tutorial_DataTable.StepData.Empty());
}

}  // namespace
