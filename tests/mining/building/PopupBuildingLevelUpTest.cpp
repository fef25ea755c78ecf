// The level-up popup of a built slot: its groups by state and level, the ad acceleration, and the way
// to demolition with its refund.
#include "mining/building/PopupBuildingLevelUp.h"

#include "engine/values/DeviceClock.h"
#include "framework/popups/PopupShowReward.h"
#include "mining/board/BuildingUpgradeExplainList.h"
#include "mining/building/PopupBuildingDemolition.h"
#include "services/ADInfo.h"
#include "testkit/mining/BaseScreenFixture.h"

namespace {

using namespace DLL_Datatables;

// The tests write a slot's type, level and state, open the level-up popup on it and check which of
// its bottom groups is active. Group 0 offers the upgrade, group 1 belongs to a running
// construction and group 2 is the maximum level. Handlers are called directly, including the one
// for a finished ad, and starting or finishing a construction makes an open popup refresh itself.
// Demolition leads through a second popup that empties the slot and pays the refund. The final
// test has a suite of its own, because it prepares the items held before each opening.
class PopupBuildingLevelUpTest : public minetest::BaseScreenFixture {
  protected:
    PopupBuildingLevelUp* Open(int32_t slot) {
        auto* popup = Popups().MakePopup<PopupBuildingLevelUp>(ePopupType::BuildingLevelUp, false, true,
                                                               ::PopupState::None);
        // The popup shows the slot as it is at this call, so the slot must be built before Open.
        if (popup) popup->InitBuildingUpgrade(Slot(slot));
        Frame();
        return popup;
    }
    static bool GroupShown(PopupBuildingLevelUp* p, size_t i) { return p->bottomBtns[i]->activeSelf(); }
    // Views used are the maximum minus those still possible, so counting one ad raises this by 1.
    static int32_t AdsSeen() {
        return Doc().GetAdMaxCount(eAdsType::ADT_BuildingAcc) -
               Doc().GetAdPossibleCount(eAdsType::ADT_BuildingAcc);
    }
};

TEST_F(PopupBuildingLevelUpTest, AStepToANextLevelWithoutBonusRowsShowsTheMaximumGroup) {
    ASSERT_TRUE(OpenBase());
    Build(0, eBuildingType::BT_RobotCenter, 3);
    PopupBuildingLevelUp* popup = Open(0);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(GroupShown(popup, 0));
    EXPECT_TRUE(GroupShown(popup, 2));
    EXPECT_EQ(popup->nextLv->text(), "MAX");
    EXPECT_EQ(popup->maxLb->text(), "Robot Center is at its highest level.");
    EXPECT_FALSE(popup->arrow->activeSelf());
    // The effect row stays in use at the top level; only its next value changes to MAX.
    EXPECT_EQ(popup->upgradeExplains[0]->nextValue->text(), "MAX");
}

TEST_F(PopupBuildingLevelUpTest, ABuildingBelowItsMaximumOffersTheUpgradeWithItsEffects) {
    SetDollars(5000);
    ASSERT_TRUE(OpenBase());
    Build(0, eBuildingType::BT_TinCenter, 2);
    PopupBuildingLevelUp* popup = Open(0);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(GroupShown(popup, 0));
    EXPECT_EQ(popup->curLv->text(), "Lv.2");
    EXPECT_EQ(popup->nextLv->text(), "Lv.3");
    // The step from 2 to 3 costs 3000 of the 5000 held, so the price is white and 2000 remain
    // after the upgrade.
    EXPECT_EQ(popup->costValue->text(), "[FFFFFF]3.00k");
    EXPECT_TRUE(popup->upgradeExplains[0]->gameObject()->activeSelf());
    EXPECT_EQ(popup->upgradeExplains[0]->curValue->text(), "50%");
    EXPECT_EQ(popup->upgradeExplains[0]->nextValue->text(), "75%");
    // The Tin Center has a single effect here, so the second row is hidden rather than left with
    // old text.
    EXPECT_FALSE(popup->upgradeExplains[1]->gameObject()->activeSelf());
    popup->OnClickUpgrade();
    EXPECT_EQ(Dollars(), 2000);
    EXPECT_EQ(Notice(), "Upgrade started.");
    EXPECT_TRUE(GroupShown(popup, 1)) << "the start broadcast re-syncs the popup";
}

TEST_F(PopupBuildingLevelUpTest, AnAdAccelerationWithTwentyMinutesLeftCompletesTheConstruction) {
    ASSERT_TRUE(OpenBase());
    auto& lv = const_cast<TableManager&>(Tables()).MiningBuilding_DataTable.Building_Lv;
    for (auto& row : lv)
        if (row.BuildingType == eBuildingType::BT_RobotCenter && row.BuildingLv == 2)
            row.BuildingConstructionTime = 3600;
    Build(0, eBuildingType::BT_RobotCenter, 1);
    Slot(0).state = BuildState::Constructing;
    // Started 2400 seconds ago out of 3600, the construction has 1200 seconds left, which are the
    // twenty minutes.
    Slot(0).startTime = engine::DeviceClock::Now().AddSeconds(-2400.0);
    PopupBuildingLevelUp* popup = Open(0);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(GroupShown(popup, 1));
    // Taken before the reward, so the checks compare against a difference and not against a fixed
    // number of views.
    const int32_t seen = AdsSeen();
    popup->OnSuccessShowAD(eAdsType::ADT_BuildingAcc);
    EXPECT_EQ(Slot(0).lv, 2);
    EXPECT_EQ(Slot(0).state, BuildState::Finish);
    EXPECT_EQ(AdsSeen(), seen + 1);
    EXPECT_EQ(popup->curLv->text(), "Lv.2") << "the finish broadcast re-syncs the popup";

    // The reward of an ad arriving after the end only tells so, and is not counted.
    CloseNotices();
    popup->OnSuccessShowAD(eAdsType::ADT_BuildingAcc);
    EXPECT_EQ(Notice(), "Nothing is under construction.");
    EXPECT_EQ(AdsSeen(), seen + 1);
}

TEST_F(PopupBuildingLevelUpTest, DemolitionRefundsInDollarsAndARefundOfZeroOpensNoRewardPopup) {
    SetDollars(0);
    ASSERT_TRUE(OpenBase());
    // Level 1 refunds nothing and level 3 refunds 200, which gives one case on each side of the
    // reward popup.
    Build(0, eBuildingType::BT_RobotCenter, 1);
    Build(1, eBuildingType::BT_RobotCenter, 3);
    struct Case {
        int32_t slot;
        int64_t refund;
    };
    for (const Case c : {Case{0, 0}, Case{1, 200}}) {
        PopupBuildingLevelUp* popup = Open(c.slot);
        ASSERT_TRUE(popup);
        popup->OnClickDemolition();
        auto* demolition = Popups().Get<PopupBuildingDemolition>(ePopupType::BuildingDemolition);
        ASSERT_TRUE(demolition);
        demolition->OnClickDemolition();
        Frame();
        EXPECT_EQ(Slot(c.slot).eBtype, eBuildingType::BT_None);
        // The balance is never reset between the cases. It can be compared with the refund alone
        // because it starts at 0 and the first case adds 0.
        EXPECT_EQ(Dollars(), c.refund);
        EXPECT_EQ(Popups().Get<PopupShowReward>(ePopupType::ShowReward) != nullptr, c.refund > 0) << c.refund;
        // The level-up popup has to go as well, since the building it showed no longer exists.
        EXPECT_FALSE(Popups().Get<PopupBuildingLevelUp>(ePopupType::BuildingLevelUp));
    }
}

TEST_F(PopupBuildingLevelUpTest, ABuildingThatCannotBeDemolishedOrAConstructionRunningRefusesDemolition) {
    Center().lv = 8;
    ASSERT_TRUE(OpenBase());
    Build(0, eBuildingType::BT_Helium3Center, 1);
    Build(1, eBuildingType::BT_TinCenter, 1);
    // No construction is running yet, so this refusal can only come from the type of the building.
    Open(0)->OnClickDemolition();
    EXPECT_EQ(Notice(), "This building cannot be demolished.");
    CloseNotices();
    // The command center is the one under construction. The Tin Center in slot 1 is idle, yet its
    // demolition is refused.
    Center().state = BuildState::Constructing;
    Open(1)->OnClickDemolition();
    EXPECT_EQ(Notice(), "Another construction is in progress.");
    EXPECT_FALSE(Popups().Get<PopupBuildingDemolition>(ePopupType::BuildingDemolition));
}

}  // namespace

