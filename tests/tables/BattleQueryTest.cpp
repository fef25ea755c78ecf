/*
 * Checks two random table queries against small sheets built in memory: the choice of a spawn
 * point within a group, and the choice of a drop skill weighted by its rate. Tests that use the
 * shared gameplay generator seed it first, so their results repeat from run to run. The drop
 * choice is tested with an explicit draw, which pins the borders between rows exactly, and with a
 * map of held skills and no draw argument.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <set>
#include <vector>

#include "data/tables/queries/DropSkill_DataTableQueries.h"
#include "data/tables/queries/Pattern_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "engine/values/DotNetMap.h"

using namespace DLL_Datatables;

namespace {

cPattern_DataTable SpawnPoints() {
    cPattern_DataTable t;
    auto add = [&](int32_t group, int32_t point) {
        cSpawnPoint_Group row;
        row.SpawnPointGroupIDX = group;
        row.SpawnPointIDX = point;
        t.SpawnPoint_Group.push_back(row);
    };
    add(601, 4);
    add(602, 0);
    add(602, 1);
    add(602, 2);
    return t;
}

TEST(GetRandomSpawnPointIDX, SingleRowAlwaysAndWithoutADraw) {
    const auto t = SpawnPoints();
    // The first number after seed 3 is noted and the seed is set again. If any of the 20 calls
    // consumed a number, the next one would no longer equal the noted value.
    engine::Random::Gameplay().Seed(3);
    auto before = engine::Random::Gameplay().NextUInt();
    engine::Random::Gameplay().Seed(3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(GetRandomSpawnPointIDX(t, 601), 4);
    EXPECT_EQ(engine::Random::Gameplay().NextUInt(), before);
}

TEST(GetRandomSpawnPointIDX, SeveralRowsAreDrawnUniformly) {
    const auto t = SpawnPoints();
    engine::Random::Gameplay().Seed(11);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        int32_t p = GetRandomSpawnPointIDX(t, 602);
        // These must stop the test, because the point is used as an index into the three counters.
        ASSERT_GE(p, 0);
        ASSERT_LE(p, 2);
        ++counts[p];
    }
    // For 3000 fair draws the standard deviation of one share is about 0.0086, so a tolerance of
    // 0.04 leaves more than four deviations.
    for (int c : counts) EXPECT_NEAR(c / 3000.0, 1.0 / 3, 0.04);
}

TEST(GetRandomSpawnPointIDX, EmptyGroupIsLoggedAndGivesPointZero) {
    const auto t = SpawnPoints();
    engine::LogCapture log;
    EXPECT_EQ(GetRandomSpawnPointIDX(t, 699), 0);
    EXPECT_TRUE(log.Contains("SpawnPoint_Group 699 has no rows"));
}

// Skills 100001 (rate 10), 100002 (rate 0), 100003 (rate 30).
cDropSkill_DataTable Drops() {
    cDropSkill_DataTable t;
    auto add = [&](int32_t skill, int32_t rate) {
        cDropSkill_Attribute row;
        row.SkillIDX = skill;
        row.DropRate = rate;
        t.DropSkill_Attribute.push_back(row);
    };
    add(100001, 10);
    add(100002, 0);
    add(100003, 30);
    return t;
}

struct DropCase {
    std::vector<int32_t> held;
    float draw;
    int32_t expected;  // SkillIDX, 0 for none
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.held.size() << " held, draw " << c.draw;
}

class ChooseDropSkillDraws : public ::testing::TestWithParam<DropCase> {};

TEST_P(ChooseDropSkillDraws, PicksAmongRowsNotHeld) {
    const auto t = Drops();
    const auto& c = GetParam();
    const cDropSkill_Attribute* pick = ChooseDropSkill(t, c.held, c.draw);
    if (c.expected == 0) {
        EXPECT_EQ(pick, nullptr);
    } else {
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->SkillIDX, c.expected);
        EXPECT_GE(pick, t.DropSkill_Attribute.data());  // the table's own row
        EXPECT_LT(pick, t.DropSkill_Attribute.data() + t.DropSkill_Attribute.size());
    }
}

// With nothing held the rates add up to 40: draws from 0 up to but not including 10 give 100001,
// and from 10 up to but not including 40 give 100003. Row 100002 has no width and cannot be hit.
// Holding 100001 shrinks the total to 30, so draw 0 already falls on 100003.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseDropSkillDraws,
    ::testing::Values(DropCase{{}, 0.0f, 100001}, DropCase{{}, 9.99f, 100001}, DropCase{{}, 10.0f, 100003},
                      DropCase{{}, 39.99f, 100003}, DropCase{{}, 40.0f, 0},  // exactly the total: no drop
                      DropCase{{100001}, 0.0f, 100003},
                      DropCase{{100001, 100003}, 0.0f, 0},  // only rate 0 left
                      DropCase{{100001, 100002, 100003}, 0.0f, 0},
                      DropCase{{555}, 10.0f, 100003}));  // a held skill not in the sheet removes nothing

TEST(ChooseDropSkill, TakesTheBattleMapOfHeldSkills) {
    const auto t = Drops();
    struct Held {
        int32_t skillIdx;
    };
    engine::DotNetMap<int32_t, Held> held;
    held.Add(100003, Held{100003});
    engine::Random::Gameplay().Seed(8);
    // With 100003 held, only 100001 has a rate above zero, so the result is the same whatever is
    // drawn.
    for (int i = 0; i < 50; ++i) {
        const auto* pick = ChooseDropSkill(t, held);
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->SkillIDX, 100001);
    }
    held.Add(100001, Held{100001});
    EXPECT_EQ(ChooseDropSkill(t, held), nullptr);
    // A standard map with plain int values is accepted too, and an empty one excludes no row.
    std::map<int32_t, int> none;
    EXPECT_NE(ChooseDropSkill(t, none), nullptr);
}

}  // namespace
