/*
 * Runs the same level-up cases through the equipment query and the costume query and requires
 * equal answers. One template fills both sheets with the same rows, so a difference can only come
 * from the queries. Starting at the current level, a query spends copies level by level and
 * reports the highest level reached, with the copies spent as a negative number.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "data/tables/queries/Equipment_DataTableQueries.h"

using namespace DLL_Datatables;

namespace {

// Rarity RT_2 needs 2, 3, 5, 8 copies at levels 3, 4, 5, 6 (after levels 0-2 at 1 each); RT_3 has
// levels 0-1; RT_1 no rows.
template <typename Row>
std::vector<Row> LvupRows() {
    // The rows of the two rarities are mixed on purpose of the checks, so a query has to match the
    // rarity of each row and cannot take the sheet as one run of levels.
    std::vector<Row> rows;
    auto add = [&](eRarityType r, int32_t lv, int32_t need) {
        Row row;
        row.RarityType = r;
        row.Lv = lv;
        row.NeedCount = need;
        rows.push_back(row);
    };
    add(eRarityType::RT_2, 0, 1);
    add(eRarityType::RT_3, 0, 4);
    add(eRarityType::RT_2, 1, 1);
    add(eRarityType::RT_2, 2, 1);
    add(eRarityType::RT_2, 3, 2);
    add(eRarityType::RT_3, 1, 4);
    add(eRarityType::RT_2, 4, 3);
    add(eRarityType::RT_2, 5, 5);
    add(eRarityType::RT_2, 6, 8);
    return rows;
}

// The first three fields are the input, the last two the expected result; needCnt is zero or
// negative.
struct LevelUpCase {
    eRarityType rarity;
    int32_t curLv;
    int32_t curCnt;
    int32_t lv;  // 0: nothing reached, all fields zero
    int32_t needCnt;
};

void PrintTo(const LevelUpCase& c, std::ostream* os) {
    *os << engine::EnumName(c.rarity) << " lv " << c.curLv << " copies " << c.curCnt;
}

class MaxAchievableLevel : public ::testing::TestWithParam<LevelUpCase> {};

TEST_P(MaxAchievableLevel, EquipmentAndCostumeAgree) {
    const auto& c = GetParam();
    cEquipment_DataTable equipment;
    equipment.Equipment_Lvup = LvupRows<cEquipment_Lvup>();
    cCostume_DataTable costume;
    costume.Costume_Lvup = LvupRows<cCostume_Lvup>();
    const eItemType item = eItemType::IT_Weapon_3;

    auto e = GetMaxAchievableLvData(equipment, c.rarity, item, c.curLv, c.curCnt);
    auto k = GetMaxAchievableLvData(costume, c.rarity, item, c.curLv, c.curCnt);
    EXPECT_EQ(e.lv, c.lv);
    EXPECT_EQ(e.needCnt, c.needCnt);
    // The item type comes back only when at least one level is gained.
    EXPECT_EQ(e.itemType, c.lv == 0 ? eItemType::IT_None : item);
    EXPECT_EQ(k.lv, e.lv);
    EXPECT_EQ(k.needCnt, e.needCnt);
    EXPECT_EQ(k.itemType, e.itemType);
}

// A row's NeedCount is the price of leaving that level. From level 3 with 6 copies, 2 lead to
// level 4 and 3 more to level 5; the 1 left does not cover the 5 needed next, so the result is
// level 5 and -5. From level 0 the steps cost 1+1+1+2+3+5 = 13, and the 8 on the top row is not
// charged.
INSTANTIATE_TEST_SUITE_P(Cases, MaxAchievableLevel,
                         ::testing::Values(LevelUpCase{eRarityType::RT_2, 3, 6, 5, -5},
                                           LevelUpCase{eRarityType::RT_2, 3, 1, 0, 0},   // not one step
                                           LevelUpCase{eRarityType::RT_2, 3, 2, 4, -2},  // exactly one step
                                           LevelUpCase{eRarityType::RT_2, 0, 100, 6,
                                                       -13},  // stops at the top
                                           LevelUpCase{eRarityType::RT_2, 5, 5, 6, -5},
                                           LevelUpCase{eRarityType::RT_2, 6, 50, 0, 0},  // at the highest
                                           LevelUpCase{eRarityType::RT_2, 9, 50, 0, 0},  // above every row
                                           LevelUpCase{eRarityType::RT_3, 0, 8, 1, -4},
                                           LevelUpCase{eRarityType::RT_1, 0, 8, 0, 0},  // no rows
                                           LevelUpCase{eRarityType::RT_2, 3, 0, 0, 0}));

}  // namespace
