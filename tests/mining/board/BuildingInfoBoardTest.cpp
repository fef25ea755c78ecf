// The command-center board: the exchange slider and its payout, the robot draw against the open-slot
// limit, the merge minimum, the locks of its two buttons and the ad acceleration's late reward.
#include "mining/board/BuildingInfoBoard.h"

#include "battle_ui/StoryBoard.h"
#include "framework/popups/PopupShowReward.h"
#include "services/ADInfo.h"
#include "testkit/mining/BaseScreenFixture.h"

namespace {

using namespace DLL_Datatables;

// These tests open the command-center board on a prepared base, call its click handlers directly
// and then read the widgets, the notices and the balances. Open goes through the base screen
// first, so a test sets the finances the board shows at the start before calling it. SetBonus and
// SetRobot write game state behind the board's back: limits and payouts are computed afresh on the
// next call, while locks and upgrade groups need another InitBoard. The last test also changes
// static tutorial state, which it has to put back itself.
class BuildingInfoBoardTest : public minetest::BaseScreenFixture {
  protected:
    // The base's bonuses are exactly one entry of that effect.
    static void SetBonus(eEffectType e, float value) {
        cSkill_Passive p;
        p.PassiveIDX = 1;
        p.EffectType = e;
        p.Value = value;
        // The assignment replaces the whole list, so a second SetBonus in a test does not add to
        // the first.
        GM().ConstructionBuff = {p};
    }
    // Returns null when the base screen could not be opened, so callers assert the result before
    // using it.
    BuildingInfoBoard* Open() {
        if (!OpenBase()) return nullptr;
        Board()->OpenBoard();
        return Board();
    }
    static void SetRobot(int32_t slot, eItemType type) {
        // The slot is indexed without a range check and must exist. Type and ore are set together,
        // so an emptied slot also loses its ore.
        RobotInfo& r = (*Info().robotList)[static_cast<size_t>(slot)];
        r.robotType = type;
        r.resourceType = type == eItemType::IT_None ? CollectType::None : CollectType::Tin;
    }
};

TEST_F(BuildingInfoBoardTest, TheSliderSetsWholeExchangeUnitsAndReturnsToZeroBelowOne) {
    SetFinance(eFinanceType::FT_Tin, 250);
    Doc().financeAsset[eFinanceType::FT_Gold] = 500;
    BuildingInfoBoard* board = Open();
    ASSERT_TRUE(board);
    // A unit is 100 Tin, so 250 held gives two whole units: 200 selected, the slider at 200 / 250
    // = 0.8, and 100 gold at 50 per unit.
    EXPECT_EQ(board->curCnt, 200);
    EXPECT_FLOAT_EQ(board->exchangeSlider->value(), 0.8f);
    EXPECT_EQ(board->exchangeValue->text(), "200");
    EXPECT_EQ(board->changeItemValue->text(), "100");
    EXPECT_EQ(board->GetSelectChangeValue(), 100);

    board->OnClickExchange();
    EXPECT_EQ(GM().GetHaveCount(eItemType::IT_Tin), 50);
    EXPECT_EQ(GM().GetHaveCount(eItemType::IT_Gold), 600);
    EXPECT_TRUE(Popups().Get<PopupShowReward>(ePopupType::ShowReward));
    // The 50 Tin left are less than one unit, so the selection falls to zero and the next click is
    // refused without taking them.
    EXPECT_EQ(board->curCnt, 0);
    EXPECT_FLOAT_EQ(board->exchangeSlider->value(), 0.0f);
    board->OnClickExchange();
    EXPECT_EQ(Notice(), "Set an amount of Tin to exchange.");
    EXPECT_EQ(GM().GetHaveCount(eItemType::IT_Tin), 50);
}

TEST_F(BuildingInfoBoardTest, ThePayoutCountsWholeUnitsWithTheOreBonusesInSixtyFourBits) {
    // Five billion does not fit in 32 bits, so the amount selected and the payout calculation must
    // both stay in 64 bits: 5,000,000,000 / 100 = 50,000,000 diamonds.
    SetFinance(eFinanceType::FT_Tungsten, 5'000'000'000);
    BuildingInfoBoard* board = Open();
    ASSERT_TRUE(board);
    board->OnClickExchangeType(CollectType::Tungsten);
    EXPECT_EQ(board->curCnt, 5'000'000'000);
    EXPECT_EQ(board->GetSelectChangeValue(), 50'000'000);
    SetBonus(eEffectType::ET_Tungsten_Value_Increase_Per, 0.5f);
    // The amount is set past the slider to get one that is not a multiple of 100. The odd 50 earn
    // nothing.
    board->curCnt = 250;
    EXPECT_EQ(board->GetSelectChangeValue(), 3) << "2 units x 1.5 x 1 diamond";
    EXPECT_TRUE(board->exchangeList[1].selectObj->activeSelf());
    EXPECT_FALSE(board->exchangeList[0].selectObj->activeSelf());
}

TEST_F(BuildingInfoBoardTest, ADrawWithOnlyLockedSlotsEmptyIsRefused) {
    SetDollars(5000);
    BuildingInfoBoard* board = Open();
    ASSERT_TRUE(board);
    ASSERT_EQ(board->OpenSlotLimit(), 6);
    // Slots 0 to 5 are all the open ones. Slot 6 exists in the list and is empty, but lies beyond
    // the limit, so the draw must refuse before taking dollars.
    for (int32_t i = 0; i < 6; ++i) SetRobot(i, eItemType::IT_RobotCommon);
    board->OnClickRobotDraw();
    EXPECT_EQ(Notice(), "There is no empty robot slot.");
    EXPECT_EQ(Dollars(), 5000);
    EXPECT_EQ((*Info().robotList)[6].robotType, eItemType::IT_None);
    EXPECT_FALSE(board->IsRobotDrawPossible());
}

TEST_F(BuildingInfoBoardTest, TheSlotBonusIsTruncated) {
    BuildingInfoBoard* board = Open();
    ASSERT_TRUE(board);
    SetBonus(eEffectType::ET_Robot_Slot_Add, 0.9f);
    // 6 + 0.9 is cut to 6, not rounded to 7; only a full 1.0 opens another slot. The limit follows
    // the bonus without the board being opened again.
    EXPECT_EQ(board->OpenSlotLimit(), 6);
    SetBonus(eEffectType::ET_Robot_Slot_Add, 1.0f);
    EXPECT_EQ(board->OpenSlotLimit(), 7);
}

TEST_F(BuildingInfoBoardTest, ADrawPaysAndFillsTheFirstEmptySlot) {
    SetDollars(600);
    BuildingInfoBoard* board = Open();
    ASSERT_TRUE(board);
    SetRobot(0, eItemType::IT_RobotCommon);
    EXPECT_TRUE(board->IsRobotDrawPossible());
    board->OnClickRobotDraw();
    // The draw costs 500, so 600 leaves 100. Slot 0 is occupied and the robot goes to slot 1.
    EXPECT_EQ(Dollars(), 100);
    EXPECT_EQ((*Info().robotList)[1].robotType, eItemType::IT_RobotRare);
    EXPECT_NE((*Info().robotList)[1].resourceType, CollectType::None);
}

TEST_F(BuildingInfoBoardTest, LegendRobotsNeverCountForTheMergeMinimum) {
    BuildingInfoBoard* board = Open();
    ASSERT_TRUE(board);
    SetRobot(0, eItemType::IT_RobotLegend);
    SetRobot(1, eItemType::IT_RobotLegend);
    SetRobot(2, eItemType::IT_RobotCommon);
    // Three robots are present, but two are legends, which leaves one that can merge where two are
    // needed.
    board->OnClickMerge();
    EXPECT_EQ(Notice(), "You need at least two robots that can merge.");
}

TEST_F(BuildingInfoBoardTest, TheOreSettingAndTheDollarShopOpenAtTheirLevels) {
    BuildingInfoBoard* board = Open();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->setting.lockObj->activeSelf());
    EXPECT_TRUE(board->shop.lockObj->activeSelf());
    board->OnClickSetting();
    EXPECT_EQ(Notice(), "Opens at command center level 5.");
    // The notice is closed so that the next Notice() can only return the text of the following
    // click.
    CloseNotices();
    board->OnClickShop();
    EXPECT_EQ(Notice(), "The dollar shop opens at command center level 10.");
    CloseNotices();
    Center().lv = 10;
    // Writing the level does not touch the widgets; InitBoard is what updates the lock objects.
    // Level 10 meets both thresholds, 5 and 10.
    board->InitBoard(nullptr);
    EXPECT_FALSE(board->setting.lockObj->activeSelf());
    EXPECT_FALSE(board->shop.lockObj->activeSelf());
    board->OnClickShop();
    EXPECT_TRUE(Popups().Get<PopupBase>(ePopupType::DollarShop));
}

TEST_F(BuildingInfoBoardTest, AnAdRewardAfterTheConstructionEndedOnlyTellsSo) {
    BuildingInfoBoard* board = Open();
    ASSERT_TRUE(board);
    // The count is taken before the reward arrives, to show that a reward with nothing to speed up
    // does not use one of the ad views.
    const int32_t left = Doc().GetAdPossibleCount(eAdsType::ADT_BuildingAcc);
    board->OnSuccessShowAD(eAdsType::ADT_BuildingAcc);
    EXPECT_EQ(Notice(), "Nothing is under construction.");
    EXPECT_EQ(Doc().GetAdPossibleCount(eAdsType::ADT_BuildingAcc), left);
}

TEST_F(BuildingInfoBoardTest, TheUpgradeGroupsFollowTheCommandCenter) {
    SetDollars(1000);
    BuildingInfoBoard* board = Open();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->bottomBtns[0]->activeSelf());
    // The upgrade costs 2000 against 1000 held, so the price is red, the missing-dollar mark shows
    // and the upgrade counts as not possible.
    EXPECT_EQ(board->costValue->text(), "[FF0000]2.00k");
    EXPECT_TRUE(board->needDollarObj->activeSelf());
    EXPECT_FALSE(board->IsCommandUpgradePossible());
    Center().lv = 5;
    board->InitBoard(nullptr);
    EXPECT_TRUE(board->bottomBtns[2]->activeSelf());
    EXPECT_EQ(board->nextLv->text(), "MAX");
    EXPECT_FALSE(board->arrow->activeSelf());
}

TEST_F(BuildingInfoBoardTest, AtTheRobotTutorialStepEveryTabChangeGoesToTheRobotTab) {
    BuildingInfoBoard* board = Open();
    ASSERT_TRUE(board);
    StoryBoard::tutoType = eTutorialType::TT_OpenSpaceMining;
    StoryBoard::CurStep = 12;
    // The test asks for tab 2 and expects tab 1, both as the toggle and as the visible page.
    board->tabToggles[2]->SetValue(true);
    EXPECT_TRUE(board->tabToggles[1]->value());
    EXPECT_TRUE(board->tabPages[1]->activeSelf());
    // These are statics that outlive the test; left set, they would redirect tab changes in later
    // tests. The checks above use EXPECT, which does not return on failure, so the reset still
    // runs.
    StoryBoard::CurStep = 0;
    StoryBoard::tutoType = eTutorialType::TT_None;
}

}  // namespace
