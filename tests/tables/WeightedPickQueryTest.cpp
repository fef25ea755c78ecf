/*
 * Checks weighted picking in two forms, as functions on a plain list of weights and as a group of
 * row pointers, which must agree for the same draw. A draw is matched against ranges laid end to
 * end, each as wide as its weight. Tests that let a filled group draw for itself use the shared
 * gameplay stream, so they seed it first to be repeatable.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <vector>

#include "data/tables/queries/WeightedPick.h"

using namespace DLL_Datatables;

namespace {

struct Row {
    float weight = 0.0f;
};
struct WeightOfRow {
    float operator()(const Row& r) const { return r.weight; }
};
using Group = WeightedGroup<Row, WeightOfRow>;

// Index 0 is a real pick, so "no pick" needs an empty optional rather than a number.
constexpr std::optional<size_t> kNone = std::nullopt;

struct PickCase {
    std::vector<float> weights;
    float draw;
    std::optional<size_t> pick;
    std::optional<size_t> pickOrLast;
};

// gtest finds this by argument lookup and uses it to describe a failing case in place of raw
// bytes.
void PrintTo(const PickCase& c, std::ostream* os) {
    *os << "weights";
    for (float w : c.weights) *os << " " << w;
    *os << " draw " << c.draw;
}

class WeightedPickBoundaries : public ::testing::TestWithParam<PickCase> {};

TEST_P(WeightedPickBoundaries, TakesTheFirstRangeHoldingTheDraw) {
    const auto& c = GetParam();
    EXPECT_EQ(WeightedPickIndex(c.weights, c.draw), c.pick);
    EXPECT_EQ(WeightedPickIndexOrLast(c.weights, c.draw), c.pickOrLast);

    std::vector<Row> rows;
    for (float w : c.weights) rows.push_back(Row{w});
    Group group;
    // Pointers are taken after the list is complete, since growing the vector could move the rows.
    for (const auto& r : rows) group.Add(&r);
    EXPECT_EQ(group.setmaxra, WeightedTotal(c.weights));
    EXPECT_EQ(group.Choose(c.draw), c.pick ? &rows[*c.pick] : nullptr);
    EXPECT_EQ(group.ChooseOrLast(c.draw), c.pickOrLast ? &rows[*c.pickOrLast] : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeightedPickBoundaries,
    ::testing::Values(
        // Weights 1, 0, 3: ranges [0,1), none, [1,4); the total 4 is a possible draw.
        PickCase{{1, 0, 3}, 0.0f, 0, 0}, PickCase{{1, 0, 3}, 0.999f, 0, 0}, PickCase{{1, 0, 3}, 1.0f, 2, 2},
        PickCase{{1, 0, 3}, 3.999f, 2, 2},
        // The exact total matches no range; the fallback takes the last row of positive weight.
        PickCase{{1, 0, 3}, 4.0f, kNone, 2}, PickCase{{2, 0}, 2.0f, kNone, 0},
        // Zero total and no candidates give nothing either way.
        PickCase{{0, 0}, 0.0f, kNone, kNone}, PickCase{{}, 0.0f, kNone, kNone},
        // A single row takes every draw but the top.
        PickCase{{5}, 0.0f, 0, 0}, PickCase{{5}, 5.0f, kNone, 0}));

TEST(WeightedPick, DrawsFromTheGameplayStreamOnlyWithAPositiveTotal) {
    std::vector<Row> rows = {Row{0}, Row{0}};
    Group zero;
    for (const auto& r : rows) zero.Add(&r);
    engine::Random::Gameplay().Seed(7);
    // A draw would advance the stream, so an unchanged state shows that the picks gave up before
    // drawing.
    auto before = engine::Random::Gameplay().GetState();
    EXPECT_EQ(zero.Choose(), nullptr);
    EXPECT_EQ(zero.ChooseOrLast(), nullptr);
    EXPECT_EQ(Group{}.Choose(), nullptr);
    auto after = engine::Random::Gameplay().GetState();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(before.s[i], after.s[i]);
}

TEST(WeightedPick, SeededStreamFollowsTheWeights) {
    std::vector<Row> rows = {Row{1}, Row{3}, Row{0}};
    Group group;
    for (const auto& r : rows) group.Add(&r);
    engine::Random::Gameplay().Seed(12345);
    int counts[3] = {0, 0, 0};
    int none = 0;
    for (int i = 0; i < 8000; ++i) {
        const Row* pick = group.Choose();
        if (!pick)
            ++none;
        else
            ++counts[pick - rows.data()];
    }
    EXPECT_EQ(counts[2], 0);
    // Weights 1 and 3 of a total of 4 give about 2000 and 6000 of the 8000 picks; the 0.03 margin
    // allows 240 either way.
    EXPECT_NEAR(counts[0] / 8000.0, 0.25, 0.03);
    EXPECT_NEAR(counts[1] / 8000.0, 0.75, 0.03);
    EXPECT_LE(none, 2);  // only a draw of exactly the total

    // The same seed gives the same picks.
    engine::Random::Gameplay().Seed(99);
    std::vector<const Row*> first;
    for (int i = 0; i < 20; ++i) first.push_back(group.Choose());
    engine::Random::Gameplay().Seed(99);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(group.Choose(), first[i]);
}

TEST(WeightedPick, RemovingACandidateRecomputesTheTotal) {
    std::vector<Row> rows = {Row{1}, Row{3}, Row{2}};
    Group group;
    for (const auto& r : rows) group.Add(&r);
    // Takes out the row at index 1: the total falls from 6 to 3 and the ranges become [0,1) and
    // [1,3), so a draw of 1 now lands on the row of weight 2.
    group.Remove(1);
    EXPECT_EQ(group.setmaxra, 3.0f);
    EXPECT_EQ(group.Choose(1.0f), &rows[2]);
}

}  // namespace
