// Time boxes: the slot model at load, the slot widget's start, countdown and opening, the information
// popup's ad acceleration and the reward popup's close lock.
#include "lobby/main/TimeBoxList.h"

#include <gtest/gtest.h>

#include "data/save/SaveDates.h"
#include "engine/platform/Input.h"
#include "framework/popups/PopupManager.h"
#include "testkit/lobby/IdleFixture.h"

namespace {

using namespace DLL_Datatables;
using idletest::IdleFixture;

// Drives time boxes through the save document and through the row widget that shows one slot. A
// test puts a box into a slot with some seconds already elapsed, builds a row or popup on it, then
// moves the device clock or calls the handlers directly and reads back the live document and,
// where saving matters, the stored one. A slot goes from waiting to Active to Finish and is
// emptied when its box is opened. The expected times rest on 1000 s for IT_TimeBox_11 and 3000 s
// for IT_TimeBox_12.
class TimeBoxTest : public IdleFixture {
  protected:
    // Builds a fresh row bound to the slot as it is now, so the box has to be put in first. It
    // returns null when MakeList fails, and the callers assert on that.
    TimeBoxList* Row(int32_t slot) {
        engine::GameObject* holder = engine::GameObject::Create("Rows");
        auto* row = GM().MakeList<TimeBoxList>(holder, TimeBoxList::kListName, false);
        if (row) row->Set(*Doc().boxInfo->GetSlot(slot));
        return row;
    }
    static int32_t AdsLeft(int32_t slot) { return Doc().GetAdPossibleCount(GameManager::GetAdsType(slot)); }
};

TEST_F(TimeBoxTest, ALoadPadsTheSlotsAndFinishesTimersThatRanOutWhileClosed) {
    TimeBoxInfo info;
    info.slots.resize(2);
    info.slots[1].slotIdx = 1;
    info.slots[0].boxType = eItemType::IT_TimeBox_11;
    info.slots[0].state = BoxActiveState::Active;
    // One second past the 1000 s of this box, so it has to finish on load. The same 1001 s leave
    // slot 1, a 3000 s box, with 1999 s.
    info.slots[0].saveDateTime = engine::DeviceClock::Now().AddSeconds(-1001);
    info.slots[1].boxType = eItemType::IT_TimeBox_12;
    info.slots[1].state = BoxActiveState::Active;
    info.slots[1].saveDateTime = engine::DeviceClock::Now().AddSeconds(-1001);
    Doc().boxInfo = info;
    // InitSlot is the load step: it appends slots 2 and 3 with their own indexes and settles
    // timers that ran out.
    Doc().boxInfo->InitSlot();
    ASSERT_EQ(Doc().boxInfo->slots.size(), 4u);
    EXPECT_EQ(Doc().boxInfo->slots[2].slotIdx, 2);
    EXPECT_EQ(Doc().boxInfo->slots[3].slotIdx, 3);
    EXPECT_EQ(Doc().boxInfo->slots[0].state, BoxActiveState::Finish);
    EXPECT_TRUE(IsMinDate(Doc().boxInfo->slots[0].saveDateTime));
    EXPECT_EQ(Doc().boxInfo->slots[1].state, BoxActiveState::Active) << "1999 s of 3000 left";
    EXPECT_EQ(StoredDoc().boxInfo->slots[0].state, BoxActiveState::Finish) << "the load saved";
}

TEST_F(TimeBoxTest, TheLongestRemainingTimeSkipsBoxesWithoutARowAndOnlyCountsRunningOnes) {
    EXPECT_DOUBLE_EQ(Doc().boxInfo->GetMaxRemainTime(), 0.0);
    BoxInSlot(0, eItemType::IT_TimeBox_11, 900);   // 100 s left
    BoxInSlot(1, eItemType::IT_TimeBox_12, 2700);  // 300 s left
    BoxInSlot(2, eItemType::IT_TimeBox_13, 0);     // no attribute row
    BoxInSlot(3, eItemType::IT_TimeBox_12, -1);    // waiting
    engine::Debug::BeginCapture();
    // Slot 1 wins with 300 s against 100 s. The box without a row adds a log entry but no time,
    // and the waiting one does not count.
    EXPECT_DOUBLE_EQ(Doc().boxInfo->GetMaxRemainTime(), 300.0);
    EXPECT_FALSE(engine::Debug::EndCapture().empty()) << "the missing row is logged";
    // Accelerations move only running slots.
    Doc().boxInfo->FastForwardTime(1, 250);
    // Slot 1 has dropped from 300 to 50 s, which leaves slot 0 with its 100 s as the longest. Slot
    // 3 is waiting, so the same call must not give it a start time.
    Doc().boxInfo->FastForwardTime(3, 250);
    EXPECT_DOUBLE_EQ(Doc().boxInfo->GetMaxRemainTime(), 100.0);
    EXPECT_TRUE(IsMinDate(Doc().boxInfo->GetSlot(3)->saveDateTime));
}

TEST_F(TimeBoxTest, TappingWaitingBoxesStartsEveryTimerAndRefillsItsSlotsAdQuota) {
    for (int32_t s = 0; s < 4; ++s) {
        BoxInSlot(s, eItemType::IT_TimeBox_11, -1);
        // Uses up the slot's three ads beforehand; otherwise the 3 expected after the start would
        // prove no refill.
        Doc().adInfo->AddCount(GameManager::GetAdsType(s), 3);
    }
    for (int32_t s = 0; s < 4; ++s) {
        TimeBoxList* row = Row(s);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->activeBtn->gameObject()->activeSelf());
        EXPECT_EQ(row->activeState->text(), "Start");
        row->OnClickList();
        EXPECT_EQ(Doc().boxInfo->GetSlot(s)->state, BoxActiveState::Active) << s;
        EXPECT_EQ(AdsLeft(s), 3) << s;
    }
    EXPECT_EQ(StoredDoc().boxInfo->slots[3].state, BoxActiveState::Active);
    EXPECT_FALSE(Doc().boxInfo->IsActivePossible());
}

