/*
 * Checks the queries over the prepared lookups of the mission and tutorial tables. The mission
 * lookups hold pointers into row vectors, so those vectors are filled first and must not grow
 * afterwards. Found lists and step sets are compared by address, because the queries have to hand
 * out the lookup's own data and not a copy.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "data/tables/queries/Mission_DataTableQueries.h"
#include "data/tables/queries/Tutorial_DataTableQueries.h"

using namespace DLL_Datatables;

namespace {

// DailyGroup keyed by the tiers in the given order, each tier one row whose QuestIDX is the tier.
struct Dailies {
    // The table ends up pointing into this object's own rows, so a copied Dailies would still
    // refer to the rows of its source.
    explicit Dailies(std::vector<int32_t> tiers) {
        rows.resize(tiers.size());
        for (size_t i = 0; i < tiers.size(); ++i) {
            rows[i].QuestIDX = tiers[i];
            rows[i].MainChapter = tiers[i];
        }
        for (const auto& row : rows) table.DailyGroup[row.MainChapter].push_back(&row);
    }
    std::vector<cDailyQuest> rows;
    cMission_DataTable table;
};

struct DailyCase {
    std::vector<int32_t> tiers;
    int32_t clearChapter;
    int32_t tier;  // -1: the empty list
};

// GoogleTest calls this to describe the parameter of a failing case.
void PrintTo(const DailyCase& c, std::ostream* os) {
    *os << "tiers";
    for (int32_t t : c.tiers) *os << " " << t;
    *os << " chapter " << c.clearChapter;
}

class GetDailyQuestListCases : public ::testing::TestWithParam<DailyCase> {};

// A key qualifies when it is not above the cleared chapter. With keys 10, 5 and chapter 12 both
// qualify and the later one, 5, is taken; with chapter 3 neither does, so the first key, 10, is
// the fallback.
TEST_P(GetDailyQuestListCases, LastQualifyingKeyInKeyOrderElseTheFirst) {
    const auto& c = GetParam();
    Dailies d(c.tiers);
    // Bound as a reference because the address is compared below; a copy would have a different
    // one.
    const auto& list = GetDailyQuestList(d.table, c.clearChapter);
    if (c.tier < 0) {
        EXPECT_TRUE(list.empty());
        return;
    }
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->MainChapter, c.tier);
    EXPECT_EQ(&list, d.table.DailyGroup.Find(c.tier));  // the lookup's own list
}

INSTANTIATE_TEST_SUITE_P(Cases, GetDailyQuestListCases,
                         ::testing::Values(DailyCase{{0, 5, 10}, 7, 5}, DailyCase{{0, 5, 10}, 10, 10},
                                           DailyCase{{0, 5, 10}, -1, 0}, DailyCase{{0, 5, 10}, 4, 0},
                                           DailyCase{{10, 5}, 12, 5},  // the later match in key order wins
                                           DailyCase{{10, 5}, 7, 5}, DailyCase{{10, 5}, 3, 10},
                                           DailyCase{{}, 3, -1}));

TEST(Achievements, ListAndLastRowOfAnAction) {
    // Sized up front, since the lookup stores the addresses of these elements.
    std::vector<cAchievements> rows(3);
    for (int32_t i = 0; i < 3; ++i) {
        rows[i].UserActionType = eUserActionType::UAT_MonsterKill;
        rows[i].AchievementStep = i + 1;
    }
    cMission_DataTable t;
    for (const auto& row : rows) t.AchievementGroup[row.UserActionType].push_back(&row);

    const auto& kills = GetAchievementList(t, eUserActionType::UAT_MonsterKill);
    EXPECT_EQ(&kills, t.AchievementGroup.Find(eUserActionType::UAT_MonsterKill));
    EXPECT_EQ(GetAchievementLastData(t, eUserActionType::UAT_MonsterKill), &rows[2]);

    // An action without an entry gives an empty list, but a null pointer when the last row is
    // asked for.
    EXPECT_TRUE(GetAchievementList(t, eUserActionType::UAT_BoxOpen).empty());
    EXPECT_EQ(GetAchievementLastData(t, eUserActionType::UAT_BoxOpen), nullptr);
}

TEST(GetStepData, TheLookupsOwnStepSetsOrNone) {
    cTutorial_DataTable t;
    std::vector<cTutorial_DataTable::TutorialStepDataSet> sets(4);
    for (int32_t i = 0; i < 4; ++i) sets[static_cast<size_t>(i)].StepIdx = i;
    t.StepData.Add(eTutorialType::TT_IngameBasic, sets);

    // The table is not const here, so the steps behind the returned pointer can be written to.
    auto* steps = GetStepData(t, eTutorialType::TT_IngameBasic);
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps, t.StepData.Find(eTutorialType::TT_IngameBasic));
    for (size_t n = 0; n < steps->size(); ++n) EXPECT_EQ((*steps)[n].StepIdx, static_cast<int32_t>(n));
    (*steps)[2].IsStepEnd = true;  // the step machine's mark lands in the lookup
    EXPECT_TRUE(t.StepData.Find(eTutorialType::TT_IngameBasic)->at(2).IsStepEnd);

    const cTutorial_DataTable& readOnly = t;
    // Reading through a const table must reach the same step sets, not a second set of them.
    EXPECT_EQ(GetStepData(readOnly, eTutorialType::TT_IngameBasic), steps);
    EXPECT_EQ(GetStepData(t, eTutorialType::TT_None), nullptr);
    EXPECT_EQ(GetStepData(t, eTutorialType::TT_Costume), nullptr);
}

}  // namespace
