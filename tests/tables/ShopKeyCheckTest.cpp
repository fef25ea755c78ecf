// The shop keys the package grant relies on: one IapIdx per purchasable row over the three shop sheets,
// package ProductID equal to IapIdx, no diamond GoodsIdx equal to a package or pass IapIdx, no time box
// in a package, one stamina row per role, and a price for every product id.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "data/tables/TableCheck.h"
#include "data/tables/TableManager.h"
#include "testkit/tables/TableTestUtil.h"

using namespace DLL_Datatables;
using starhold::tables::CheckProductPrices;
using starhold::tables::CheckTables;

namespace {

// One change to the loaded shop tables and the full problem line it must cause. The name becomes
// part of the test name, so it may hold only letters, digits and underscores and must be unique.
struct ShopFault {
    const char* name;
    std::function<void(TableManager&)> apply;
    const char* problem;
};

const ShopFault kFaults[] = {
    {"PassReusesADiamondIapIdx", [](TableManager& t) { t.Shop_DataTable.Pass_Shop[0].IapIdx = 101; },
     "Shop_DataTable/Pass_Shop.tsv:2: column IapIdx: 101 is already the IapIdx of a Dia_Shop row"},
    {"ProductIdDiffersFromIapIdx",
     [](TableManager& t) { t.Shop_DataTable.NormalCashPackage_Shop[1].ProductID = 250; },
     "Shop_DataTable/NormalCashPackage_Shop.tsv:3: column ProductID: 250 differs from its IapIdx 202"},
    {"DiamondGoodsIdxIsAPackageIapIdx", [](TableManager& t) { t.Shop_DataTable.Dia_Shop[2].GoodsIdx = 203; },
     "Shop_DataTable/Dia_Shop.tsv:4: column GoodsIdx: 203 equals a package or pass IapIdx"},
    {"TimeBoxInAPackage",
     [](TableManager& t) {
         // The added row joins reward 16001, which the first package row grants. The problem is
         // therefore expected at the package's line, not at the new FixReward row.
         auto& row = t.Reward_DataTable.FixReward.emplace_back();
         row.FixRewardIDX = 16001;
         row.ItemType = eItemType::IT_TimeBox_11;
         row.ItemValue = 1;
     },
     "Shop_DataTable/NormalCashPackage_Shop.tsv:2: column RewardIdx: reward 16001 holds the time box "
     "IT_TimeBox_11"},
    {"SecondDailyStaminaRow",
     [](TableManager& t) {
         auto& rows = t.Shop_DataTable.Stamina_Shop;
         cStamina_Shop copy = rows[1];
         // A GoodsIdx of its own keeps the copy from repeating its source's number, while the
         // copied AdsType stays as the fault under test.
         copy.GoodsIdx = 9;
         rows.push_back(copy);
     },
     "Shop_DataTable/Stamina_Shop.tsv:5: column AdsType: a daily row already exists; only the first is "
     "shown"},
};

class ShopKeyCheck : public ::testing::TestWithParam<ShopFault> {};

TEST_P(ShopKeyCheck, ReportsTheFault) {
    auto loaded = TableManager::Load(tabletest::kShippedAsset);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    // The untouched asset must pass first; otherwise a line found later might not come from the
    // applied change.
    EXPECT_TRUE(CheckTables(*loaded.tables).empty());
    GetParam().apply(*loaded.tables);
    const auto problems = CheckTables(*loaded.tables);
    // The whole line must match, but further problems are tolerated here.
    EXPECT_NE(std::find(problems.begin(), problems.end(), GetParam().problem), problems.end())
        << ::testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(Faults, ShopKeyCheck, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShopKeyCheckPrices, EveryMarketIdNeedsAPrice) {
    auto loaded = TableManager::Load(tabletest::kShippedAsset);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    // The price set is built from the table's own three market columns, so the first check has to
    // pass. Removing one id must then yield exactly one line, which also proves that the id was in
    // use.
    std::set<std::string> priced;
    for (const auto& row : loaded.tables->IAPList_DataTable.IapList)
        for (const std::string* id : {&row.Google, &row.One, &row.IOS}) priced.insert(*id);
    EXPECT_TRUE(CheckProductPrices(*loaded.tables, priced).empty());
    priced.erase("starhold_one_302");
    EXPECT_EQ(CheckProductPrices(*loaded.tables, priced),
              (std::vector<std::string>{"IAPList_DataTable/IapList.tsv:16: column One: \"starhold_one_302\" "
                                        "has no price in products.tsv"}));
}

}  // namespace
