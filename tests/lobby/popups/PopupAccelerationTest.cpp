// The item and diamond accelerations of a time box and of a construction: the counts, the clamped
// steps that end a hold, what a use takes off and pays, and the refusal of a finished target.
#include "lobby/popups/PopupAcceleration.h"

#include <gtest/gtest.h>

#include "lobby/popups/PopupCrystalAcceleration.h"
#include "mining/BuildingInfo.h"
#include "mining/SpaceBuildInfo.h"
#include "testkit/lobby/IdleFixture.h"

namespace {

using namespace DLL_Datatables;
using idletest::IdleFixture;

// The popup under test is aimed at the time box in slot 1, so a test can compare the popup's own
// numbers with the box in the save document before and after a use.
class PopupAccelerationTest : public IdleFixture {
  protected:
    void SetUp() override {
        // The base set-up has to run first, because the box is placed in the document it prepares.
        // The tests read the box against a total of 3000 s, so 3000 - 2000 leaves the 1000 s.
        IdleFixture::SetUp();
        // A box with 1000 s left.
        BoxInSlot(1, eItemType::IT_TimeBox_12, 2000);
    }
    // The popup is told the remaining time and does not get it from the box here, so a caller must
    // pass a value that fits slot 1. Returns null when the popup cannot be made, which is why
    // callers assert first.
    static PopupAcceleration* OpenItems(double time) {
        auto* popup =
            Popups().MakePopup<PopupAcceleration>(ePopupType::Acceleration, false, true, ::PopupState::None);
        if (popup) popup->InitAcc(nullptr, time, AccelerationType::TimeBox, 1);
        return popup;
    }
    static PopupCrystalAcceleration* OpenDiamonds(double time) {
        auto* popup = Popups().MakePopup<PopupCrystalAcceleration>(ePopupType::CrystalAcceleration, false,
                                                                   true, ::PopupState::None);
        if (popup) popup->InitAcc(nullptr, time, AccelerationType::TimeBox, 1);
        return popup;
    }
};

TEST_F(PopupAccelerationTest, TheCountStaysWithinWhatIsHeldAndNeededAndAClampedStepEndsTheHold) {
    SetItems(2);
    PopupAcceleration* popup = OpenItems(1000);
    ASSERT_NE(popup, nullptr);
    // One item takes off 300 s, and 1000 / 300 = 3.33 is rounded up, so the fourth item is only
    // partly needed.
    EXPECT_EQ(popup->maxValue, 4);
    EXPECT_EQ(popup->costValue, 2) << "holding 2 of the 4 needed";
    EXPECT_EQ(popup->titleLb->text(), "Accelerators held: 2");
    struct Step {
        int64_t add;
        int64_t count;
        bool unclamped;
    };
    // The steps build on one another, starting from 2: +10 is held at 2, -1 gives 1, -10 is held
    // at the minimum of 1, and +1 returns to 2. The result is true only when the step was applied
    // in full.
    for (const Step s : {Step{10, 2, false}, Step{-1, 1, true}, Step{-10, 1, false}, Step{1, 2, true}})
        EXPECT_EQ(popup->OnClickPlus(s.add), s.unclamped) << s.add;
    EXPECT_EQ(popup->costValue, 2);
    ASSERT_EQ(popup->triggerList.size(), 4u);
    EXPECT_EQ(PopupAcceleration::StepOf(2), 10);
    EXPECT_EQ(PopupAcceleration::StepOf(5), -10);
    // Holding +10 at the top: the step is refused at once and the repeat stops.
    engine::ui::EventTrigger* plusTen = popup->triggerList[2].Get();
    plusTen->onPress.Invoke(plusTen);
    plusTen->onClick.Invoke(plusTen);
    EXPECT_TRUE(popup->dicLongPress.empty());
}

TEST_F(PopupAccelerationTest, UsingItemsTakesTheirTimeOffTheBoxAndPaysThem) {
    SetItems(2);
    PopupAcceleration* popup = OpenItems(1000);
    ASSERT_NE(popup, nullptr);
    popup->OnClickUse();
    // Two items take off 2 * 300 = 600 s, and 1000 - 600 = 400.
    EXPECT_DOUBLE_EQ(BoxRemaining(1, 3000), 400.0);
    EXPECT_EQ(GM().GetHaveCount(eItemType::IT_Acc5m), 0);
    EXPECT_EQ(LastNotice(), "Construction time reduced by 10 minutes.");
    const EnterLobbyData stored = StoredDoc();
    // The stored start time must equal the one in memory, otherwise a restart would bring back the
    // old remaining time after the items were paid.
    EXPECT_EQ(stored.boxInfo->slots[1].saveDateTime, Doc().boxInfo->GetSlot(1)->saveDateTime);
}

TEST_F(PopupAccelerationTest, DiamondsCostOnePerStartedTenSeconds) {
    // The price is the time divided by ten and rounded up: 1000 s cost 100, one second more starts
    // another ten and costs 101, and no time costs nothing.
    EXPECT_EQ(PopupCrystalAcceleration::CostFor(1000), 100);
    EXPECT_EQ(PopupCrystalAcceleration::CostFor(1001), 101);
    EXPECT_EQ(PopupCrystalAcceleration::CostFor(0), 0);
    PopupCrystalAcceleration* popup = OpenDiamonds(BoxRemaining(1, 3000));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->costCntLb->text(), "100");
    popup->OnClickUse();
    // The fixture starts with 1000 diamonds, so 1000 - 100 leaves 900.
    EXPECT_EQ(Dia(), 900);
    EXPECT_LE(BoxRemaining(1, 3000), 0.0);
    EXPECT_EQ(StoredDoc().financeAsset.GetValueOr(eFinanceType::FT_Dia, 0), 900);
}

TEST_F(PopupAccelerationTest, AFinishedBoxIsRefusedAndNothingIsPaid) {
    SetItems(3);
    // Both popups open while the box is still running and keep the 1000 s they were given. The box
    // finishes only afterwards, so the refusal has to come from its state at the moment of use.
    PopupAcceleration* items = OpenItems(1000);
    PopupCrystalAcceleration* diamonds = OpenDiamonds(1000);
    ASSERT_TRUE(items && diamonds);
    Doc().boxInfo->ChangeState(1, BoxActiveState::Finish);
    diamonds->OnClickUse();
    items->OnClickUse();
    EXPECT_EQ(Dia(), 1000);
    EXPECT_EQ(GM().GetHaveCount(eItemType::IT_Acc5m), 3);
    EXPECT_EQ(LastNotice(), "Nothing is under construction.");
}

}  // namespace
