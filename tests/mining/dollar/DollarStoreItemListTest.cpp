// The dollar shop's rows: the daily limit and its sold-out look, and a buy that tests the limit, the
// dollars and the box slots again when its confirmation is answered.
#include "mining/dollar/DollarStoreItemList.h"

#include <algorithm>

#include "content/BoxSlot.h"
#include "content/BuyShopInfo.h"
#include "content/TimeBoxInfo.h"
#include "engine/platform/Debug.h"
#include "framework/popups/PopupCommon.h"
#include "mining/dollar/PopupDollarShop.h"
#include "testkit/mining/BaseScreenFixture.h"

namespace {

using namespace DLL_Datatables;

// The tests open the dollar shop, pick a row by its goods index and buy from it. A purchase has
// two steps: OnClickBuy tests the conditions and asks for confirmation, and OnConfirmBuy tests
// them again before paying. Most tests call the confirm step directly, which stands for a
// confirmation answered late or twice. Results are read from the row's texts, the dollars and the
// purchase records counted by Bought.
class DollarStoreItemListTest : public minetest::BaseScreenFixture {
  protected:
    PopupDollarShop* OpenShop() {
        auto* popup =
            Popups().MakePopup<PopupDollarShop>(ePopupType::DollarShop, false, true, ::PopupState::None);
        if (popup) popup->InitDollarShop();
        Frame();
        return popup;
    }
    static DollarStoreItemList* Row(PopupDollarShop* shop, int32_t goodsIdx) {
        for (const auto& row : shop->rows)
            if (row && row->shopData->GoodsIdx == goodsIdx) return row.Get();
        // A good without a row gives null, which the missing-reward test uses as its check.
        return nullptr;
    }
    static int32_t Bought(int32_t goodsIdx) {
        if (!Doc().buyShopInfo) return 0;
        const auto& info = *Doc().buyShopInfo;
        // Each purchase leaves one record, so the count of records with this index is the number
        // bought. No purchase info, or none for the dollar shop, counts as 0.
        return info.dicBuyInfo.ContainsKey(ShopType::Dollar)
                   ? static_cast<int32_t>(
                         std::count_if(info.dicBuyInfo.Find(ShopType::Dollar)->begin(),
                                       info.dicBuyInfo.Find(ShopType::Dollar)->end(),
                                       [&](const BuyShopData& d) { return d.shopIdx == goodsIdx; }))
                   : 0;
    }
};

TEST_F(DollarStoreItemListTest, TheShopListsEveryGoodWithItsPriceAndDailyLimit) {
    PopupDollarShop* shop = OpenShop();
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->rows.size(), 6u);
    DollarStoreItemList* gold = Row(shop, 511);
    ASSERT_TRUE(gold);
    // The text shows purchases left over the daily limit, so it counts down: this good starts at
    // 3/3.
    EXPECT_EQ(gold->limitValue->text(), "Today 3/3");
    EXPECT_TRUE(gold->limitValue->gameObject()->activeSelf());
    EXPECT_FALSE(gold->soldOutObj->activeSelf());
    // Good 514 has no daily limit to show, so its label is hidden.
    EXPECT_FALSE(Row(shop, 514)->limitValue->gameObject()->activeSelf());
}

TEST_F(DollarStoreItemListTest, ADailyGoodBoughtUpToItsLimitIsSoldOutAndIgnoresTaps) {
    SetDollars(1000000);
    PopupDollarShop* shop = OpenShop();
    DollarStoreItemList* row = Row(shop, 512);
    ASSERT_TRUE(row);
    for (int i = 0; i < 2; ++i) row->OnConfirmBuy();
    EXPECT_EQ(row->limitValue->text(), "Today 0/2");
    EXPECT_TRUE(row->soldOutObj->activeSelf());
    const int64_t dollars = Dollars();
    row->OnClickBuy();
    // A tap on a sold-out row does not even open the confirmation.
    EXPECT_FALSE(Popups().Get<PopupCommon>(ePopupType::Common));
    // A confirmation that still arrives must be refused as well, with no dollars taken and no
    // third record.
    row->OnConfirmBuy();
    EXPECT_EQ(Dollars(), dollars);
    EXPECT_EQ(Bought(512), 2);
}