TEST_F(TimeBoxTest, TheTickFinishesARunOutTimerAndOpeningCreditsAndEmptiesTheSlotInOneSave) {
    BoxInSlot(0, eItemType::IT_TimeBox_11, 990);
    TimeBoxList* row = Row(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->remainingObj->activeSelf());
    // 990 of 1000 s have passed, so these 10 s bring the remainder to exactly zero, which already
    // counts as run out.
    engine::DeviceClock::Advance(10);
    row->OnUpdateGameContentsTimer();
    EXPECT_EQ(Doc().boxInfo->GetSlot(0)->state, BoxActiveState::Finish);
    EXPECT_EQ(StoredDoc().boxInfo->slots[0].state, BoxActiveState::Finish);
    // The row is bound again to the finished slot before its label is read.
    row->Set(*Doc().boxInfo->GetSlot(0));
    EXPECT_EQ(row->activeState->text(), "Open");

    // The same handler that starts a waiting box opens a finished one.
    row->OnClickList();
    EXPECT_EQ(Doc().boxInfo->GetSlot(0)->boxType, eItemType::IT_None);
    EXPECT_GE(Gold(), 100) << "the 100 % line pays 2 x 50 or 2 x 100 gold";
    // One stored document serves both checks: the slot is empty and the gold equals the live
    // balance, so neither half was saved alone.
    const EnterLobbyData stored = StoredDoc();
    EXPECT_EQ(stored.boxInfo->slots[0].boxType, eItemType::IT_None);
    EXPECT_EQ(stored.financeAsset.GetValueOr(eFinanceType::FT_Gold, 0), Gold());
    EXPECT_NE(Popups().Get<PopupTimeBoxRewardInfo>(ePopupType::TimeBoxRewardInfo), nullptr);
}

