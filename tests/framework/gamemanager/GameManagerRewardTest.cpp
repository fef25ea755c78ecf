// Rewards and costs through the game manager: crediting by item use type, the broadcasts and the one
// save of a grant, the gold boost by source, amounts cut toward zero and never wrapped, the reward
// popup, the cost checks with their shortage flows, and the save scope.
#include "framework/gamemanager/GameManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/save/EnterLobbyData.h"
#include "data/save/SaveJson.h"
#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Prefs.h"
#include "framework/gamemanager/UpdateRewardData.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupShowReward.h"
#include "sdk/Analytics.h"
#include "testkit/framework/PopupTestFixture.h"

using namespace DLL_Datatables;

namespace {

// The hub's reward traffic in order, with whether the stored document had changed by then.
class RewardListener : public GameNotification {
  public:
    std::vector<std::string> events;
    // Raw text of the stored document at the last Arm call, the baseline for Check.
    std::string storedAtStart;
    // Stays true once set, until Arm clears it, so one early save during a run of broadcasts is
    // enough to fail a test.
    bool storeChangedDuringBroadcasts = false;

    void OnUpdateReward(const UpdateRewardData& d) override {
        // One line per broadcast, with the use type first and then the item types in the order
        // received. A broadcast without rows leaves just the prefix and its colon.
        std::string line = "reward " + engine::EnumName(d.iUT) + ":";
        for (const cItem_Attribute* row : d.updateReward) line += " " + engine::EnumName(row->ItemType);
        events.push_back(line);
        Check();
    }
    void OnSyncNewMark() override {
        events.push_back("newmark");
        Check();
    }
    // Status broadcasts are recorded but not compared with the store.
    void OnUpdateStatus(eAbilityType a) override { events.push_back("status " + engine::EnumName(a)); }

  private:
    void Check() {
        // Reads the store and not the live document: the live one has already changed when the
        // broadcasts go out.
        if (GameManager::Instance()->LoadString("enterLobby", "", true) != storedAtStart)
            storeChangedDuringBroadcasts = true;
    }
};

cRandomReward Row(eItemType type, float value) {
    cRandomReward r;
    r.ItemType = type;
    r.ItemValue = value;
    return r;
}

// Builds a small item table, a fresh lobby document and a listener for each test. A test that
// cares about the order of saves and broadcasts calls Arm after its own preparation and before the
// action.
class GameManagerRewardTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        auto tables = std::make_unique<TableManager>();
        // A reward's use type comes from its item row, so this list decides which rewards can be
        // credited. IT_Tin is left out, which the test of the skipped row relies on.
        auto item = [&](eItemType t, eItemUseType u) {
            cItem_Attribute row;
            row.ItemType = t;
            row.ItemUseType = u;
            tables->Item_DataTable.Item_Attribute.push_back(row);
        };
        item(eItemType::IT_Gold, eItemUseType::IUT_Finance);
        item(eItemType::IT_Dia, eItemUseType::IUT_Finance);
        item(eItemType::IT_Dollar, eItemUseType::IUT_Finance);
        item(eItemType::IT_TimeBox_11, eItemUseType::IUT_Timebox);
        item(eItemType::IT_Costume_0, eItemUseType::IUT_Costume);
        item(eItemType::IT_Stamina, eItemUseType::IUT_Stamina);
        item(eItemType::IT_GoldKey, eItemUseType::IUT_SecondFinance);
        item(eItemType::IT_RobotRare, eItemUseType::IUT_Robot);
        item(eItemType::IT_Weapon_1, eItemUseType::IUT_Equipment);
        // Equipment is credited only for a type with its equipment row.
        cEquipment_Attribute weapon;
        weapon.EquipmentType = eItemType::IT_Weapon_1;
        weapon.EquipmentGroupType = eEquipmentGroupType::EGT_Weapon;
        weapon.RarityType = eRarityType::RT_1;
        tables->Equipment_DataTable.Equipment_Attribute.push_back(weapon);
        cSecondFinance_Attribute key;
        key.ItemType = eItemType::IT_GoldKey;
        key.Amount = 2;
        key.MaxAmount = 2;
        tables->SecondFinance_DataTable.SecondFinance_Attribute.push_back(key);
        // The tables are installed before the player data and the document are set up, so that
        // whatever reads them finds these rows.
        TableManager::SetInstance(std::move(tables));
        GameManager& gm = Manager();
        gm.InitPlayerData("tok");
        gm.enterLobby = std::make_shared<EnterLobbyData>();
        gm.enterLobby->FirstInit();
        // Created last, so nothing the set-up does before this line can appear among the events.
        listener = engine::GameObject::Create("Listener")->AddComponent<RewardListener>();
    }

    void TearDown() override {
        TableManager::ResetInstance();
        PopupFixture::TearDown();
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static EnterLobbyData& Doc() { return *Manager().enterLobby; }
    // A currency without an entry reads as 0, so a test cannot tell it from a held zero by this
    // helper.
    static int64_t Held(eFinanceType f) { return Doc().financeAsset.GetValueOr(f, 0); }
    static std::string Stored() { return Manager().LoadString("enterLobby", "", true); }
    // The stored document read back.
    static EnterLobbyData StoredDoc() {
        EnterLobbyData doc;
        std::string problem;
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros need a function that returns
        // void. On a failed read the caller still gets a document, and the failure text names the
        // problem.
        EXPECT_TRUE(SaveJson::Read(Stored(), doc, problem)) << problem;
        return doc;
    }
    // Puts a purchase record straight into the document, with the function type as the one field
    // set. No purchase runs, so nothing is granted, broadcast or saved.
    void Hold(eActiveFunctionType f) {
        BuyShopData bought;
        bought.eActiveType = f;
        Doc().buyShopInfo->dicBuyInfo[ShopType::NormalCashPackage].push_back(bought);
    }
    // Clears the events and takes the baseline together. Without this call storedAtStart is empty
    // and a comparison with it means nothing.
    void Arm() {
        listener->events.clear();
        listener->storedAtStart = Stored();
        listener->storeChangedDuringBroadcasts = false;
    }

    RewardListener* listener = nullptr;
};

