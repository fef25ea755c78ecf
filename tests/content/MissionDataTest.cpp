// Mission counting: dailies clamped at their target, the two uncapped ad additions, lifetime records
// capped by their achievement chains, the derived records, the hooks (never during a battle), the load
// sync with the tables and the two take operations.
#include "content/MissionData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/BuyShopInfo.h"
#include "data/constants/GameConst.h"
#include "data/save/SaveJson.h"
#include "data/tables/queries/Mission_DataTableQueries.h"
#include "testkit/lobby/MissionFixture.h"

using namespace DLL_Datatables;

namespace {

class MissionDataTest : public lobbytest::MissionFixture {
  protected:
    // The record cap of an action: its chain's last target, or 1000 without a chain.
    static int64_t CapOf(eUserActionType uAT) {
        // Reading the cap from the tables keeps the expectations right when a chain's targets
        // change.
        const cAchievements* last = GetAchievementLastData(Tables().Mission_DataTable, uAT);
        return last ? last->PurposeCount : 1000;
    }
    static void AddAd(eAdsType ad, int32_t views) {
        // For ad views the second argument carries the ad type and the third the number of views;
        // other actions pass their amount second and 0 third.
        Mission().AddMissionCount(eUserActionType::UAT_ViewAdsCount, static_cast<int32_t>(ad), views, true);
    }
};

TEST_F(MissionDataTest, ADailyStopsAtItsTargetWhileTheRecordTakesTheWholeAmount) {
    Mission().daily.clear();
    // The last two arguments are the target and the current count, so this daily starts at 2 of 3
    // and has room for one more.
    AddDaily(90001, eUserActionType::UAT_MonsterKill, 3, 2);
    // The loaded document may already hold kills, so the test compares the difference and not a
    // fixed total.
    const int64_t before = Mission().GetRecordCount(eUserActionType::UAT_MonsterKill);

    Mission().AddMissionCount(eUserActionType::UAT_MonsterKill, 5, 0, true);

    EXPECT_EQ(FindDaily(eUserActionType::UAT_MonsterKill)->curCnt, 3);
    EXPECT_EQ(Mission().GetRecordCount(eUserActionType::UAT_MonsterKill), before + 5);
    EXPECT_EQ(Mission().IsTakePossible_Daily(), MissionState::Possible);
}

TEST_F(MissionDataTest, StaminaShopAdsAdvanceTheEnergyDailyOnlyOnADayWithAnAdDaily) {
    for (const bool withAdDaily : {true, false}) {
        SCOPED_TRACE(withAdDaily ? "with an ad-view daily" : "without an ad-view daily");
        // Both rounds share one document; without clearing the dailies and records the second
        // would start from the first one's counts.
        Mission().daily.clear();
        Mission().records = PlayingRecords{};
        AddDaily(90001, eUserActionType::UAT_EnergyPurchase, 3, 2);
        if (withAdDaily) AddDaily(90002, eUserActionType::UAT_ViewAdsCount, 10, 0);

        // With the ad daily present, each view adds one to the energy daily: 2 + 1 + 1 = 4, past
        // the target of 3. Without it the daily stays at its starting 2.
        AddAd(eAdsType::ADT_StaminaShop, 1);
        AddAd(eAdsType::ADT_StaminaShop, 1);

        // Above its target: the ad addition is not capped.
        EXPECT_EQ(FindDaily(eUserActionType::UAT_EnergyPurchase)->curCnt, withAdDaily ? 4 : 2);
        if (withAdDaily) {
            EXPECT_EQ(FindDaily(eUserActionType::UAT_ViewAdsCount)->curCnt, 2);
        }
        // The energy purchase record grows by one a view in both rounds, whether or not the daily
        // moved, and does so without touching the stamina gained.
        EXPECT_EQ(Mission().GetRecordCount(eUserActionType::UAT_EnergyPurchase), 2);
        EXPECT_EQ(Mission().GetRecordCount(eUserActionType::UAT_ViewAdsCount), 2);
        EXPECT_EQ(Mission().records.gain_Stamina, 0);
    }
}

TEST_F(MissionDataTest, InstantRewardAdsAdvanceTheFastExplorationDaily) {
    Mission().daily.clear();
    AddDaily(90001, eUserActionType::UAT_FastExploration, 1, 0);
    AddDaily(90002, eUserActionType::UAT_ViewAdsCount, 10, 0);
    // Two views in one call add two to the daily, taking it from 0 to 2 although its target is 1.
    AddAd(eAdsType::ADT_InstantChargeReward, 2);
    EXPECT_EQ(FindDaily(eUserActionType::UAT_FastExploration)->curCnt, 2);
    EXPECT_EQ(Mission().GetRecordCount(eUserActionType::UAT_FastExploration), 2);
}

TEST_F(MissionDataTest, BattleAdViewsCountUnderNoAdTypeWithTheirNumber) {
    Mission().daily.clear();
    AddDaily(90001, eUserActionType::UAT_ViewAdsCount, 10, 1);
    // The final false switches off the notification, not the counting: the daily goes from 1 to 4
    // and the record gains 3.
    Mission().AddMissionCount(eUserActionType::UAT_ViewAdsCount, static_cast<int32_t>(eAdsType::ADT_None), 3,
                              false);
    EXPECT_EQ(FindDaily(eUserActionType::UAT_ViewAdsCount)->curCnt, 4);
    EXPECT_EQ(Mission().records.dicAds.GetValueOr(eAdsType::ADT_None, 0), 3);
    EXPECT_EQ(Mission().GetRecordCount(eUserActionType::UAT_ViewAdsCount), 3);
}

TEST_F(MissionDataTest, RecordsStopAtTheirChainsLastTargetOrAThousand) {
    // Two with a chain in the shipped tables, one evolution and one counter without.
    for (const eUserActionType uAT :
         {eUserActionType::UAT_BossMonsterKill, eUserActionType::UAT_DailyLoginCount,
          eUserActionType::UAT_FastExploration, eUserActionType::UAT_GatlingEvolution}) {
        SCOPED_TRACE(engine::EnumName(uAT));
        const int64_t cap = CapOf(uAT);
        // A record of its own, outside the document, starts each action at 0.
        PlayingRecords records;
        // Starting one below the cap shows that the value just under it is kept; the next 5 would
        // overshoot by 4 and are cut to the cap.
        records.Add(uAT, static_cast<int32_t>(cap - 1), 0);
        EXPECT_EQ(records.GetCount(uAT), cap - 1);
        records.Add(uAT, 5, 0);
        EXPECT_EQ(records.GetCount(uAT), cap);
    }
    // Makes sure a real chain took part above; otherwise the loop could have compared nothing but
    // the fallback of 1000.
    ASSERT_NE(GetAchievementLastData(Tables().Mission_DataTable, eUserActionType::UAT_BossMonsterKill),
              nullptr);
    EXPECT_EQ(CapOf(eUserActionType::UAT_FastExploration), 1000);
}

TEST_F(MissionDataTest, EachAdTypeIsCappedOnItsOwnAndTheAdRecordIsTheirSum) {
    const int64_t cap = CapOf(eUserActionType::UAT_ViewAdsCount);
    PlayingRecords records;
    // The stamina views are cut from cap + 10 to the cap, while the 7 draw views fit. The sum of
    // cap + 7 shows that the total is not capped again.
    records.Add(eUserActionType::UAT_ViewAdsCount, static_cast<int32_t>(eAdsType::ADT_StaminaShop),
                static_cast<int32_t>(cap + 10));
    records.Add(eUserActionType::UAT_ViewAdsCount, static_cast<int32_t>(eAdsType::ADT_EquipmentDraw), 7);
    EXPECT_EQ(records.dicAds.GetValueOr(eAdsType::ADT_StaminaShop, 0), cap);
    EXPECT_EQ(records.GetCount(eUserActionType::UAT_ViewAdsCount), cap + 7);
}

TEST_F(MissionDataTest, DerivedRecordsReadTheBaseTheEvolutionsAndTheDungeons) {
    SpaceBuildInfo& base = *Doc().buildInfo;
    ASSERT_TRUE(base.commandCenter);
    // The next lines overwrite the first four buildings in place, so fewer than four would index
    // past the end.
    ASSERT_TRUE(base.buildings && base.buildings->size() >= 4);
    base.commandCenter->lv = 4;
    (*base.buildings)[0].eBtype = eBuildingType::BT_TinCenter;
    (*base.buildings)[0].lv = 2;
    (*base.buildings)[1].eBtype = eBuildingType::BT_TinCenter;
    (*base.buildings)[1].lv = 5;
    (*base.buildings)[2].eBtype = eBuildingType::BT_RobotCenter;
    (*base.buildings)[2].lv = 1;
    (*base.buildings)[3].eBtype = eBuildingType::BT_RobotCenter;
    (*base.buildings)[3].lv = 3;
    PlayingRecords& records = Mission().records;
    // Three weapon evolutions of 2 each make the weapon total of 6. The missile's 4 has a counter
    // of its own and is not part of that sum.
    for (int32_t evolution : {19, 29, 49}) records.Add(static_cast<eUserActionType>(evolution), 2, 0);
    records.Add(eUserActionType::UAT_MissileEvolution, 4, 0);
    Doc().dungeonInfo->SetClearChapter(eDungeonGroupType::DGT_Gold, 3);
    Doc().dungeonInfo->SetClearChapter(eDungeonGroupType::DGT_Gold, 2);

    struct Case {
        eUserActionType uAT;
        int64_t count;
    };
    // Tin centers at levels 2 and 5 read as 5, but robot centers at 1 and 3 read as 1, so one
    // shared lookup for both kinds would break a case.
    const Case cases[] = {
        {eUserActionType::UAT_CommandCenterLevelUp, 4},
        {eUserActionType::UAT_RobotCenterLevelUp, 1},  // the first robot center, not the highest
        {eUserActionType::UAT_TinCenterLevelUp, 5},
        {eUserActionType::UAT_TungstenCenterLevelUp, 0},
        {eUserActionType::UAT_Helium3CenterLevelUp, 0},
        {eUserActionType::UAT_WeaponEvolution, 6},
        {eUserActionType::UAT_MissileEvolution, 4},
        {eUserActionType::UAT_GoldDungeonStageClear, 2},  // the stage cleared last
        {eUserActionType::UAT_CrystalDungeonStageClear, 0},
        {eUserActionType::UAT_PickSkillLevelUp, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(records.GetCount(c.uAT), c.count) << engine::EnumName(c.uAT);

    // None of them is stored by counting.
    const std::string before = SaveJson::Dump(SaveJson::ToJson(records));
    // The missile evolution is left out because it is a stored counter, and adding to it would
    // rightly change the saved text.
    for (const Case& c : cases)
        if (c.uAT != eUserActionType::UAT_MissileEvolution) records.Add(c.uAT, 3, 0);
    // Comparing the whole saved text catches a change in any saved field, not just in the counts
    // listed above.
    EXPECT_EQ(SaveJson::Dump(SaveJson::ToJson(records)), before);
}

TEST_F(MissionDataTest, AReachedRewardIsAnnouncedOnceWithTheNewMarkButNeverInBattle) {
    struct Case {
        bool ingame;
        bool needNoti;
        std::vector<std::string> calls;
    };
    // The order of the calls matters too: the daily announcement comes before the new mark.
    const Case cases[] = {
        {false, true, {"daily", "newmark"}},
        {true, true, {}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ingame " << c.ingame << " notify " << c.needNoti);
        Mission().daily.clear();
        // With the achievements gone, a reached achievement cannot add calls of its own.
        Mission().achieve.clear();
        AddDaily(90001, eUserActionType::UAT_BoxOpen, 1, 0);
        // Cleared after the setup, so the list holds just what AddMissionCount triggers.
        hooks->calls.clear();
        GM().isIngame = c.ingame;
        Mission().AddMissionCount(eUserActionType::UAT_BoxOpen, 1, 0, c.needNoti);
        // Reset at once, so neither the checks below nor the next round runs as if in battle.
        GM().isIngame = false;
        EXPECT_EQ(hooks->calls, c.calls);
        // The reward is takeable in all three cases: battle and the notify flag silence the
        // announcement but do not stop the counting.
        EXPECT_EQ(Mission().IsTakePossible(), MissionState::Possible);
    }
}

TEST_F(MissionDataTest, ANewDocumentHasTodaysDailiesAndOneAchievementPerChain) {
    const auto& rows = GetDailyQuestList(Tables().Mission_DataTable, 0);
    ASSERT_EQ(Mission().daily.size(), rows.size());
    // Compares index by index, so the dailies must also keep the order of the table rows.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(Mission().daily[i].idx, rows[i]->QuestIDX);
    const auto& groups = Tables().Mission_DataTable.AchievementGroup;
    ASSERT_EQ(Mission().achieve.size(), groups.Count());
    for (const Achievement& a : Mission().achieve) EXPECT_EQ(a.step, 1) << engine::EnumName(a.uAT);
    // The load that made the attendance record counted the first login.
    EXPECT_EQ(Mission().records.loginCnt, 1);
}

TEST_F(MissionDataTest, MovingIntoAnotherDailyGroupRepointsTheDailiesAndKeepsTheirProgress) {
    const auto& next = GetDailyQuestList(Tables().Mission_DataTable, 6);
    ASSERT_FALSE(next.empty());
    // Guards the premise: if both chapters shared a group, InitMission would have nothing to
    // repoint and the test would prove nothing.
    ASSERT_NE(next.front()->MainChapter, Mission().daily.front().step);
    DailyMission* play = FindDaily(eUserActionType::UAT_MainChapterPlay);
    ASSERT_NE(play, nullptr);
    // Marks the daily with progress and a taken state, which must survive while its index, target
    // and step change.
    play->curCnt = 1;
    play->isTake = true;
    const size_t before = Mission().daily.size();
    // A kind of today's that the new group lacks stays until the next rebuild.
    AddDaily(90001, eUserActionType::UAT_IapPurchase, 1, 0);
    ClearChapters(6);

    Mission().InitMission();

    // Looked up again because AddDaily and InitMission can both change the list, which may leave
    // the earlier pointer stale.
    play = FindDaily(eUserActionType::UAT_MainChapterPlay);
    const cDailyQuest* playRow = nullptr;
    for (const cDailyQuest* row : next)
        if (row->UserActionType == eUserActionType::UAT_MainChapterPlay) playRow = row;
    ASSERT_NE(playRow, nullptr);
    EXPECT_EQ(play->idx, playRow->QuestIDX);
    EXPECT_EQ(play->maxCnt, playRow->PurposeCount);
    EXPECT_EQ(play->step, 6);
    EXPECT_EQ(play->curCnt, 1);
    EXPECT_TRUE(play->isTake);
    EXPECT_NE(FindDaily(eUserActionType::UAT_IapPurchase), nullptr);
    // Every kind of the new group is there exactly once.
    for (const cDailyQuest* row : next) {
        int n = 0;
        for (const DailyMission& d : Mission().daily) n += d.idx == row->QuestIDX;
        EXPECT_EQ(n, 1) << row->QuestIDX;
    }
    // The load sync may add dailies but must not shrink the list; removing old ones is left to
    // ResetDaily.
    EXPECT_GE(Mission().daily.size(), before);

    // The daily rebuild then holds exactly the new group, progress dropped.
    Mission().ResetDaily();
    ASSERT_EQ(Mission().daily.size(), next.size());
    EXPECT_EQ(FindDaily(eUserActionType::UAT_MainChapterPlay)->curCnt, 0);
}

TEST_F(MissionDataTest, TheLoadAddsMissingChainsAndDropsChainsTheTablesNoLongerHave) {
    Achievement gone;
    gone.idx = 99999;
    gone.uAT = eUserActionType::UAT_IapPurchase;
    // One chain is removed and a foreign one added, so the list already has the right length
    // before the sync. The size check below means something only together with the check that the
    // foreign chain is gone: then the missing chain must have come back.
    Mission().achieve.erase(Mission().achieve.begin());
    Mission().achieve.push_back(gone);
    Mission().InitMission();
    EXPECT_EQ(FindAchieve(eUserActionType::UAT_IapPurchase), nullptr);
    EXPECT_EQ(Mission().achieve.size(), Tables().Mission_DataTable.AchievementGroup.Count());
}

TEST_F(MissionDataTest, TakingADailyMarksItCountsItAndAddsPassPointsUpToTheMaximum) {
    Mission().daily.clear();
    // Starts at 1 of 1, so the daily is complete before it is taken.
    AddDaily(90001, eUserActionType::UAT_BoxOpen, 1, 1);
    Mission().dailyMissionPoint = 0;
    // One take updates three things together: the daily's taken mark, the lifetime count of daily
    // quests and the pass points.
    Doc().OnTakeDailyMission(Mission().daily.front());
    EXPECT_TRUE(Mission().daily.front().isTake);
    EXPECT_EQ(Mission().records.dailyQuestCnt, 1);
    EXPECT_EQ(Mission().dailyMissionPoint, GameConst::Daily_Mission_Completion_Point_reward);

    // A daily not in today's list changes nothing.
    DailyMission stranger;
    stranger.idx = 4242;
    Doc().OnTakeDailyMission(stranger);
    EXPECT_EQ(Mission().records.dailyQuestCnt, 1);
    EXPECT_EQ(Mission().dailyMissionPoint, GameConst::Daily_Mission_Completion_Point_reward);
}

TEST_F(MissionDataTest, WithTheMissionPassTakingADailyGivesThirtyPointsCappedAtTwoThousand) {
    const cPass_Shop* passRow = nullptr;
    for (const cPass_Shop& row : Tables().Shop_DataTable.Pass_Shop)
        if (row.SpacePassType == eSpacePassType::SPT_MissionPass) passRow = &row;
    // If the tables hold no mission pass, a minimal row is added. The pointer must refer to the
    // element inside the table, since the local row ends with this block.
    if (!passRow) {
        cPass_Shop row;
        row.GoodsIDX = 402;
        row.SpacePassType = eSpacePassType::SPT_MissionPass;
        TableManager::Instance()->Shop_DataTable.Pass_Shop.push_back(row);
        passRow = &TableManager::Instance()->Shop_DataTable.Pass_Shop.back();
    }
    // Records the pass as bought under its goods index, which turns on the higher points.
    Doc().buyShopInfo->OnUpdateBuyData(ShopType::SpacePass, passRow->GoodsIDX, eBuyType::BT_Mission,
                                       eActiveFunctionType::AFT_None);
    Mission().daily.clear();
    // Two finished dailies, because the test needs two separate takes.
    AddDaily(90001, eUserActionType::UAT_BoxOpen, 1, 1);
    AddDaily(90002, eUserActionType::UAT_MonsterKill, 1, 1);
    Mission().dailyMissionPoint = 1940;
    Doc().OnTakeDailyMission(Mission().daily[0]);
    EXPECT_EQ(Mission().dailyMissionPoint, 1970);
    // 1990 + 30 would be 2020, so the second take has to stop at the maximum; the first, from
    // 1940, stays below it.
    Mission().dailyMissionPoint = 1990;
    Doc().OnTakeDailyMission(Mission().daily[1]);
    EXPECT_EQ(Mission().dailyMissionPoint, GameConst::MissionPass_Point_Max);
}

TEST_F(MissionDataTest, TakingAStepLoadsTheNextAndAFinishedChainStaysTaken) {
    Achievement* boss = FindAchieve(eUserActionType::UAT_BossMonsterKill);
    ASSERT_NE(boss, nullptr);
    const auto& rows = GetAchievementList(Tables().Mission_DataTable, eUserActionType::UAT_BossMonsterKill);
    ASSERT_GE(rows.size(), 2u);
    // Fills the record up to the last target at once, so each step of the chain is already reached
    // when its turn comes.
    Mission().records.Add(eUserActionType::UAT_BossMonsterKill, rows.back()->PurposeCount, 0);

    Doc().OnTakeAchieveMission(*boss);
    boss = FindAchieve(eUserActionType::UAT_BossMonsterKill);
    // The same achievement record moves on to the second row and its taken mark is cleared,
    // instead of a new record being added beside it.
    EXPECT_EQ(boss->idx, rows[1]->QuestIDX);
    EXPECT_EQ(boss->maxCnt, rows[1]->PurposeCount);
    EXPECT_FALSE(boss->isTake);

    // Starts at 1 because the first step was taken above. With three rows, for example, two more
    // takes finish the chain.
    for (size_t i = 1; i < rows.size(); ++i)
        Doc().OnTakeAchieveMission(*FindAchieve(eUserActionType::UAT_BossMonsterKill));
    boss = FindAchieve(eUserActionType::UAT_BossMonsterKill);
    EXPECT_EQ(boss->idx, rows.back()->QuestIDX);
    EXPECT_TRUE(boss->isTake);
    // The step runs one past the last row while the index stays on that row, so the step cannot be
    // used to look up a row once the chain is finished.
    EXPECT_EQ(boss->step, rows.back()->AchievementStep + 1);

    // A finished chain is never reported again.
    for (Achievement& a : Mission().achieve)
        if (a.uAT != eUserActionType::UAT_BossMonsterKill) a.isTake = true;
    // The boss record is still at its last target, so only its taken mark keeps the chain from
    // being reported.
    EXPECT_EQ(Mission().IsTakePossible_Achieve(), MissionState::Impossible);
}

}  // namespace