namespace {

class PopupBuildingLevelUpAccTest : public minetest::BaseScreenFixture {};

TEST_F(PopupBuildingLevelUpAccTest, TheAccelerationIsByItemsWhenAnyAreHeldElseByDiamonds) {
    ASSERT_TRUE(OpenBase());
    Build(0, eBuildingType::BT_RobotCenter, 1);
    Slot(0).state = BuildState::Constructing;
    // Starting now leaves the construction time still to run, so there is something to accelerate
    // in both passes.
    Slot(0).startTime = engine::DeviceClock::Now();
    struct Case {
        int32_t items;
        ePopupType opened;
    };
    for (const Case c : {Case{0, ePopupType::CrystalAcceleration}, Case{2, ePopupType::Acceleration}}) {
        // secondFinance is an optional, filled here before item counts are read and changed.
        if (!Doc().secondFinance) Doc().secondFinance.emplace();
        const int64_t held = GM().GetHaveCount(eItemType::IT_Acc5m);
        // The difference is added, not the target: holding 0 and wanting 2 adds 2, and a surplus
        // would give a negative amount. Each pass thus starts with exactly c.items.
        GM().AddRewardData(eItemUseType::IUT_SecondFinance, eItemType::IT_Acc5m,
                           static_cast<float>(c.items - held), true);
        // Popups of the previous pass are removed, so that the check at the end finds only what
        // this click opened.
        Popups().RemoveAllPopupWithOutSavePopup({ePopupType::Lobby});
        auto* popup = Popups().MakePopup<PopupBuildingLevelUp>(ePopupType::BuildingLevelUp, false, true,
                                                               ::PopupState::None);
        ASSERT_TRUE(popup);
        popup->InitBuildingUpgrade(Slot(0));
        popup->OnClickReduceTime();
        EXPECT_TRUE(Popups().Get<PopupBase>(c.opened)) << c.items;
    }
}

}  // namespace