TEST_F(GameManagerRewardTest, TwoGoldRowsAndADiamondRowBroadcastPerUseTypeThenSaveOnce) {
    const int64_t gold = Held(eFinanceType::FT_Gold);
    const int64_t dia = Held(eFinanceType::FT_Dia);
    Arm();
    // The gold rows are kept apart on purpose, with a box and a diamond row between them, to show
    // that grouping does not depend on neighbouring rows.
    Manager().OnSyncReward(
        false, RewardTakePlace::Mission,
        std::vector<cRandomReward>{Row(eItemType::IT_Gold, 100), Row(eItemType::IT_TimeBox_11, 1),
                                   Row(eItemType::IT_Dia, 7), Row(eItemType::IT_Gold, 200)});
    EXPECT_EQ(Held(eFinanceType::FT_Gold), gold + 300);
    EXPECT_EQ(Held(eFinanceType::FT_Dia), dia + 7);
    // Use types come in the order of their first row, and gold is named once though two rows paid
    // 100 + 200. The new-mark broadcast follows once, after all groups.
    EXPECT_EQ(listener->events, (std::vector<std::string>{"reward IUT_Finance: IT_Gold IT_Dia",
                                                          "reward IUT_Timebox: IT_TimeBox_11", "newmark"}));
    // The save follows the broadcasts, and holds every row.
    EXPECT_FALSE(listener->storeChangedDuringBroadcasts);
    // Nothing pending means that the save was flushed and not just written to memory.
    EXPECT_FALSE(engine::Prefs::HasPendingChanges());
    const EnterLobbyData stored = StoredDoc();
    EXPECT_EQ(stored.financeAsset.GetValueOr(eFinanceType::FT_Gold, 0), gold + 300);
    EXPECT_EQ(stored.boxInfo->slots[0].boxType, eItemType::IT_TimeBox_11);
    // The first argument of OnSyncReward was false, so no popup is expected.
    EXPECT_EQ(Popups().Get<PopupShowReward>(ePopupType::ShowReward), nullptr);
}

// One gold grant: the place it comes from, the packages held and the row's value. The credited
// amount is the change in gold, so it is negative for a cost.
struct AmountCase {
    const char* name;
    RewardTakePlace place;
    std::vector<eActiveFunctionType> held;
    float value;
    int64_t credited;
};

class GameManagerRewardAmountTest : public GameManagerRewardTest,
                                    public ::testing::WithParamInterface<AmountCase> {};