TEST_F(DollarStoreItemListTest, ASecondStackedConfirmBuysNothing) {
    // Room for one: the limit of the time-box good is 1, and the dollars of the gold good cover one.
    SetDollars(20000);
    PopupDollarShop* shop = OpenShop();
    DollarStoreItemList* gold = Row(shop, 511);
    gold->OnConfirmBuy();
    // The gold good may be bought three times a day, so the limit would let this second confirm
    // through. Only the dollar test stops it, as the first took all 20000.
    gold->OnConfirmBuy();
    EXPECT_EQ(Dollars(), 0) << "dollars have no floor, so the second confirm must test them again";
    EXPECT_EQ(Bought(511), 1);

    SetDollars(200000);
    DollarStoreItemList* box = Row(shop, 515);
    box->OnConfirmBuy();
    box->OnConfirmBuy();
    // One box costs 50000 and 200000 would pay for four, so here it is the limit of 1 that stops
    // the second confirm.
    EXPECT_EQ(Dollars(), 150000);
    EXPECT_EQ(Bought(515), 1);
}

TEST_F(DollarStoreItemListTest, ATimeBoxGoodWithEverySlotFullIsRefusedBeforePaying) {
    SetDollars(200000);
    if (!Doc().boxInfo) Doc().boxInfo.emplace();
    // The loop ends when the slots are full; the bound of 8 keeps it from running forever if
    // adding a box frees or fills nothing, and the assertion after it then reports that.
    for (int i = 0; i < 8 && Doc().boxInfo->GetEmptySlotCount() > 0; ++i)
        Doc().boxInfo->AddBox(eItemType::IT_TimeBox_12);
    ASSERT_EQ(Doc().boxInfo->GetEmptySlotCount(), 0);
    PopupDollarShop* shop = OpenShop();
    DollarStoreItemList* box = Row(shop, 515);
    box->OnClickBuy();
    EXPECT_EQ(Notice(), "Not enough free time box slots.");
    EXPECT_FALSE(Popups().Get<PopupCommon>(ePopupType::Common));
    // The slots are tested in the confirm step too, since they may have filled up while the
    // question was open.
    box->OnConfirmBuy();
    EXPECT_EQ(Dollars(), 200000);
    EXPECT_EQ(Bought(515), 0);
}

TEST_F(DollarStoreItemListTest, BuyingStaminaCountsTheEnergyMission) {
    SetDollars(100000);
    PopupDollarShop* shop = OpenShop();
    // The mission count is compared with its value before the purchase, so records already there
    // do not matter.
    const int64_t before = Doc().mission->GetRecordCount(eUserActionType::UAT_EnergyPurchase);
    Row(shop, 512)->OnConfirmBuy();
    EXPECT_EQ(Doc().mission->GetRecordCount(eUserActionType::UAT_EnergyPurchase), before + 1);
    EXPECT_EQ(Dollars(), 70000);
}

TEST_F(DollarStoreItemListTest, AGoodWhoseRewardRowIsMissingIsHiddenWithALogLine) {
    auto& fix = const_cast<TableManager&>(Tables()).Reward_DataTable.FixReward;
    // The row is erased before the shop opens, because the shop builds its list while opening.
    // Good 514 then has no reward and is left out, so five of the six rows remain.
    std::erase_if(fix, [](const cFixReward& r) { return r.FixRewardIDX == 16104; });
    engine::LogCapture log;
    PopupDollarShop* shop = OpenShop();
    EXPECT_EQ(shop->rows.size(), 5u);
    EXPECT_FALSE(Row(shop, 514));
    EXPECT_TRUE(log.Contains("no FixReward row 16104"));
}

}  // namespace
