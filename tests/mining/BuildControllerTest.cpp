// The base screen: its lock before the mining chapter, taps on locked center buildings, the board on
// the command center, the day and night announcement, and a construction ending while it is shown.
#include "mining/BuildController.h"

#include "battle_ui/TutorialDesc.h"
#include "engine/values/DeviceClock.h"
#include "framework/popups/PopupManager.h"
#include "mining/building/PopupBuildingLevelUpResult.h"
#include "mining/robots/SCVAction.h"
#include "mining/screen/BuildButton.h"
#include "mining/screen/BuildingBase.h"
#include "testkit/mining/BaseScreenFixture.h"

namespace {

using namespace DLL_Datatables;
using engine::ui::Driver;

// Opens the base screen on a prepared document and checks what it shows after taps, passing time
// and notifications. Document changes that the screen must see at opening are made before
// OpenBase, while later ones reach it through a timer tick or a notification. Two clocks matter
// here: Seconds runs the screen forward, while DeviceClock::Advance moves the time constructions
// are measured by. The first fixture covers locks, buttons and constructions, the second the
// robots that walk on the base.
class DayNightRecorder : public GameNotification {
  public:
    int calls = 0;
    void OnChangeDayAndNight() override { ++calls; }
};

class BuildControllerTest : public minetest::BaseScreenFixture {
  protected:
    // Turns a name below the base screen's root into the full path that Driver::Tap looks up.
    static std::string P(const std::string& tail) { return std::string(kBase) + "/" + tail; }
};

TEST_F(BuildControllerTest, BeforeTheMiningChapterTheSlotAndQuickBuildButtonsAreHidden) {
    ClearChapters(11);
    // A running construction would normally show the quick build button, so its absence below is
    // due to the lock.
    Center().state = BuildState::Constructing;
    ASSERT_TRUE(OpenBase());
    EXPECT_TRUE(Base()->isLock);
    EXPECT_FALSE(Base()->buildingBtnObj->activeSelf());
    EXPECT_FALSE(Base()->quickBuildObj->activeSelf());
    EXPECT_EQ(Base()->buildingBtns.size(), 12u);
}

TEST_F(BuildControllerTest, ALockedCenterBuildingTellsItsOpeningLevel) {
    ASSERT_TRUE(OpenBase());
    struct Case {
        const char* path;
        const char* notice;
    };
    for (const Case c : {Case{"helium3Center", "Opens at command center level 8."},
                         Case{"tungstenCenter", "Opens at command center level 5."}}) {
        // Clears the notice of the previous case, so that Notice() can only return the one this
        // tap raised.
        CloseNotices();
        ASSERT_TRUE(Driver::Tap(P(c.path)));
        EXPECT_EQ(Notice(), c.notice) << c.path;
    }
    // Neither locked building may open the board; the tap on the main building then shows that the
    // board does open.
    EXPECT_FALSE(Board()->IsActive());
    ASSERT_TRUE(Driver::Tap(P("mainBuilding")));
    EXPECT_TRUE(Board()->IsActive());
}

TEST_F(BuildControllerTest, TheFirstDayAndNightAnnouncementComesFifteenSecondsAfterTheBuild) {
    ASSERT_TRUE(OpenBase());
    // Added after the base has opened, so calls counts announcements from then on.
    auto* recorder = engine::GameObject::Create("DayNight")->AddComponent<DayNightRecorder>();
    Seconds(14.9);
    EXPECT_EQ(recorder->calls, 0);
    // Passes 15 s, at 15.1 s in total. The next 30 s reach 45.1 s and may add just one more call.
    Seconds(0.2);
    EXPECT_EQ(recorder->calls, 1);
    Seconds(30.0);
    EXPECT_EQ(recorder->calls, 2) << "one announcement a phase";
}

TEST_F(BuildControllerTest, AConstructionEndingWhileTheScreenIsShownOpensTheResultWithinOneSecond) {
    Build(0, eBuildingType::BT_RobotCenter, 1);
    Slot(0).state = BuildState::Constructing;
    Slot(0).startTime = engine::DeviceClock::Now();
    ASSERT_TRUE(OpenBase());
    // Starts the periodic tick that notices the finished construction; nothing in this test
    // queries the slot itself.
    GM().StartGameContentsTimer();
    BuildButton* btn = Base()->buildingBtns[0].Get();
    EXPECT_TRUE(Base()->quickBuildObj->activeSelf());
    EXPECT_EQ(Base()->constructingBuilding, 0);
    // Ends the construction on the device clock alone. The screen learns of it during the second
    // that follows.
    engine::DeviceClock::Advance(120.0);
    Seconds(1.0);
    EXPECT_EQ(Slot(0).lv, 2);
    EXPECT_EQ(btn->lvLb->text(), "Lv.2");
    EXPECT_FALSE(btn->constructingEffect);
    EXPECT_FALSE(Base()->quickBuildObj->activeSelf());
    EXPECT_TRUE(Popups().Get<PopupBuildingLevelUpResult>(ePopupType::BuildingLevelUpResult));
}

TEST_F(BuildControllerTest, TheQuickBuildButtonPointsAtTheConstructionForAWhile) {
    Build(2, eBuildingType::BT_TinCenter, 1);
    Slot(2).state = BuildState::Constructing;
    Slot(2).startTime = engine::DeviceClock::Now();
    ASSERT_TRUE(OpenBase());
    ASSERT_TRUE(Driver::Tap(P("quickBuildObj")));
    // The pointer is attached to button 2, the slot under construction. It is hidden after about
    // three seconds rather than destroyed, so the raw pointer can still be read at the end.
    engine::GameObject* pointer = Base()->touchEffect.Get();
    ASSERT_TRUE(pointer);
    EXPECT_TRUE(pointer->activeSelf());
    EXPECT_EQ(pointer->transform()->parent(), Base()->buildingBtns[2]->transform());
    Seconds(3.3);
    EXPECT_FALSE(pointer->activeSelf());
}

}  // namespace