TEST_P(GameManagerRewardAmountTest, GoldIsCutTowardZeroAndDoubledOnlyForBoostedGains) {
    const AmountCase& c = GetParam();
    for (eActiveFunctionType f : c.held) Hold(f);
    // A new document may already hold gold, so the test compares the difference and not the total.
    const int64_t before = Held(eFinanceType::FT_Gold);
    Manager().OnSyncReward(false, c.place, std::vector<cRandomReward>{Row(eItemType::IT_Gold, c.value)});
    EXPECT_EQ(Held(eFinanceType::FT_Gold) - before, c.credited);
}

// Kept as 64-bit values, so that doubling the 32-bit maximum in the cases below does not overflow.
constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();
const auto kGoldx2 = eActiveFunctionType::AFT_Goldx2;
const auto kSpecial = eActiveFunctionType::AFT_SpecialGoldx2;

// Order matters in the extreme cases. 1e10 is first limited to 2147483647 and then doubled in 64
// bits to 4294967294, which is more than 32 bits can hold. A negative amount is limited but not
// doubled, so a boost cannot raise a cost. Cutting goes toward zero: -2.9 becomes -2, where
// rounding down would give -3.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameManagerRewardAmountTest,
    ::testing::Values(AmountCase{"AttendanceBoosted", RewardTakePlace::Attendence, {kGoldx2}, 100, 200},
                      AmountCase{"BoostedGold1234", RewardTakePlace::OffReward, {kGoldx2}, 1234, 2468},
                      AmountCase{"MissionSpecialOnly", RewardTakePlace::Mission, {kSpecial}, 100, 100},
                      AmountCase{"TimeBoxSpecialOnly", RewardTakePlace::TimeBox, {kSpecial}, 100, 200},
                      AmountCase{"IngameNeverBoosted", RewardTakePlace::Ingame, {kGoldx2}, 100, 100},
                      AmountCase{"CostNeverDoubled", RewardTakePlace::Mission, {kGoldx2}, -500, -500},
                      AmountCase{"FractionUp", RewardTakePlace::None, {}, 2.9f, 2},
                      AmountCase{"FractionDown", RewardTakePlace::None, {}, -2.9f, -2},
                      AmountCase{"PastInt32", RewardTakePlace::None, {}, 1e10f, kMax32},
                      AmountCase{"PastInt32Boosted", RewardTakePlace::Pass, {kGoldx2}, 1e10f, 2 * kMax32},
                      AmountCase{"BelowInt32", RewardTakePlace::Pass, {kGoldx2}, -1e10f, kMin32}),
    [](const ::testing::TestParamInfo<AmountCase>& info) { return std::string(info.param.name); });

TEST_F(GameManagerRewardTest, GoldBoostQueriesFollowTheHeldPackages) {
    EXPECT_EQ(Manager().GetGoldBoost(), eActiveFunctionType::AFT_None);
    EXPECT_FALSE(Manager().IsApplyGoldBoost(RewardTakePlace::TimeBox));
    Hold(kSpecial);
    EXPECT_EQ(Manager().GetGoldBoost(), kSpecial);
    // The special boost covers the time box but not a sweep, so the answer depends on both the
    // package and the place.
    EXPECT_TRUE(Manager().IsApplyGoldBoost(RewardTakePlace::TimeBox));
    EXPECT_FALSE(Manager().IsApplyGoldBoost(RewardTakePlace::Sweep));
    // With a list, the question is whether one of the named boosts is held. Holding the other kind
    // does not count.
    EXPECT_TRUE(Manager().IsGoldBoost({kSpecial}));
    EXPECT_FALSE(Manager().IsGoldBoost({kGoldx2}));
    Hold(kGoldx2);
    // With both packages held the plain boost is the one reported, although the special one was
    // added first.
    EXPECT_EQ(Manager().GetGoldBoost(), kGoldx2);
    // Together the two loops pin the answer for each place they name. A place added to the enum
    // needs a decision here as well.
    for (RewardTakePlace p : {RewardTakePlace::Attendence, RewardTakePlace::Mission, RewardTakePlace::Pass,
                              RewardTakePlace::Sweep, RewardTakePlace::FastOffReward,
                              RewardTakePlace::OffReward, RewardTakePlace::TimeBox})
        EXPECT_TRUE(Manager().IsApplyGoldBoost(p)) << engine::EnumName(p);
    for (RewardTakePlace p : {RewardTakePlace::None, RewardTakePlace::IAP, RewardTakePlace::Draw,
                              RewardTakePlace::Stamina, RewardTakePlace::WellCome, RewardTakePlace::Tuto,
                              RewardTakePlace::Ingame, RewardTakePlace::DollarShop, RewardTakePlace::Exchange,
                              RewardTakePlace::TimeAcceleration, RewardTakePlace::PickUpgrade})
        EXPECT_FALSE(Manager().IsApplyGoldBoost(p)) << engine::EnumName(p);
    // The pre-check takes just the place. The number 18 passes it, while Ingame is refused even
    // though a boost is held.
    EXPECT_TRUE(GameManager::IsApplyGoldBoostPreChecker(static_cast<RewardTakePlace>(18)));
    EXPECT_FALSE(GameManager::IsApplyGoldBoostPreChecker(RewardTakePlace::Ingame));
    // Without a document the queries must answer "no boost" and not read through the empty
    // pointer.
    Manager().enterLobby.reset();
    EXPECT_EQ(Manager().GetGoldBoost(), eActiveFunctionType::AFT_None);
    EXPECT_FALSE(Manager().IsGoldBoost());
}

