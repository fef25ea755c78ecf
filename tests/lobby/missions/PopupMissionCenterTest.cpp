// The mission center: the tab it opens on with its marks, the row order, the countdown, taking
// missions and attendance days (with the box-slot refusals), the go buttons and the close.
#include "lobby/missions/PopupMissionCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/localization/NuvLocalization.h"
#include "data/save/SaveJson.h"
#include "engine/values/DeviceClock.h"
#include "lobby/missions/AttendanceItemList.h"
#include "lobby/missions/AttendanceItemSmallList.h"
#include "lobby/missions/MissionCenterInfoList.h"
#include "testkit/lobby/MissionFixture.h"

using namespace DLL_Datatables;
using engine::ui::Driver;

namespace {

// Opens the mission center over a document that each test arranges, taps its tabs, rows and days
// by path, and compares the result with the live document, the saved text and the recorded lobby
// hooks. Progress, clock, cleared chapters and box slots are set before the center opens, because
// its rows, marks and first tab are worked out then. Rows are looked up by quest or action, since
// taking a reward can move a row or change its quest. Notices and recorded calls pile up, so tests
// clear them before the tap they want to judge.
class PopupMissionCenterTest : public lobbytest::MissionFixture {
  protected:
    static std::string Lobby(int key) { return NuvLocalization::Format("ui_lobby", key); }
    // Searches by quest index because a row's place in the list changes when its mission is taken.
    // Returns null when no row carries the index.
    static MissionCenterInfoList* DailyRow(int32_t idx) {
        for (const auto& row : Center()->dailyInfoList)
            if (row && row->GetQuestIdx() == idx) return row.Get();
        return nullptr;
    }
    // Searches by action type, which stays the same when a row moves on to its next step and gets
    // another quest index.
    static MissionCenterInfoList* AchieveRow(eUserActionType uAT) {
        for (const auto& row : Center()->achieveInfoList)
            if (row && row->achieveData && row->achieveData->uAT == uAT) return row.Get();
        return nullptr;
    }
    // Taps one of the row's three buttons (0 go, 1 take) through the hit test.
    static ::testing::AssertionResult TapRow(MissionCenterInfoList* row, size_t button) {
        // A missing row becomes a readable failure here, so callers can pass a lookup result
        // straight in.
        if (!row) return ::testing::AssertionFailure() << "no such row";
        engine::GameObject* go = row->btnObjs[button].Get();
        const engine::ui::TapResult r = Driver::Tap(Driver::PathOf(go));
        if (r) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << r.message;
    }
    // A missing label gives a text of its own, so it cannot pass for a label that is present but
    // empty.
    static std::string Label(const engine::Ref<engine::ui::Label>& label) {
        return label ? label->text() : "<none>";
    }
    // No daily is reached; the first attendance day is taken.
    static void NothingButAchievements() {
        Attendance().OnSyncTakeReward(1);
        // With progress at zero no daily can be taken, which leaves the achievements as the only
        // source of marks.
        for (DailyMission& d : Mission().daily) d.curCnt = 0;
    }
    // Parses the saved text into a fresh document, so checks on it see what was written and not
    // what is only in memory. A parse error fails the calling test.
    static EnterLobbyData StoredDocument() {
        EnterLobbyData stored;
        std::string error;
        EXPECT_TRUE(SaveJson::Read(Stored(), stored, error)) << error;
        return stored;
    }
};

TEST_F(PopupMissionCenterTest, OpensOnTheFirstTabWithSomethingToTakeAndMarksEveryTabThatHasSome) {
    struct Case {
        const char* name;
        // A plain function pointer, so only lambdas without captures and static fixture members
        // fit.
        void (*prepare)();
        MissionCenterTarget tab;
        std::vector<bool> marks;
        int title;
    };
    // The cases share one document and run in order, each taking away more. The first needs the
    // fixture's untouched state, so it cannot be moved down.
    const Case cases[] = {
        {"attendance and a daily", [] {}, MissionCenterTarget::attendance, {true, true, true}, 326},
        {"a daily",
         [] { Attendance().OnSyncTakeReward(1); },
         MissionCenterTarget::daily,
         {false, true, true},
         332},
        {"an achievement", NothingButAchievements, MissionCenterTarget::achieve, {false, false, true}, 337},
        {"nothing",
         [] {
             NothingButAchievements();
             // Without logins the last reached achievement is gone too. With nothing to take, the
             // center falls back to the daily tab and not to the first one.
             Mission().records.loginCnt = 0;
         },
         MissionCenterTarget::daily,
         {false, false, false},
         332},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        PopupMissionCenter* center = OpenCenter();
        ASSERT_NE(center, nullptr);
        EXPECT_EQ(center->target, c.tab);
        std::vector<bool> marks;
        // The marks come in tab order: attendance, daily, achievements.
        for (const auto& mark : center->newMarkObjs) marks.push_back(mark->activeSelf());
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(Label(center->title), Lobby(c.title));
        EXPECT_EQ(Driver::IsVisible(std::string(kCenter) + "/attendance"),
                  c.tab == MissionCenterTarget::attendance);
        EXPECT_EQ(Driver::IsVisible(std::string(kCenter) + "/dailyScroll"),
                  c.tab == MissionCenterTarget::daily);
        EXPECT_EQ(Driver::IsVisible(std::string(kCenter) + "/achieveScroll"),
                  c.tab == MissionCenterTarget::achieve);
        // The center has to be gone before the next case, which expects a new one to pick its tab
        // from the changed document.
        center->ClosePopup();
        Frame();
        ASSERT_EQ(Center(), nullptr);
    }
}

TEST_F(PopupMissionCenterTest, TabsSwitchTheirPagesAndTitles) {
    OpenCenter();
    // Toggle 2 is the achievements tab and toggle 1 the daily one.
    ASSERT_TRUE(Tapped(std::string(kCenter) + "/tabs/tabToggles[2]"));
    EXPECT_EQ(Label(Center()->title), Lobby(337));
    EXPECT_TRUE(Driver::IsVisible(std::string(kCenter) + "/achieveScroll"));
    EXPECT_FALSE(Driver::IsVisible(std::string(kCenter) + "/attendance"));
    ASSERT_TRUE(Tapped(std::string(kCenter) + "/tabs/tabToggles[1]"));
    EXPECT_EQ(Label(Center()->title), Lobby(332));
    EXPECT_TRUE(Driver::IsVisible(std::string(kCenter) + "/dailyScroll"));
}

TEST_F(PopupMissionCenterTest, ReachedRowsComeFirstThenOpenOnesThenTakenOnesEachByQuestIndex) {
    // One reached, one taken and at least two open dailies are needed, or the order among the open
    // ones would go untested.
    ASSERT_GE(Mission().daily.size(), 4u);
    for (DailyMission& d : Mission().daily) {
        d.curCnt = 0;
        d.isTake = false;
    }
    // Taking the second as reached and the third as taken makes the wanted order differ from the
    // document's: 1, 0, 3 and onwards, then 2.
    DailyMission& reached = Mission().daily[1];
    reached.curCnt = reached.maxCnt;
    DailyMission& taken = Mission().daily[2];
    taken.curCnt = taken.maxCnt;
    taken.isTake = true;

    OpenCenter();
    std::vector<int32_t> order, siblings;
    for (const auto& row : Center()->dailyInfoList) {
        order.push_back(row->GetQuestIdx());
        siblings.push_back(row->transform()->GetSiblingIndex());
    }
    std::vector<int32_t> want{reached.idx};
    // The open rows are expected in document order, which equals the order by quest index only
    // while the daily list is itself sorted by it.
    for (const DailyMission& d : Mission().daily)
        if (&d != &reached && &d != &taken) want.push_back(d.idx);
    want.push_back(taken.idx);
    EXPECT_EQ(order, want);
    // The row list and the scene are ordered separately, so the sibling indexes must run 0, 1, 2
    // along with the list.
    for (size_t i = 0; i < siblings.size(); ++i) EXPECT_EQ(siblings[i], static_cast<int32_t>(i));
    EXPECT_TRUE(DailyRow(reached.idx)->IsTakeShown());
    EXPECT_TRUE(DailyRow(taken.idx)->IsTakenShown());
    EXPECT_EQ(Label(DailyRow(taken.idx)->progressVal),
              NuvLocalization::Format("ui_lobby", 7, taken.maxCnt, taken.maxCnt));
}

TEST_F(PopupMissionCenterTest, TheCountdownShowsTheTimeToTheNextMidnight) {
    Doc().lastConnectDay = engine::DateTime::Local(2026, 12, 18, 9, 0, 0, 540);
    // From 23:59:30 to midnight leaves 30 seconds. The clock is set before opening because the
    // countdown text is made then.
    engine::DeviceClock::SetFake(engine::DateTime::Local(2026, 12, 18, 23, 59, 30, 540));
    OpenCenter();
    // The opening frame has run since the text was made.
    EXPECT_NEAR(Center()->GetNextResetRemainSec(), 30.0, 0.1);
    EXPECT_EQ(Label(Center()->nextTime), NuvLocalization::Format("ui_lobby", 328, GM().TimeToString(30.0)));
    // A clock behind the last connection counts nothing.
    engine::DeviceClock::SetFake(engine::DateTime::Local(2026, 12, 18, 8, 0, 0, 540));
    // 08:00 lies before the 09:00 connection, so the answer is zero and not the sixteen hours left
    // to midnight. The center was not reopened: the value is worked out at the call.
    EXPECT_DOUBLE_EQ(Center()->GetNextResetRemainSec(), 0.0);
}

TEST_F(PopupMissionCenterTest, TakingADailyCreditsItsRewardAndMarksItInTheSameSave) {
    // With the attendance day still open the center would start on that tab, and the daily row
    // could not be tapped.
    Attendance().OnSyncTakeReward(1);
    // A copy, so the index and counts stay as they were before the tap changes the document.
    const DailyMission login = Mission().daily.front();
    ASSERT_GE(login.curCnt, login.maxCnt);
    OpenCenter();
    MissionCenterInfoList* row = DailyRow(login.idx);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->fixReward);
    ASSERT_EQ(row->fixReward->ItemType, eItemType::IT_Gold);
    const int64_t gold = Gold();
    // Read before the tap, because taking the mission syncs the row again.
    const float amount = row->fixReward->ItemValue;

