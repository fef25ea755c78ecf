/*
 * Checks the reward and item queries against small tables built in memory, so the expected row and
 * value can be worked out by hand. Rewards() feeds the draw tests and mixes rows of several keys,
 * which shows that a query filters by key. An explicit draw makes a pick exact; tests that count
 * on random results seed the shared gameplay stream first.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "data/tables/queries/Item_DataTableQueries.h"
#include "data/tables/queries/Reward_DataTableQueries.h"
#include "engine/platform/Debug.h"

using namespace DLL_Datatables;

namespace {

cRandomFixReward FixRow(int32_t idx, float rate, eItemType type, float value) {
    cRandomFixReward r;
    r.RandomFixRewardIDX = idx;
    r.Rate = rate;
    r.ItemType = type;
    r.ItemValue = value;
    return r;
}

cRandomReward ChanceRow(int32_t idx, float chance, eItemType type, float value) {
    cRandomReward r;
    r.RandomRewardIDX = idx;
    r.Chance = chance;
    r.ItemType = type;
    r.ItemValue = value;
    return r;
}

// Key 1: gold rate 1, diamonds rate 3. Key 2: a zero-rate row then stamina. Key 3: zero rates only.
cReward_DataTable Rewards() {
    cReward_DataTable t;
    // Key 1 sits at positions 0 and 2, and its running rate sums are 1 after gold and 4 after
    // diamonds. Counting the row of key 9 between them would raise the total to 9 and let tin
    // through.
    t.RandomFixReward = {FixRow(1, 1, eItemType::IT_Gold, 2.5f), FixRow(9, 5, eItemType::IT_Tin, 1),
                         FixRow(1, 3, eItemType::IT_Dia, 10),    FixRow(2, 0, eItemType::IT_Gold, 1),
                         FixRow(2, 2, eItemType::IT_Stamina, 4), FixRow(3, 0, eItemType::IT_Gold, 1),
                         FixRow(3, 0, eItemType::IT_Dia, 1)};
    // Key 30 owns positions 0, 2 and 3. Position 1 has chance 0 under key 31, so a query that
    // ignored the key would keep it at a draw of 0.
    t.RandomReward = {ChanceRow(30, 100, eItemType::IT_Gold, 50), ChanceRow(31, 0, eItemType::IT_Dia, 1),
                      ChanceRow(30, 0, eItemType::IT_Dia, 5), ChanceRow(30, 40, eItemType::IT_Stamina, 2)};
    return t;
}

// One pick and its result; value is the row's ItemValue already multiplied by amount, as in 2.5 *
// 3 = 7.5.
struct FixCase {
    int32_t key;
    int32_t amount;
    float draw;
    eItemType type;
    float value;
};

void PrintTo(const FixCase& c, std::ostream* os) {
    *os << "key " << c.key << " amount " << c.amount << " draw " << c.draw;
}

class ChooseRandomFixRewardDraws : public ::testing::TestWithParam<FixCase> {};

TEST_P(ChooseRandomFixRewardDraws, PicksByRateAndScalesACopy) {
    const auto table = Rewards();
    const auto& c = GetParam();
    auto reward = ChooseRandomFixReward(table, c.key, c.amount, c.draw);
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->RandomFixRewardIDX, c.key);
    EXPECT_EQ(reward->ItemType, c.type);
    EXPECT_EQ(reward->ItemValue, c.value);
}

// A row is taken once the draw lies below the running sum: 0.99 is under 1 and gives gold, 1.0 is
// not and gives diamonds. A draw equal to the total 4 is below no sum, yet must still give the
// last weighted row. Amount 0 gives a reward of value 0, not an empty result.
INSTANTIATE_TEST_SUITE_P(Cases, ChooseRandomFixRewardDraws,
                         ::testing::Values(FixCase{1, 3, 0.0f, eItemType::IT_Gold, 7.5f},
                                           FixCase{1, 1, 0.99f, eItemType::IT_Gold, 2.5f},
                                           FixCase{1, 1, 1.0f, eItemType::IT_Dia, 10},  // the cumulative edge
                                           FixCase{1, 2, 4.0f, eItemType::IT_Dia, 20},  // exactly the total
                                           FixCase{2, 1, 0.0f, eItemType::IT_Stamina, 4},  // rate 0 never
                                           FixCase{2, 1, 2.0f, eItemType::IT_Stamina, 4},
                                           FixCase{1, 0, 0.5f, eItemType::IT_Gold, 0}));

TEST(ChooseRandomFixReward, LeavesTheTableRowAsItWas) {
    const auto table = Rewards();
    auto reward = ChooseRandomFixReward(table, 1, 3, 0.0f);
    ASSERT_TRUE(reward.has_value());
    reward->ItemValue = 99;
    EXPECT_EQ(table.RandomFixReward[0].ItemValue, 2.5f);
    EXPECT_EQ(table.RandomFixReward[0].Rate, 1.0f);
}

TEST(ChooseRandomFixReward, KeyWithoutRowsOrWeightGivesNoneAndLogs) {
    const auto table = Rewards();
    for (int32_t key : {3, 404}) {
        // A new capture for each key limits the count to the two calls below, one error apiece.
        // Key 3 has rows that sum to 0, key 404 has no rows.
        engine::LogCapture log;
        EXPECT_FALSE(ChooseRandomFixReward(table, key, 1).has_value());
        EXPECT_FALSE(ChooseRandomFixReward(table, key, 1, 0.0f).has_value());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << key;
        EXPECT_TRUE(log.Contains("RandomFixReward " + std::to_string(key) + " has no row to pick"));
    }
}

TEST(ChooseRandomFixReward, SeededDrawsFollowTheRates) {
    const auto table = Rewards();
    engine::Random::Gameplay().Seed(2024);
    int dia = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        auto reward = ChooseRandomFixReward(table, 1, 1);
        ASSERT_TRUE(reward.has_value());
        if (reward->ItemType == eItemType::IT_Dia) ++dia;
    }
    // Diamonds hold 3 of the total rate 4, so about 3000 draws are expected. The margin allows 120
    // either way, more than four standard deviations.
    EXPECT_NEAR(dia / static_cast<double>(kDraws), 0.75, 0.03);
}

struct ChanceCase {
    float draw;
    std::vector<size_t> kept;  // positions in RandomReward
};

void PrintTo(const ChanceCase& c, std::ostream* os) {
    *os << "draw " << c.draw;
}

class ChooseRandomRewardChances : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(ChooseRandomRewardChances, KeepsRowsWhoseChanceReachesTheDraw) {
    const auto table = Rewards();
    const auto& c = GetParam();
    auto kept = ChooseRandomReward(table, 30, [&] { return c.draw; });
    // The query returns pointers into the table, so addresses and sheet order are compared; the
    // table must outlive them.
    std::vector<const cRandomReward*> expected;
    for (size_t i : c.kept) expected.push_back(&table.RandomReward[i]);
    EXPECT_EQ(kept, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChooseRandomRewardChances,
                         ::testing::Values(ChanceCase{0.0f, {0, 2, 3}},  // chance 0 passes only a draw of 0
                                           ChanceCase{0.01f, {0, 3}}, ChanceCase{40.0f, {0, 3}},
                                           ChanceCase{40.01f, {0}}, ChanceCase{100.0f, {0}}));

TEST(ChooseRandomReward, DrawsOncePerRowOfTheKeyAndUnknownKeyIsEmpty) {
    const auto table = Rewards();
    int draws = 0;
    auto kept = ChooseRandomReward(table, 30, [&] {
        ++draws;
        return 50.0f;
    });
    // The chance 0 row uses up a draw too. At 50 each time, chance 100 passes while 40 and 0 do
    // not.
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(kept.size(), 1u);
    EXPECT_TRUE(ChooseRandomReward(table, 77).empty());
    // The gameplay stream: chance 100 always passes.
    engine::Random::Gameplay().Seed(5);
    for (int i = 0; i < 200; ++i) {
        auto rows = ChooseRandomReward(table, 30);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front(), &table.RandomReward[0]);
    }
}

TEST(GetItemAttribute, FirstRowOfTheTypeOrNone) {
    cItem_DataTable t;
    t.Item_Attribute.resize(3);
    t.Item_Attribute[0].ItemType = eItemType::IT_Dia;
    t.Item_Attribute[1].ItemType = eItemType::IT_Gold;
    t.Item_Attribute[1].NameKey = 1;
    t.Item_Attribute[2].ItemType = eItemType::IT_Gold;
    t.Item_Attribute[2].NameKey = 2;
    // Gold stands at positions 1 and 2, so comparing addresses proves that the first match wins.
    EXPECT_EQ(GetItemAttribute(t, eItemType::IT_Gold), &t.Item_Attribute[1]);
    EXPECT_EQ(GetItemAttribute(t, eItemType::IT_Stamina), nullptr);
}

}  // namespace