TEST_F(GameManagerRewardTest, EachUseTypeReachesItsStore) {
    // Set just below where the grant should end, so the 5 added gives 34 and a stop at the maximum
    // would show.
    Doc().staminaInfo->value = 29;
    const int64_t keys = Manager().GetHaveCount(eItemType::IT_GoldKey);
    Manager().OnSyncReward(
        false, RewardTakePlace::None,
        std::vector<cRandomReward>{Row(eItemType::IT_Stamina, 5), Row(eItemType::IT_GoldKey, 3),
                                   Row(eItemType::IT_Costume_0, 1), Row(eItemType::IT_RobotRare, 4)});
    // Grants pass the regeneration maximum.
    EXPECT_EQ(Doc().staminaInfo->value, 34);
    EXPECT_EQ(Manager().GetHaveCount(eItemType::IT_GoldKey), keys + 3);
    const auto& robots = *Doc().buildInfo->robotList;
    // The robot row's value of 4 names the slot here and is not a count, so the robot is looked up
    // by slotIdx 4.
    auto slot4 =
        std::find_if(robots.begin(), robots.end(), [](const RobotInfo& r) { return r.slotIdx == 4; });
    // ASSERT, because the lines below dereference the iterator.
    ASSERT_NE(slot4, robots.end());
    EXPECT_EQ(slot4->robotType, eItemType::IT_RobotRare);
    EXPECT_EQ(slot4->resourceType, CollectType::Tin);
    // A costume credits nothing but still has its entry.
    EXPECT_EQ(listener->events[2], "reward IUT_Costume: IT_Costume_0");
}

TEST_F(GameManagerRewardTest, ABoxWithEverySlotFullIsLostButStillAnnouncedAndShown) {
    // Filled with another box type than the one granted, so that an overwritten slot would be
    // noticed.
    for (BoxSlot& slot : Doc().boxInfo->slots) slot.boxType = eItemType::IT_TimeBox_12;
    Manager().OnSyncReward(true, RewardTakePlace::TimeBox,
                           std::vector<cRandomReward>{Row(eItemType::IT_TimeBox_11, 1)});
    for (const BoxSlot& slot : Doc().boxInfo->slots) EXPECT_EQ(slot.boxType, eItemType::IT_TimeBox_12);
    // The broadcasts follow the reward rows and not what was really stored, so listeners must not
    // take an announced box as proof that a slot was filled.
    EXPECT_EQ(listener->events, (std::vector<std::string>{"reward IUT_Timebox: IT_TimeBox_11", "newmark"}));
    auto* popup = Popups().Get<PopupShowReward>(ePopupType::ShowReward);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->displayList.size(), 1u);
}