    ASSERT_TRUE(TapRow(row, 1));

    EXPECT_EQ(Gold(), gold + static_cast<int64_t>(amount));
    // Taking reorders the rows only; the document's list keeps its order, so the mission is still
    // at the front.
    EXPECT_TRUE(Mission().daily.front().isTake);
    EXPECT_EQ(Mission().records.dailyQuestCnt, 1);
    // Mark and gold are read from one parsed save, so a save holding just one of them would fail.
    EnterLobbyData stored = StoredDocument();
    EXPECT_TRUE(stored.mission->daily.front().isTake);
    EXPECT_EQ(stored.financeAsset[eFinanceType::FT_Gold], gold + static_cast<int64_t>(amount));
    // The row re-synced: taken, and sorted last.
    EXPECT_TRUE(row->IsTakenShown());
    EXPECT_EQ(Center()->dailyInfoList.back().Get(), row);
    EXPECT_EQ(TopType(), ePopupType::ShowReward);
}

TEST_F(PopupMissionCenterTest, ABoxRewardWithEveryBoxSlotFullIsRefusedAndStaysTakeable) {
    Attendance().OnSyncTakeReward(1);
    DailyMission* boxDaily = nullptr;
    for (DailyMission& d : Mission().daily)
        if (d.uAT == eUserActionType::UAT_MonsterKill) boxDaily = &d;
    ASSERT_NE(boxDaily, nullptr);
    // Reached progress makes the row takeable, so a refusal can only come from the box slots.
    boxDaily->curCnt = boxDaily->maxCnt;
    const int32_t idx = boxDaily->idx;
    FillBoxSlots();
    OpenCenter();
    MissionCenterInfoList* row = DailyRow(idx);
    ASSERT_TRUE(row && row->fixRewardAttr);
    // The slot check matters only for rewards of this use type, so the test first makes sure the
    // table gives one here.
    ASSERT_EQ(row->fixRewardAttr->ItemUseType, eItemUseType::IUT_Timebox);

    ASSERT_TRUE(TapRow(row, 1));
    EXPECT_EQ(Notice(), Lobby(349));
    EXPECT_FALSE(FindDaily(eUserActionType::UAT_MonsterKill)->isTake);
    EXPECT_TRUE(row->IsTakeShown());
    // The center still being on top shows that no reward popup was opened for the refused take.
    EXPECT_EQ(TopType(), ePopupType::MissionCenter);

    // With a slot free the same tap takes it and the box lands.
    Doc().boxInfo->slots[2].boxType = eItemType::IT_None;
    // Clears the refusal, so it is not left over for the second tap.
    CloseNotices();
    ASSERT_TRUE(TapRow(row, 1));
    EXPECT_TRUE(FindDaily(eUserActionType::UAT_MonsterKill)->isTake);
    // One of the four slots was freed, leaving three boxes; the reward brings the count back to 4.
    EXPECT_EQ(BoxCount(), 4);
}