TEST_F(TimeBoxTest, LinesAreRolledOnTheirOwnAndABoxWhoseLinesAllMissStaysReady) {
    // Copies the reward lines of this box, so the rolls below work on a list of their own.
    const std::vector<cTimeBox_RewardGroup> lines = [] {
        std::vector<cTimeBox_RewardGroup> out;
        for (const auto& l : TableManager::Instance()->TimeBox_DataTable.TimeBox_RewardGroup)
            if (l.ItemType == eItemType::IT_TimeBox_11) out.push_back(l);
        return out;
    }();
    int32_t second = 0;
    constexpr int32_t kOpenings = 2000;
    for (int32_t i = 0; i < kOpenings; ++i) {
        const auto rolled = TimeBoxList::RollBox(lines);
        ASSERT_FALSE(rolled.empty());
        EXPECT_EQ(rolled.front().ItemType, eItemType::IT_Gold);
        if (rolled.size() == 2) ++second;
    }
    // Gold is a certain line and comes first; the second line has a 30 % chance of its own. That
    // is about 600 of 2000 openings, and the tolerance accepts roughly 520 to 680, almost four
    // standard deviations, so a failure by bad luck is rare.
    EXPECT_NEAR(second / static_cast<double>(kOpenings), 0.30, 0.04);

    auto tables = MakeTables();
    // With a chance of -1 on each line none can hit, the gold line included. The changed tables
    // must be installed before the click that rolls them.
    for (auto& l : tables->TimeBox_DataTable.TimeBox_RewardGroup) l.Chance = -1.0f;
    TableManager::SetInstance(std::move(tables));
    BoxInSlot(0, eItemType::IT_TimeBox_11, 0);
    Doc().boxInfo->ChangeState(0, BoxActiveState::Finish);
    TimeBoxList* row = Row(0);
    ASSERT_NE(row, nullptr);
    engine::Debug::BeginCapture();
    row->OnClickList();
    const auto logs = engine::Debug::EndCapture();
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().text, "Not Find clearReward Data");
    // An empty roll leaves the box in Finish instead of emptying the slot, so the player does not
    // lose it.
    EXPECT_EQ(Doc().boxInfo->GetSlot(0)->state, BoxActiveState::Finish);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(TimeBoxTest, AnAdShortensARunningBoxAndOneArrivingAfterItFinishedChangesNothing) {
    BoxInSlot(0, eItemType::IT_TimeBox_11, 100);
    TimeBoxList* row = Row(0);
    ASSERT_NE(row, nullptr);
    row->OnClickBoxInfo();
    auto* info = Popups().Get<PopupTimeBoxInfo>(ePopupType::TimeBoxInfo);
    ASSERT_NE(info, nullptr);
    Frame();  // the popup hears the hub from its first activation
    EXPECT_TRUE(info->adBtn.IsActive());
    EXPECT_EQ(info->adBtn.needValue->text(), "3/3");
    info->OnSuccessShowAD(eAdsType::ADT_TimeBox_2);  // another slot's ad
    EXPECT_EQ(AdsLeft(0), 3);
    info->OnSuccessShowAD(eAdsType::ADT_TimeBox_1);
    EXPECT_EQ(AdsLeft(0), 2);
    // 900 s were left and one ad takes off 300 s.
    EXPECT_NEAR(BoxRemaining(0, 1000), 600.0, 0.1);
    EXPECT_EQ(LastNotice(), "The opening time was shortened.");
    EXPECT_EQ(info->adBtn.needValue->text(), "2/3") << "the ad broadcast refreshed the popup";
    // The saved checker counts ads used, so 1 here matches the 2 of 3 left.
    EXPECT_EQ(StoredDoc().adInfo->dicAdsChecker.Find(eAdsType::ADT_TimeBox_1)->cur, 1);

    // Exactly the 600 s that remained, so the tick finishes the box while the popup is still open.
    engine::DeviceClock::Advance(600);
    row->OnUpdateGameContentsTimer();
    ASSERT_EQ(Doc().boxInfo->GetSlot(0)->state, BoxActiveState::Finish);
    info->OnSuccessShowAD(eAdsType::ADT_TimeBox_1);
    // The late ad must not be charged to the quota, so 2 stay left.
    EXPECT_EQ(AdsLeft(0), 2);
    EXPECT_EQ(LastNotice(), "Nothing is under construction.");
}

TEST_F(TimeBoxTest, TheRewardPopupRefusesToCloseForTwoSecondsBackKeyIncluded) {
    cTimeBox_Attribute attr = TableManager::Instance()->TimeBox_DataTable.TimeBox_Attribute.front();
    cRandomFixReward gold;
    gold.ItemType = eItemType::IT_Gold;
    gold.ItemValue = 50;
    auto* popup = Popups().MakePopup<PopupTimeBoxRewardInfo>(ePopupType::TimeBoxRewardInfo, false, true,
                                                             ::PopupState::None);
    ASSERT_NE(popup, nullptr);
    popup->InitTimeBoxReward(attr, {gold, gold});
    ASSERT_EQ(popup->itemGrid->transform()->children().size(), 1u) << "one icon per item type";
    // The handle lets the test see whether the popup survived before it touches the raw pointer
    // again.
    engine::Ref<PopupTimeBoxRewardInfo> keep(popup);
    Seconds(1.9);
    // Both ways out are tried at 1.9 s, inside the lock; the frame after them lets a wrongly
    // accepted close take effect.
    popup->ClosePopup();
    PressBack();
    Frame();
    ASSERT_TRUE(keep && Popups().IsContain(ePopupType::TimeBoxRewardInfo));
    EXPECT_FALSE(popup->closeBtnobj->activeSelf());
    // Brings the total to about 2.1 s, past the lock, and the close button appears with it.
    Seconds(0.2);
    EXPECT_TRUE(popup->closeBtnobj->activeSelf());
    popup->ClosePopup();
    Frame();
    EXPECT_FALSE(Popups().IsContain(ePopupType::TimeBoxRewardInfo));
}

}  // namespace