TEST_F(GameManagerRewardTest, AnItemWithoutItemRowIsSkippedWithALogLine) {
    // The capture has to exist before the grant, or the log line would be missed.
    engine::LogCapture log;
    const int64_t dia = Held(eFinanceType::FT_Dia);
    Manager().OnSyncReward(false, RewardTakePlace::None,
                           std::vector<cRandomReward>{Row(eItemType::IT_Tin, 9), Row(eItemType::IT_Dia, 1)});
    EXPECT_EQ(Held(eFinanceType::FT_Tin), 0);
    // The row after the unknown one is still credited: one bad row does not end the grant.
    EXPECT_EQ(Held(eFinanceType::FT_Dia), dia + 1);
    EXPECT_TRUE(log.Contains("OnSyncReward: IT_Tin has no Item_Attribute row; the row is skipped"));
    // The skipped row is left out of the broadcast too.
    EXPECT_EQ(listener->events, (std::vector<std::string>{"reward IUT_Finance: IT_Dia", "newmark"}));
}

TEST_F(GameManagerRewardTest, TheRewardPopupShowsTheRewardRowsNotThePayment) {
    Doc().financeAsset[eFinanceType::FT_Dia] = 500;
    Hold(kGoldx2);
    Manager().OnSyncReward(
        true, RewardTakePlace::Mission,
        std::vector<cRandomReward>{Row(eItemType::IT_Dia, -300), Row(eItemType::IT_Dia, 50),
                                   Row(eItemType::IT_Gold, 100)});
    // 500 - 300 + 50 = 250: the payment and the reward of the same currency are both applied,
    // although the popup shows just the reward.
    EXPECT_EQ(Held(eFinanceType::FT_Dia), 250);
    auto* popup = Popups().Get<PopupShowReward>(ePopupType::ShowReward);
    ASSERT_NE(popup, nullptr);
    // Three rows went in and two are shown, because the row with the negative value is the
    // payment.
    ASSERT_EQ(popup->displayList.size(), 2u);
    EXPECT_EQ(popup->displayList[0].ItemType, eItemType::IT_Dia);
    EXPECT_EQ(popup->displayList[0].ItemValue, 50.0f);
    // Undoubled, marked with the boost.
    EXPECT_EQ(popup->displayList[1].ItemValue, 100.0f);
    EXPECT_TRUE(popup->isApplyGoldBoost);
}

TEST_F(GameManagerRewardTest, ASaveScopeHoldsEverySaveUntilTheOutermostEnds) {
    // The raw text is compared, so a write that changes anything in the document would show.
    const std::string before = Stored();
    {
        GameManager::SaveScope outer;
        {
            GameManager::SaveScope inner;
            // Changes the live document at once. The scope delays the write and not the credit.
            Manager().OnSyncReward(false, RewardTakePlace::Draw,
                                   std::vector<cRandomReward>{Row(eItemType::IT_Dia, -10)});
            // A direct save request is held back in the same way as the one that ends a grant.
            Manager().SaveEnterLobby();
        }
        // The inner scope has ended here with a save asked for, but the outer one is still open,
        // so the request is carried on to it.
        EXPECT_EQ(Stored(), before) << "the inner scope saved";
        Manager().OnSyncReward(false, RewardTakePlace::Draw,
                               std::vector<cRandomReward>{Row(eItemType::IT_TimeBox_11, 1)});
        EXPECT_EQ(Stored(), before);
        EXPECT_TRUE(Manager().IsInSaveScope());
    }
    EXPECT_FALSE(Manager().IsInSaveScope());
    // One write at the end holds the changes from both scopes: the diamonds spent in the inner one
    // and the box from the outer one.
    const EnterLobbyData stored = StoredDoc();
    EXPECT_EQ(stored.financeAsset.GetValueOr(eFinanceType::FT_Dia, 0), Held(eFinanceType::FT_Dia));
    EXPECT_EQ(stored.boxInfo->slots[0].boxType, eItemType::IT_TimeBox_11);
    // A scope without a save asked for writes nothing.
    engine::Prefs::SetString("marker", "pending");
    { GameManager::SaveScope idle; }
    // A save flushes the preferences, so a marker that is still pending shows that the idle scope
    // did not save.
    EXPECT_TRUE(engine::Prefs::HasPendingChanges());
}