TEST_F(PopupMissionCenterTest, ADailyWhoseQuestRowIsGoneShowsNothingAndCannotBeTaken) {
    Attendance().OnSyncTakeReward(1);
    Mission().daily.clear();
    // An index without a quest row, with progress already complete so that the take button is
    // offered.
    AddDaily(4242, eUserActionType::UAT_BoxOpen, 1, 1);
    OpenCenter();
    MissionCenterInfoList* row = DailyRow(4242);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Label(row->explain), "");
    EXPECT_EQ(Label(row->value), "");
    EXPECT_TRUE(row->IsTakeShown());
    const int64_t gold = Gold();
    // The tap itself lands. The refusal comes after it, and leaves the mark, the gold and the open
    // popups as they were.
    ASSERT_TRUE(TapRow(row, 1));
    EXPECT_FALSE(Mission().daily.front().isTake);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(TopType(), ePopupType::MissionCenter);
}

TEST_F(PopupMissionCenterTest, TakingAnAchievementStepShowsTheNextStepInItsPlace) {
    NothingButAchievements();
    OpenCenter();
    MissionCenterInfoList* row = AchieveRow(eUserActionType::UAT_DailyLoginCount);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->IsTakeShown());
    // Copied because the row swaps in the next step's data, after which the old step and index
    // could no longer be read from it.
    const Achievement before = *row->achieveData;
    const int64_t dia = Dia();
    ASSERT_TRUE(TapRow(row, 1));
    EXPECT_GT(Dia(), dia);
    ASSERT_TRUE(row->achieveData);
    EXPECT_EQ(row->achieveData->step, before.step + 1);
    EXPECT_NE(row->GetQuestIdx(), before.idx);
    // Logins are not used up by the step: the count of 1 carries over and is shown against the
    // next step's larger goal.
    EXPECT_EQ(Label(row->progressVal), NuvLocalization::Format("ui_lobby", 7, 1, row->achieveData->maxCnt));
    // The next step is not reached yet, so the row offers its go button again.
    EXPECT_TRUE(ShownAny(Driver::PathOf(row->btnObjs[0].Get(), true)));
}

