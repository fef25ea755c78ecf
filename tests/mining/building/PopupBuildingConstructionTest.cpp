// The construction list of an empty slot: what each type shows, and the start of a building through
// the slot's button and the list's build button.
#include "mining/building/PopupBuildingConstruction.h"

#include "mining/building/BuildingConstructionList.h"
#include "mining/building/PopupBuildingLevelUpResult.h"
#include "mining/screen/BuildButton.h"
#include "testkit/mining/BaseScreenFixture.h"

namespace {

using namespace DLL_Datatables;
using engine::ui::Driver;

// The tests tap an empty slot on the base screen, which opens the construction list, and then work
// with the row of one building type. A row shows either its build button or the reason it cannot
// be built, and starting from it writes the slot that was tapped. Starts go through a real tap on
// the button or through the row's handler. The effects are then read from the slot data, the
// dollars and the base screen's own widgets.
class PopupBuildingConstructionTest : public minetest::BaseScreenFixture {
  protected:
    static std::string SlotPath(int k) {
        return std::string(kBase) + "/buildingBtnObj/BuildButton[" + std::to_string(k) + "]";
    }
    // Gives null while the list is closed, so it doubles as the check for whether the popup is
    // open.
    static PopupBuildingConstruction* List() {
        return Popups().Get<PopupBuildingConstruction>(ePopupType::BuildingConstruction);
    }
    static BuildingConstructionList* Row(eBuildingType type) {
        // List() is dereferenced here, so the popup must be open before a row is looked up. An
        // absent type gives null.
        for (const auto& row : List()->buildingList)
            if (row && row->bAttr->BuildingType == type) return row.Get();
        return nullptr;
    }
};

TEST_F(PopupBuildingConstructionTest, TheListShowsEachTypeByLevelLimitAndRunningConstruction) {
    SetDollars(500);
    ASSERT_TRUE(OpenBase());
    ASSERT_TRUE(Driver::Tap(SlotPath(0)));
    ASSERT_TRUE(List());
    EXPECT_EQ(List()->buildingList.size(), 4u) << "every type but the command center";
    BuildingConstructionList* tungsten = Row(eBuildingType::BT_TungstenCenter);
    EXPECT_EQ(tungsten->openExplain->text(), "Opens at command center level 5.");
    EXPECT_FALSE(tungsten->buildBtn->gameObject()->activeSelf());
    BuildingConstructionList* robot = Row(eBuildingType::BT_RobotCenter);
    EXPECT_TRUE(robot->buildBtn->gameObject()->activeSelf());
    // The price of 1000 exceeds the 500 held. That turns the text red and shows the missing-dollar
    // mark, but the build button stays available.
    EXPECT_EQ(robot->costValue->text(), "[FF0000]1.00k");
    EXPECT_TRUE(robot->needDollarObj->activeSelf());
    EXPECT_EQ(robot->maxCntLb->text(), "0/2");
    Center().state = BuildState::Constructing;
    // The state was written directly into the command center, so the row has to be synced by hand.
    // A construction there blocks new buildings in the slots too.
    robot->SyncBtn();
    EXPECT_EQ(robot->openExplain->text(), "Another construction is in progress.");
    EXPECT_FALSE(robot->buildBtn->gameObject()->activeSelf());
}

TEST_F(PopupBuildingConstructionTest,
       StartingABuildingClosesTheListTakesThePriceAndShowsTheSlotUnderConstruction) {
    SetDollars(5000);
    ASSERT_TRUE(OpenBase());
    ASSERT_TRUE(Driver::Tap(SlotPath(3)));
    ASSERT_TRUE(List());
    EXPECT_EQ(List()->buildingIdx, 3);
    BuildingConstructionList* robot = Row(eBuildingType::BT_RobotCenter);
    ASSERT_TRUE(Driver::Tap(Driver::PathOf(robot->buildBtn->gameObject())));
    // A frame passes before the popup is looked up again, so that its closing has taken effect.
    Frame();
    EXPECT_FALSE(List());
    EXPECT_EQ(Notice(), "Construction started.");
    EXPECT_EQ(Dollars(), 4000);
    EXPECT_EQ(Slot(3).eBtype, eBuildingType::BT_RobotCenter);
    // The slot takes its type at once but stays at level 0 until the construction completes.
    EXPECT_EQ(Slot(3).lv, 0);
    EXPECT_EQ(Slot(3).state, BuildState::Constructing);
    BuildButton* btn = Base()->buildingBtns[3].Get();
    EXPECT_FALSE(btn->IsEmpty());
    EXPECT_EQ(btn->lvLb->text(), "Lv.0");
    EXPECT_TRUE(btn->constructingEffect);
    EXPECT_TRUE(Base()->quickBuildObj->activeSelf());
    EXPECT_EQ(Base()->constructingBuilding, 3);
}

TEST_F(PopupBuildingConstructionTest, AZeroTimeBuildCompletesAfterThePriceIsTaken) {
    auto& lv = const_cast<TableManager&>(Tables()).MiningBuilding_DataTable.Building_Lv;
    for (auto& row : lv)
        if (row.BuildingType == eBuildingType::BT_RobotCenter && row.BuildingLv == 1)
            row.BuildingConstructionTime = 0;
    // Exactly the price is held, so a balance of 0 shows that it was taken once even though the
    // construction ends within the same click.
    SetDollars(1000);
    ASSERT_TRUE(OpenBase());
    ASSERT_TRUE(Driver::Tap(SlotPath(0)));
    Row(eBuildingType::BT_RobotCenter)->OnClickStartBuilding();
    EXPECT_EQ(Dollars(), 0);
    EXPECT_EQ(Slot(0).lv, 1);
    EXPECT_EQ(Slot(0).state, BuildState::Finish);
    EXPECT_TRUE(Popups().Get<PopupBuildingLevelUpResult>(ePopupType::BuildingLevelUpResult));
    EXPECT_FALSE(Base()->quickBuildObj->activeSelf());
}

TEST_F(PopupBuildingConstructionTest, RefusalsChangeNothing) {
    SetDollars(5000);
    // Two Robot Centers reach the limit of 2. With 5000 dollars at hand, the refusal comes from
    // the count and not from the price.
    Build(0, eBuildingType::BT_RobotCenter, 1);
    Build(1, eBuildingType::BT_RobotCenter, 1);
    ASSERT_TRUE(OpenBase());
    ASSERT_TRUE(Driver::Tap(SlotPath(2)));
    Row(eBuildingType::BT_RobotCenter)->OnClickStartBuilding();
    EXPECT_EQ(Notice(), "No more Robot Center can be built.");
    CloseNotices();
    SetDollars(10);
    // At level 3 the Tin Center gets as far as the price check, which fails with 10 dollars. The
    // slot must remain empty and the dollars untouched.
    Center().lv = 3;
    Row(eBuildingType::BT_TinCenter)->OnClickStartBuilding();
    EXPECT_TRUE(Popups().Get<PopupBase>(ePopupType::DollarPurchase)) << "a shortfall offers dollars";
    EXPECT_EQ(Slot(2).eBtype, eBuildingType::BT_None);
    EXPECT_EQ(Dollars(), 10);
}

}  // namespace