namespace {

class BuildControllerRobotTest : public minetest::BaseScreenFixture {
  protected:
    // Writes the robot straight into the document without a notification, so an open screen does
    // not react until one is sent. An empty slot also gets no resource type; a filled one mines
    // tin.
    static void SetRobot(int32_t slot, eItemType type) {
        RobotInfo& r = (*Info().robotList)[static_cast<size_t>(slot)];
        r.robotType = type;
        r.resourceType = type == eItemType::IT_None ? CollectType::None : CollectType::Tin;
    }
};

TEST_F(BuildControllerRobotTest, BeforeTheBaseOpensEightPreviewRobotsWalkAndCreditNothing) {
    ClearChapters(11);
    bool found = false;
    // The preview needs the mining tutorial to be pending. An existing entry is reopened, and one
    // is added only if the list has none.
    for (auto& t : Doc().tutorials)
        if (t.tutoType == eTutorialType::TT_OpenSpaceMining) {
            t.isEnd = false;
            found = true;
        }
    if (!found) {
        TutorialDesc pending;
        pending.tutoType = eTutorialType::TT_OpenSpaceMining;
        Doc().tutorials.push_back(pending);
    }
    SetDollars(0);
    ASSERT_TRUE(OpenBase());
    EXPECT_EQ(Base()->dummyScvList.size(), 8u);
    // A full minute of walking gives the preview robots time to deliver something, yet the
    // balances must stay at zero.
    Seconds(60.0);
    EXPECT_EQ(Dollars(), 0);
    EXPECT_EQ(GM().GetHaveCount(eItemType::IT_Tin), 0);
    Base()->RemoveTutoBeforeRobot();
    EXPECT_TRUE(Base()->dummyScvList.empty());
}

TEST_F(BuildControllerRobotTest, AfterAMergeOnlySlotsWhoseRobotChangedGetANewObject) {
    SetRobot(0, eItemType::IT_RobotRare);
    SetRobot(1, eItemType::IT_RobotCommon);
    SetRobot(2, eItemType::IT_RobotCommon);
    ASSERT_TRUE(OpenBase());
    auto& scv = Base()->scvList;
    ASSERT_TRUE(scv[0] && scv[1] && scv[2]);
    // These handles and the position are taken before the merge, since the list entries will have
    // changed by the time they are compared.
    const engine::Ref<SCVAction> kept = scv[0];
    const engine::Ref<SCVAction> replaced = scv[1];
    const engine::Vector3 replacedAt = replaced->transform()->localPosition();
    // The merge of slots 1 and 2: both removed, the result placed in the first free slot.
    SetRobot(2, eItemType::IT_None);
    SetRobot(1, eItemType::IT_RobotMagic);
    cRandomReward row;
    row.ItemType = eItemType::IT_RobotMagic;
    row.ItemValue = 1.0f;
    // The screen compares its objects with the document only now, so both slot changes have to be
    // in place first.
    GM().Notify_OnSyncRobot(row);
    // Slot 0 still holds the same robot type, so its object must be the very same one and not an
    // equal copy.
    EXPECT_EQ(scv[0].Get(), kept.Get());
    ASSERT_TRUE(scv[1]);
    EXPECT_NE(scv[1].Get(), replaced.Get());
    EXPECT_EQ(scv[1]->transform()->localPosition(), replacedAt)
        << "the new robot starts where the old one stood";
    EXPECT_FALSE(scv[2]);
}

}  // namespace