TEST_F(PopupMissionCenterTest, AttendanceDaysRefuseTakenAndLockedDaysAndTakeTheReachedOne) {
    Attendance().OnSyncTakeReward(1);
    // Gives one day in each state: day 1 taken, day 2 reached, day 3 locked. The grid counts from
    // zero, so they are items 0, 1 and 2.
    Attendance().possibleDay = 2;
    OpenCenter();
    const std::string grid = std::string(kCenter) + "/attendance/grid/";
    ASSERT_TRUE(Tapped(grid + "AttendanceItemSmallList[0]/buyBtn"));
    // Text 329 answers a day already taken, and 330 below a day not reached yet.
    EXPECT_EQ(Notice(), Lobby(329));
    CloseNotices();
    ASSERT_TRUE(Tapped(grid + "AttendanceItemSmallList[2]/buyBtn"));
    EXPECT_EQ(Notice(), Lobby(330));
    CloseNotices();

    AttendanceItemSmallList* day2 = Center()->attendanceSmallList[1].Get();
    ASSERT_TRUE(day2->fixReward);
    EXPECT_EQ(Driver::SpriteName(grid + "AttendanceItemSmallList[1]/buyBtn"), "board_missioncenter_yellow");
    const int64_t before = GM().GetHaveCount(day2->fixReward->ItemType);
    // Emptied so that an "attendance" entry found afterwards must come from this take.
    hooks->calls.clear();
    ASSERT_TRUE(Tapped(grid + "AttendanceItemSmallList[1]/buyBtn"));
    EXPECT_EQ(GM().GetHaveCount(day2->fixReward->ItemType),
              before + static_cast<int64_t>(day2->fixReward->ItemValue));
    EXPECT_EQ(Doc().GetAttendanceState(2), AttendanceTakeState::Take);
    EXPECT_TRUE(day2->lockObj->activeSelf());
    EXPECT_EQ(Driver::SpriteName(grid + "AttendanceItemSmallList[1]/buyBtn"), "board_missioncenter_grayblue");
    EXPECT_NE(std::find(hooks->calls.begin(), hooks->calls.end(), "attendance"), hooks->calls.end());
    // The dictionary is keyed by the day number, not by the grid index, so day 2 is found under 2.
    EXPECT_EQ(StoredDocument().attendance->dic7DayAttendance.Find(2)->isTake, true);
}