TEST_F(GameManagerRewardTest, FinanceSaturatesInsteadOfWrapping) {
    // Five below the top, so adding 100 would wrap to a negative balance in plain 64-bit
    // arithmetic.
    Doc().financeAsset[eFinanceType::FT_Gold] = std::numeric_limits<int64_t>::max() - 5;
    Manager().AddFinanceData(eFinanceType::FT_Gold, 100);
    EXPECT_EQ(Held(eFinanceType::FT_Gold), std::numeric_limits<int64_t>::max());
    Doc().financeAsset[eFinanceType::FT_Dia] = 100;
    Manager().AddRewardData(eItemUseType::IUT_Finance, eItemType::IT_Dia, -1e30f, true);
    // The amount is limited to the 64-bit minimum and then added to the 100 held. This direct path
    // does not apply the 32-bit limit seen with OnSyncReward.
    EXPECT_EQ(Held(eFinanceType::FT_Dia), std::numeric_limits<int64_t>::min() + 100);
    // Spending more than held goes negative: only the caller's check prevents it.
    Doc().financeAsset[eFinanceType::FT_Dollar] = 10;
    Manager().AddFinanceData(eFinanceType::FT_Dollar, -25);
    EXPECT_EQ(Held(eFinanceType::FT_Dollar), -15);
    Manager().AddFinanceData(eFinanceType::FT_None, 5);
    // Checked by key and not by value, because a lookup with a default of 0 would hide an entry
    // added for FT_None.
    EXPECT_FALSE(Doc().financeAsset.ContainsKey(eFinanceType::FT_None));
}

TEST_F(GameManagerRewardTest, CostChecksStartTheShortageFlowOnlyWhenAsked) {
    Doc().financeAsset[eFinanceType::FT_Dia] = 49;
    // Holding exactly the cost is enough. The flag is true, yet no popup may follow, which the
    // check two lines down also covers.
    EXPECT_TRUE(Manager().CheckEnoughCost(eItemType::IT_Dia, 49, true));
    EXPECT_FALSE(Manager().CheckEnoughCost(eItemType::IT_Dia, 50, false));
    EXPECT_EQ(Popups().Get<PopupCommon>(ePopupType::Common), nullptr);
    // The same shortage as before, now with the flag set, so the two-button box comes from the
    // flag alone.
    EXPECT_FALSE(Manager().CheckEnoughCost(eItemType::IT_Dia, 50, true));
    auto* box = Popups().Get<PopupCommon>(ePopupType::Common);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->CurType, PopupCommon::Type::TwoBtn);

    Doc().financeAsset[eFinanceType::FT_Gold] = 0;
    // The overload that takes a number is called without a flag and still starts the flow. For
    // gold this is the alarm and not the box used for diamonds.
    EXPECT_FALSE(Manager().CheckEnoughCost(static_cast<int32_t>(eItemType::IT_Gold), 1));
    EXPECT_NE(Popups().AlarmPopup.Get(), nullptr);

    // No store: false, nothing opened.
    const size_t popups = Popups().PopupStack.size();
    // A robot has no balance to compare, so even with the flag set there is no shortage flow to
    // start.
    EXPECT_FALSE(Manager().CheckEnoughCost(eItemType::IT_RobotRare, 1, true));
    EXPECT_EQ(Popups().PopupStack.size(), popups);
    // The stamina shop opens (its set-up comes with the shop).
    Doc().staminaInfo->value = 0;
    EXPECT_FALSE(Manager().CheckEnoughCost(eItemType::IT_Stamina, 5, true));
    // Measured against the count taken before the robot check, so exactly one popup was added by
    // the stamina shortage.
    EXPECT_EQ(Popups().PopupStack.size(), popups + 1);
    Doc().secondFinance->AddValue(eItemType::IT_GoldKey, 2, true);
    EXPECT_EQ(Manager().GetHaveCount(eItemType::IT_GoldKey), 2);
    // The weapon has its table rows, but the document owns no copy, so the count is 0.
    EXPECT_EQ(Manager().GetHaveCount(eItemType::IT_Weapon_1), 0);
}

