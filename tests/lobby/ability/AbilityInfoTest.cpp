// The abilities page: gold rows by category, tap and hold level-ups, the tabs and the research lock,
// the tab marks and the tutorial's pointer.
#include "lobby/ability/AbilityInfo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/AbilityBaseInfo.h"
#include "content/MissionData.h"
#include "data/save/SaveJson.h"
#include "data/tables/queries/Tower_DataTableQueries.h"
#include "framework/gamemanager/UpdateRewardData.h"
#include "lobby/ability/StatusLevelLobby_List.h"
#include "testkit/lobby/LobbyProgressFixture.h"

namespace {

using DLL_Datatables::eAbilityType;
using engine::ui::Driver;

constexpr const char* kPage = "PopupLobby/Board/Page_Ability";

// Gives the driver path of gold row k, counted from 0. An empty part names the row itself;
// otherwise the part is appended as a child, so RowPath(0, "curLv") ends in
// "StatusLevelLobby_List[0]/curLv".
std::string RowPath(int k, const std::string& part = "") {
    std::string path = std::string(kPage) + "/statusGrid/StatusLevelLobby_List[" + std::to_string(k) + "]";
    return part.empty() ? path : path + "/" + part;
}

class AbilityInfoTest : public lobbytest::LobbyProgressFixture {
  protected:
    // Opens the page and runs InitAbility, then one frame so the first draw is done. Whatever that
    // first draw should show (levels, gold, cleared chapters) has to be set before this call.
    // Returns null if the page did not open, so callers assert on the result.
    AbilityInfo* Open() {
        AbilityInfo* page = OpenPage<AbilityInfo>();
        if (page) page->InitAbility();
        Frame();
        return page;
    }
    // Reads the level in the live document. It says nothing about what has been saved; a test of
    // the save parses Stored() instead.
    static int32_t Lv(eAbilityType a) { return Doc().mainAbility->GetLv(a); }
    // The table row of level lv holds the price of the step from lv to lv + 1, so level 0 gives
    // the cost of reaching level 1. The pair must have a row, as the result is dereferenced at
    // once.
    static int32_t NeedGold(eAbilityType a, int32_t lv) {
        return DLL_Datatables::GetAbilityData(Tables().Tower_DataTable, a, lv)->NeedGold;
    }
    // The lobby popup owns dicLongPress, the presses that are still repeating.
    static PopupBase* Lobby() { return Popups().Get<PopupBase>(ePopupType::Lobby); }
};

TEST_F(AbilityInfoTest, RowsFollowTheCategoriesWithoutAttackSpeedOrRange) {
    AbilityInfo* page = Open();
    ASSERT_TRUE(page);
    // The expected order is built from the tables: the outer loop walks the categories and the
    // inner one the attributes, so rows are grouped by category and keep table order within each
    // group. The vectors are compared whole, so a swapped, missing or doubled row fails.
    std::vector<eAbilityType> expected;
    for (const auto& category : Tables().Tower_DataTable.Ability_Category)
        for (const auto& attr : Tables().Tower_DataTable.Ability_Attribute)
            if (attr.AbilityCategoryType == category.AbilityCategoryType &&
                attr.AbilityType != eAbilityType::AT_ATKSpd && attr.AbilityType != eAbilityType::AT_ATKRange)
                expected.push_back(attr.AbilityType);
    std::vector<eAbilityType> shown;
    for (const auto& row : page->statusLevelObjs) shown.push_back(row->Ability());
    EXPECT_EQ(shown, expected);
    // Stops the test here on an empty list, since front() and the row lookups below need at least
    // one row.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), eAbilityType::AT_ATK);
    // A new player's attack row: level 0, the price of the first step and an affordable button.
    EXPECT_EQ(Driver::Text(RowPath(0, "curLv")), "Lv.0");
    EXPECT_EQ(Driver::Text(RowPath(0, "needCostValue")), std::to_string(NeedGold(eAbilityType::AT_ATK, 0)));
    EXPECT_EQ(Driver::SpriteName(RowPath(0, "trigger")), "popup_button_04");
    EXPECT_TRUE(page->statusLevelObjs[0]->IsLevelUpPossible());
}

TEST_F(AbilityInfoTest, ARowAtItsGoldMaximumShowsMaxWithoutButtonOrNextValue) {
    const int32_t top = DLL_Datatables::GetGoldMaxLv(Tables().Tower_DataTable, eAbilityType::AT_ATK);
    ASSERT_GT(top, 0);
    // The level is set before the page opens, so the row is drawn at its maximum from the start
    // and not redrawn into that state.
    Doc().mainAbility->SetLv(eAbilityType::AT_ATK, top);
    AbilityInfo* page = Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(Driver::Text(RowPath(0, "needCostValue")), NuvLocalization::Format("ui_lobby", 42));
    EXPECT_TRUE(Driver::IsVisible(RowPath(0, "maxObj")));
    EXPECT_FALSE(Driver::IsVisible(RowPath(0, "nextValue")));
    EXPECT_FALSE(Driver::Find(RowPath(0, "trigger")));
    const int64_t gold = Gold();
    // The row has no button to tap at this level, so the handler is called directly. A refusal has
    // to return false, raise the notice and leave both level and gold as they were.
    EXPECT_FALSE(page->OnClickLevelUp(eAbilityType::AT_ATK));
    EXPECT_EQ(Notice(), NuvLocalization::Format("ui_lobby", 28));
    EXPECT_EQ(Lv(eAbilityType::AT_ATK), top);
    EXPECT_EQ(Gold(), gold);
}

TEST_F(AbilityInfoTest, ATapRaisesOneLevelAndRedrawsTheRow) {
    ASSERT_TRUE(Open());
    const int32_t price = NeedGold(eAbilityType::AT_ATK, 0);
    const auto tap = Driver::Tap(RowPath(0, "trigger"));
    ASSERT_TRUE(tap) << tap.message;
    EXPECT_EQ(Lv(eAbilityType::AT_ATK), 1);
    // 500 is the gold the fixture gives a new player; this test sets none itself.
    EXPECT_EQ(Gold(), 500 - price);
    EXPECT_EQ(Driver::Text(RowPath(0, "curLv")), "Lv.1");
    EXPECT_EQ(Driver::Text(RowPath(0, "needCostValue")), std::to_string(NeedGold(eAbilityType::AT_ATK, 1)));
    EXPECT_TRUE(WasPlayed("Tower_Ability"));
}

TEST_F(AbilityInfoTest, HoldingWithGoldForThreeLevelsRaisesThreeThenEndsEveryPress) {
    AbilityInfo* page = Open();
    ASSERT_TRUE(page);
    // The rows of levels 0, 1 and 2 pay for levels 1, 2 and 3. With exactly this sum the third
    // purchase leaves 0 gold, so the fourth attempt must fail.
    const int64_t three = NeedGold(eAbilityType::AT_ATK, 0) + NeedGold(eAbilityType::AT_ATK, 1) +
                          NeedGold(eAbilityType::AT_ATK, 2);
    SetGold(three);
    // Saves the new gold first, so that any later difference between Stored() and this snapshot
    // comes from the burst alone.
    GM().SaveEnterLobby();
    const std::string before = Stored();
    const int64_t recordBefore =
        Doc().mission->GetRecordCount(DLL_Datatables::eUserActionType::UAT_ResearchAbilityLevelup);

    const auto point = Driver::ScreenPoint(Driver::Find(RowPath(0, "trigger")));
    ASSERT_TRUE(point);
    engine::Input::TouchDown(*point);
    // Repeats at 0.2, 0.3 and 0.4 s buy the three levels; the one at 0.5 s fails.
    Seconds(0.45);
    EXPECT_EQ(Lv(eAbilityType::AT_ATK), 3);
    // Three successful purchases do not end the press; it is still registered and would go on
    // repeating.
    EXPECT_FALSE(Lobby()->dicLongPress.empty());
    // Brings the hold to 0.60 s: past the failing repeat at 0.5 s, but before 0.8 s, when the save
    // that follows the level bought at 0.4 s is due.
    Seconds(0.15);
    EXPECT_EQ(Lv(eAbilityType::AT_ATK), 3);
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(WasPlayed("Touch_lock"));
    EXPECT_EQ(Notice(), NuvLocalization::Format("ui_lobby", 41));
    // The failure released every row: no repeat runs although the finger is still down.
    EXPECT_TRUE(Lobby()->dicLongPress.empty());
    // A row without a button has a null trigger, as at its gold maximum, hence the check before
    // isPressed().
    for (const auto& row : page->statusLevelObjs) EXPECT_FALSE(row->trigger && row->trigger->isPressed());
    // The burst's save waits 0.4 s after its last level.
    EXPECT_TRUE(Stored() == before);
    // The levels are already in the live document, yet the mission record has not moved: it is
    // counted with the burst's save, not with each level.
    EXPECT_EQ(Doc().mission->GetRecordCount(DLL_Datatables::eUserActionType::UAT_ResearchAbilityLevelup),
              recordBefore);
    // The hold reaches 0.90 s, past the save due at 0.8 s. The finger lifts only afterwards, so
    // the save cannot have been set off by the release.
    Seconds(0.3);
    engine::Input::TouchUp(*point);
    Frame();
    EXPECT_EQ(Lv(eAbilityType::AT_ATK), 3);
    EXPECT_EQ(Gold(), 0);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole save texts.
    EXPECT_TRUE(Stored() != before);
    // The burst is recorded as three level-ups, not as one action.
    EXPECT_EQ(Doc().mission->GetRecordCount(DLL_Datatables::eUserActionType::UAT_ResearchAbilityLevelup),
              recordBefore + 3);
    // Reads the stored text into a fresh document, which shows that the level and the spent gold
    // both reached the save and not just the live data.
    EnterLobbyData stored;
    std::string error;
    ASSERT_TRUE(SaveJson::Read(Stored(), stored, error)) << error;
    EXPECT_EQ(stored.mainAbility->GetLv(eAbilityType::AT_ATK), 3);
    EXPECT_EQ(stored.financeAsset[DLL_Datatables::eFinanceType::FT_Gold], 0);
}

// The two situations in which a held level-up button must buy nothing.
enum class Blocker { ListDrags, OtherPageCentred };

class AbilityInfoHoldBlocked : public AbilityInfoTest, public ::testing::WithParamInterface<Blocker> {};

TEST_P(AbilityInfoHoldBlocked, LevelsNothing) {
    ASSERT_TRUE(Open());
    const auto point = Driver::ScreenPoint(Driver::Find(RowPath(0, "trigger")));
    ASSERT_TRUE(point);
    // Switched after the page is open and before the touch, so the button exists and is pressed
    // while another page counts as the centred one.
    if (GetParam() == Blocker::OtherPageCentred) LobbyScrollObject::CurUIState = LobbyUIState::Main;
    engine::Input::TouchDown(*point);
    Frame();
    if (GetParam() == Blocker::ListDrags) {
        // A vertical drag on the held button moves the ability list instead.
        for (int i = 1; i <= 6; ++i) {
            // Moves 12 units further from the start on each frame, 72 units in all after six
            // steps, so the list sees a gradual drag and not a single jump.
            engine::Input::TouchMove(*point + engine::Vector2(0.0f, 12.0f * static_cast<float>(i)));
            Frame();
        }
    }
    // Long enough for the repeats that start at 0.2 s. The 500 gold would pay for at least the
    // first level, so an unblocked hold would change both values checked below.
    Seconds(0.8);
    engine::Input::TouchUp(*point);
    Frame();
    EXPECT_EQ(Lv(eAbilityType::AT_ATK), 0);
    EXPECT_EQ(Gold(), 500);
}

INSTANTIATE_TEST_SUITE_P(AbilityInfoTest, AbilityInfoHoldBlocked,
                         ::testing::Values(Blocker::ListDrags, Blocker::OtherPageCentred));

TEST_F(AbilityInfoTest, TheResearchTabStaysLockedUntilChapterTwenty) {
    // One chapter short of the requirement, the closest case that must still be locked.
    ClearChapters(19);
    AbilityInfo* page = Open();
    ASSERT_TRUE(page);
    EXPECT_TRUE(Driver::IsVisible(std::string(kPage) + "/tabList/Tab[1]/lock"));
    // The tap itself succeeds, as a locked tab still takes touches. The refusal shows in the
    // notice and in the grids staying as they were.
    ASSERT_TRUE(Driver::Tap(std::string(kPage) + "/tabList/Tab[1]"));
    EXPECT_EQ(Notice(), "Opens after clearing chapter 20.");
    EXPECT_TRUE(Driver::IsVisible(std::string(kPage) + "/statusGrid"));
    EXPECT_FALSE(Driver::IsVisible(std::string(kPage) + "/pickGrid"));
}

TEST_F(AbilityInfoTest, TheResearchTabOpensOnceChapterTwentyIsCleared) {
    ClearChapters(20);
    AbilityInfo* page = Open();
    ASSERT_TRUE(page);
    EXPECT_FALSE(Driver::IsVisible(std::string(kPage) + "/tabList/Tab[1]/lock"));
    ASSERT_TRUE(Driver::Tap(std::string(kPage) + "/tabList/Tab[1]"));
    EXPECT_TRUE(Driver::IsVisible(std::string(kPage) + "/pickGrid"));
    EXPECT_FALSE(Driver::IsVisible(std::string(kPage) + "/statusGrid"));
    // One entry is built for each pick skill in the table.
    EXPECT_EQ(page->pickSkillList.size(), Tables().ResearchPickSkill_DataTable.ResearchPickSkill_List.size());
    // A pager move to the page with tab 0 brings the abilities back.
    GM().Notify_OnChangeCenter(LobbyUIState::Ability, false, 0, true);
    EXPECT_TRUE(Driver::IsVisible(std::string(kPage) + "/statusGrid"));
}

TEST_F(AbilityInfoTest, DuringTheResearchTutorialEitherTabOpensResearch) {
    // With 19 chapters the research tab is still locked, so only the tutorial state can be what
    // opens it here.
    ClearChapters(19);
    ASSERT_TRUE(Open());
    StoryBoard::tutoType = DLL_Datatables::eTutorialType::TT_OpenSkillResearch;
    // Tab 0 is the telling choice: outside the tutorial it leads to the abilities, while here it
    // has to show the research grid.
    ASSERT_TRUE(Driver::Tap(std::string(kPage) + "/tabList/Tab[0]"));
    EXPECT_TRUE(Driver::IsVisible(std::string(kPage) + "/pickGrid"));
    EXPECT_FALSE(Driver::IsVisible(std::string(kPage) + "/statusGrid"));
}

// One setup for the research tab's mark, with the result expected both from the page's own check
// and from the drawn mark.
struct MarkCase {
    const char* name;
    int32_t entryLv;  // every listed entry's research level
    int64_t gold;
    int64_t capsules;
    bool withRemovedEntry;  // a stored entry of a pick skill the table no longer lists, at level 0
    bool expected;
};

class AbilityInfoResearchMark : public AbilityInfoTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(AbilityInfoResearchMark, FollowsTheLowestListedLevel) {
    const MarkCase& c = GetParam();
    // Opens the research tab, so a missing mark is due to levels, gold or capsules and not to the
    // lock.
    ClearChapters(20);
    for (auto& entry : Doc().researchInfo->pickSkill.list) entry.lv = c.entryLv;
    // Added after the loop above, so it stays at level 0 even when every listed entry is at the
    // top.
    if (c.withRemovedEntry) Doc().researchInfo->pickSkill.list.push_back(ResearchPickSkillInfo{77777, 0});
    SetGold(c.gold);
    // AddRewardData takes an amount to add, so the difference from the present count is passed.
    // Wanting 2 with none held adds 2; wanting 2 with 5 held passes -3.
    GM().AddRewardData(
        DLL_Datatables::eItemUseType::IUT_SecondFinance, DLL_Datatables::eItemType::IT_ResearchCapsule,
        static_cast<float>(c.capsules - GM().GetHaveCount(DLL_Datatables::eItemType::IT_ResearchCapsule)),
        true);
    AbilityInfo* page = Open();
    ASSERT_TRUE(page);
    // The check and the mark on the tab are tested side by side, since the drawn mark could lag
    // behind a correct answer.
    EXPECT_EQ(page->IsPossiblePickUpgrade(), c.expected);
    EXPECT_EQ(Driver::IsVisible(std::string(kPage) + "/tabList/Tab[1]/newMark"), c.expected);
    // The removed skill's entry is kept but not drawn.
    EXPECT_EQ(page->pickSkillList.size(), Tables().ResearchPickSkill_DataTable.ResearchPickSkill_List.size());
}

// 500 gold and 2 capsules are just enough for the first level, and one less of either turns the
// mark off. At level 10 plenty of both changes nothing. The last case would turn the mark on if
// the removed entry's level 0 were taken as the lowest. The lambda uses each case's name as the
// test's suffix.
INSTANTIATE_TEST_SUITE_P(AbilityInfoTest, AbilityInfoResearchMark,
                         ::testing::Values(MarkCase{"EnoughForTheFirstLevel", 0, 500, 2, false, true},
                                           MarkCase{"GoldShort", 0, 499, 2, false, false},
                                           MarkCase{"CapsulesShort", 0, 500, 1, false, false},
                                           MarkCase{"EveryEntryAtTheTop", 10, 1000000, 100, false, false},
                                           MarkCase{"RemovedSkillNotCounted", 10, 1000000, 100, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AbilityInfoTest, TheAbilityMarkNeedsGoldForTheLowestRow) {
    AbilityInfo* page = Open();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->IsPossibleAbilityUpgrade());
    EXPECT_TRUE(Driver::IsVisible(std::string(kPage) + "/tabList/Tab[0]/newMark"));
    // One gold short of the first step's price. The broadcast that follows has the page refresh
    // its marks before they are read again.
    SetGold(NeedGold(eAbilityType::AT_ATK, 0) - 1);
    GM().Notify_OnSyncNewMark();
    EXPECT_FALSE(page->IsPossibleAbilityUpgrade());
    EXPECT_FALSE(Driver::IsVisible(std::string(kPage) + "/tabList/Tab[0]/newMark"));
}

TEST_F(AbilityInfoTest, TheTutorialPointerSitsOverTheAttackRowUntilItCanLevel) {
    // Without gold the attack row cannot level, which is the condition for the pointer to stay.
    SetGold(0);
    AbilityInfo* page = Open();
    ASSERT_TRUE(page);
    page->SetTutoEnd();
    ASSERT_TRUE(page->touchEffect);
    engine::GameObject* pointer = page->touchEffect.Get();
    // The button's world position is converted to the page's local space, the space the tween's
    // end points are compared in.
    const engine::Vector3 trigger =
        page->transform()->InverseTransformPoint(page->statusLevelObjs[0]->trigger->transform()->position());
    // It bobs down from 20 units higher onto the point 40 units above the button.
    auto* bob = pointer->GetComponent<engine::ui::TweenPosition>();
    ASSERT_TRUE(bob);
    // With the button at y = 100, the tween would run from 160 down to 140 at an unchanged x.
    EXPECT_NEAR(bob->to.y, trigger.y + 40.0f, 0.01f);
    EXPECT_NEAR(bob->to.x, trigger.x, 0.01f);
    EXPECT_NEAR(bob->from.y, trigger.y + 60.0f, 0.01f);
    // Having the gold is followed by the finance broadcast, on which the page looks again at
    // whether the row can level and drops the pointer.
    SetGold(500);
    UpdateRewardData finance;
    finance.iUT = DLL_Datatables::eItemUseType::IUT_Finance;
    GM().Notify_OnUpdateReward(finance);
    Frame();
    EXPECT_FALSE(page->touchEffect);
}

}  // namespace