TEST_F(PopupMissionCenterTest, TheLastDayNeedsAFreeSlotForEveryOneOfItsBoxes) {
    // A second box on the last day, so one free slot is not enough.
    const cAttendance_Attribute& last = Tables().Attendance_DataTable.Attendance_Attribute.back();
    cFixReward extra;
    extra.FixRewardIDX = last.FixRewardIDX;
    extra.ItemType = eItemType::IT_TimeBox_12;
    extra.ItemValue = 1;
    // The new row goes into the reward table, not into the attendance table that last refers to,
    // so that reference stays valid.
    TableManager::Instance()->Reward_DataTable.FixReward.push_back(extra);
    Attendance().possibleDay = last.AttendanceDay;
    // Every earlier day is taken first, so the last one is the only day open to take.
    for (int32_t day = 1; day < last.AttendanceDay; ++day) Attendance().OnSyncTakeReward(day);
    FillBoxSlots();
    // One free slot against two boxes: a check for just any free slot would let this through.
    Doc().boxInfo->slots[3].boxType = eItemType::IT_None;
    OpenCenter();
    AttendanceItemList* row = Center()->attendanceLastList.Get();
    ASSERT_NE(row, nullptr);
    ASSERT_GE(row->fixRewards.size(), 3u);
    const std::string buy = std::string(kCenter) + "/attendance/lastDayPos/AttendanceItemList/buyBtn";

    ASSERT_TRUE(Tapped(buy));
    EXPECT_EQ(Notice(), Lobby(349));
    EXPECT_EQ(Doc().GetAttendanceState(last.AttendanceDay), AttendanceTakeState::Possible);
    // Still three boxes, so a refused day does not hand over the one box that would have fitted.
    EXPECT_EQ(BoxCount(), 3);

    // Now two slots are free; two boxes remain and two arrive, which gives the 4 below.
    Doc().boxInfo->slots[2].boxType = eItemType::IT_None;
    CloseNotices();
    const int64_t dia = Dia();
    ASSERT_TRUE(Tapped(buy));
    EXPECT_EQ(Doc().GetAttendanceState(last.AttendanceDay), AttendanceTakeState::Take);
    EXPECT_EQ(BoxCount(), 4);
    EXPECT_GT(Dia(), dia);
}

TEST_F(PopupMissionCenterTest, GoButtonsLeadToTheirPlaceOrSayWhyNot) {
    struct Case {
        int32_t clearedChapter;
        eUserActionType uAT;
        std::string notice;
        bool closes;
        std::string move;
    };
    const Case cases[] = {
        // Only the chapter of the daily group is cleared, not the diamond dungeon's.
        {12, eUserActionType::UAT_CrystalDungeonClear, NuvLocalization::Format("ui_lobby", 325, 4), false,
         ""},
        {6, eUserActionType::UAT_EquipmentLevelUp, "", true, "move Equip 0"},
        {12, eUserActionType::UAT_ViewAdsCount, "", true, "move Shop 1"},
        {12, eUserActionType::UAT_ResearchAbilityLevelup, "", true, "move Ability 0"},
        {20, eUserActionType::UAT_PickSkillLevelUp, "", true, "move Ability 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.uAT));
        // The cleared chapter is set before ResetDaily, which draws the dailies anew; in the other
        // order the case's mission might not be among them.
        Doc().clearChapterList = {c.clearedChapter};
        Attendance().OnSyncTakeReward(1);
        Mission().ResetDaily();
        DailyMission* daily = FindDaily(c.uAT);
        ASSERT_NE(daily, nullptr);
        // A reached mission would show its take button where the go button is needed.
        daily->curCnt = 0;
        const int32_t idx = daily->idx;
        OpenCenter(true);
        ASSERT_TRUE(Tapped(std::string(kCenter) + "/tabs/tabToggles[1]"));
        hooks->calls.clear();
        ASSERT_TRUE(TapRow(DailyRow(idx), 0));
        Frame();
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(Center() == nullptr, c.closes);
        std::vector<std::string> moves;
        // rfind with position 0 tests for a prefix. Other hook calls, such as the one made when
        // the center closes, are left out.
        for (const std::string& call : hooks->calls)
            if (call.rfind("move", 0) == 0) moves.push_back(call);
        // The whole list is compared, so a second move would fail as surely as a missing one.
        EXPECT_EQ(moves, c.move.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.move});
        CloseNotices();
        // The refused case leaves the center open, so it is removed here and the next case starts
        // from an empty stack.
        Popups().RemoveAllPopup();
        Frame();
    }
}

TEST_F(PopupMissionCenterTest, ClosingTheCenterLetsTheLobbyGoOnWithItsAutomaticPopups) {
    OpenCenter();
    hooks->calls.clear();
    ASSERT_TRUE(Tapped(std::string(kCenter) + "/closeBtn"));
    Frame();
    EXPECT_EQ(Center(), nullptr);
    // Comparing the full list proves that the lobby is told once, and told nothing else.
    EXPECT_EQ(hooks->calls, std::vector<std::string>{"autopopup"});
}

}  // namespace