TEST_F(GameManagerRewardTest, AnEquipmentLevelUpSpendsCopiesRaisesTheLevelAndCountsTheLevelsGained) {
    // The owned item and the equipped slot keep a level and a count each. The level-up has to
    // change both, or the worn item would show old values.
    EquipItemInfo& equip = *Doc().equipItems;
    equip.AddHaveItem(eItemType::IT_Weapon_1, 5);
    EquipItemData slot;
    slot.CopyTo(equip.haveItems.back());
    equip.equipItemSlots.push_back(slot);
    Arm();
    GameManager::EquipLevelUp up;
    up.itemType = eItemType::IT_Weapon_1;
    up.lv = 3;
    // Negative because it is added to the copies held: 5 - 3 leaves 2.
    up.needCnt = -3;
    GameManager::EquipLevelUp other = up;
    // Gold is no equipment, so this entry must be passed over without a broadcast and without
    // adding to the mission count.
    other.itemType = eItemType::IT_Gold;
    Manager().OnUpdateEquipmentLevelUp({up, other});
    EXPECT_EQ(equip.haveItems.back().lv, 3);
    EXPECT_EQ(equip.haveItems.back().cnt, 2);
    EXPECT_EQ(equip.equipItemSlots.back().lv, 3);
    EXPECT_EQ(equip.equipItemSlots.back().cnt, 2);
    // The mission counts levels and not calls: going from level 1 to 3 in one step adds 2.
    EXPECT_EQ(Doc().mission->records.GetCount(eUserActionType::UAT_EquipmentLevelUp), 2);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"reward IUT_Equipment: IT_Weapon_1", "newmark"}));
    // An equipment level-up is stored right away, unlike the gold level-ups in the next test.
    EXPECT_EQ(StoredDoc().equipItems->haveItems.back().lv, 3);
}

TEST_F(GameManagerRewardTest, GoldLevelUpsInQuickSuccessionSaveOnceAndCountEveryLevel) {
    // Level 8 puts the reported level 10 in the middle of the three steps: 9, 10, 11.
    Doc().mainAbility->SetLv(eAbilityType::AT_ATK, 8);
    Doc().financeAsset[eFinanceType::FT_Gold] = 1000;
    // The list of sent events may hold entries from earlier, so the test remembers where its own
    // begin.
    const size_t sent = sdk::Analytics::Sent().size();
    Arm();
    for (int i = 0; i < 3; ++i) {
        Manager().OnUpdateGoldAbilityLv(eAbilityType::AT_ATK, 1, 100);
        // No wait after the third call, so that the time read below is the time of the last
        // level-up.
        if (i < 2) Seconds(0.1);
    }
    const double last = engine::Time::unscaledTime();
    EXPECT_EQ(Held(eFinanceType::FT_Gold), 700);
    EXPECT_EQ(Doc().mainAbility->GetLv(eAbilityType::AT_ATK), 11);
    // Two broadcasts per level-up, finance and then status, are sent at once. Only the save is put
    // off.
    EXPECT_EQ(listener->events.size(), 6u);
    // The spent gold is announced without item rows, so a listener cannot learn the currency from
    // this list.
    EXPECT_EQ(listener->events[0], "reward IUT_Finance:");
    EXPECT_EQ(listener->events[1], "status AT_ATK");
    // Only the step onto level 10 is reported.
    std::vector<std::string> names;
    for (size_t i = sent; i < sdk::Analytics::Sent().size(); ++i)
        names.push_back(sdk::Analytics::Sent()[i].name);
    EXPECT_EQ(names, std::vector<std::string>{"B_GoldAbility_AT_ATK_Lv_010"});
    // Gold and level have changed in memory, but the store still has the old text until the wait
    // is over.
    EXPECT_EQ(Stored(), listener->storedAtStart);
    double savedAt = -1.0;
    // Runs until the stored text first changes. The limit of 120 frames lets a missing save fail
    // the test and not hang it.
    for (int frame = 0; frame < 120 && savedAt < 0; ++frame) {
        Frame();
        if (Stored() != listener->storedAtStart) savedAt = engine::Time::unscaledTime();
    }
    ASSERT_GE(savedAt, 0.0) << "no save";
    // The wait is measured from the last level-up, so each new one restarts it. The save happens
    // on a frame, hence the tolerance of one frame at 60 per second.
    EXPECT_NEAR(savedAt - last, GameManager::kGoldAbilitySaveWait, 1.0 / 60.0 + 1e-6);
    EXPECT_EQ(Doc().mission->records.researchAbilityLevelup, 3);
    // The single save holds the sum of all three payments: 1000 - 3 * 100.
    EXPECT_EQ(StoredDoc().financeAsset.GetValueOr(eFinanceType::FT_Gold, 0), 700);
}

}  // namespace
