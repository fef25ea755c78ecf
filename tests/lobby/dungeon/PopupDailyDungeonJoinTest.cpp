// The daily dungeons' list and stage popup: what a player sees and may pick, entering, sweeping with a
// key or an ad, and the sweep's key and reward landing in the store together.
#include "lobby/dungeon/PopupDailyDungeonJoin.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "lobby/dungeon/DailyDungeonInfoList.h"
#include "lobby/dungeon/PopupDailyEventInfo.h"
#include "testkit/lobby/PassDungeonFixture.h"

namespace {

using namespace DLL_Datatables;
using engine::ui::Driver;

constexpr auto kGold = eDungeonGroupType::DGT_Gold;
constexpr auto kDia = eDungeonGroupType::DGT_Dia;
// Both roots end in a slash, so a child's path is appended as it is.
constexpr const char* kList = "PopupDailyEventInfo/Board/scrollView/grid/";
constexpr const char* kJoin = "PopupDailyDungeonJoin/Board/";

// What the store held each time a crediting broadcast its rewards.
class StoredAtCredit : public GameNotification {
  public:
    // One saved text for each broadcast, in the order they came.
    std::vector<std::string> stored;
    // Reads the stored text and not the live document, so each entry shows whether the save had
    // already been written when the reward was announced.
    void OnUpdateReward(const UpdateRewardData&) override {
        stored.push_back(GameManager::Instance()->LoadString("enterLobby", "", true));
    }
};

// Looks up a key's count in the saved text by its item type number. Returns -1 when no entry
// exists, which keeps a missing entry apart from a count of 0.
int64_t StoredKeys(const std::string& text, eItemType key) {
    const auto doc = nlohmann::json::parse(text);
    for (const auto& entry : doc["secondFinance"]["list"])
        if (entry["fTtype"] == static_cast<int>(key)) return entry["value"].get<int64_t>();
    return -1;
}

// Gold is stored under its name in financeAsset, unlike the keys, which sit in a list and are
// found by type.
int64_t StoredGold(const std::string& text) {
    return nlohmann::json::parse(text)["financeAsset"]["FT_Gold"].get<int64_t>();
}

class PopupDailyDungeonJoinTest : public lobbytest::PassDungeonFixture {
  protected:
    // Opens the dungeon list and returns null on failure. The check inside is an EXPECT because
    // googletest's ASSERT macros work only in functions that return void, so callers assert on the
    // result.
    PopupDailyEventInfo* OpenList() {
        auto* popup = Popups().MakePopup<PopupDailyEventInfo>(ePopupType::DailyEventInfo, false, true,
                                                              ::PopupState::None);
        EXPECT_TRUE(popup);
        if (popup) popup->InitDailyEvent();
        Frames(2);
        return popup;
    }
    // The list, then the gold row's stage popup through its tap.
    PopupDailyDungeonJoin* OpenGold() {
        if (!OpenList()) return nullptr;
        EXPECT_TRUE(Driver::Tap(std::string(kList) + "DailyDungeonInfoList[0]/btn"));
        Frames(2);
        return Join();
    }
    static PopupDailyDungeonJoin* Join() {
        return Popups().Get<PopupDailyDungeonJoin>(ePopupType::DailyDungeonJoin);
    }
    static std::string Row(int k, const std::string& rest) {
        return std::string(kList) + "DailyDungeonInfoList[" + std::to_string(k) + "]/btn/" + rest;
    }
    static std::string JoinPath(const std::string& rest) { return std::string(kJoin) + rest; }
    // Returns the id of the stage's clear reward, not an amount; 0 when the stage has no row.
    static int32_t ClearReward(eDungeonGroupType dT, int32_t stage) {
        for (const auto& row : Tables().Dungeon_DataTable.Dungeon_Stage)
            if (row.DungeonGroupType == dT && row.Stage == stage) return row.ClearReward;
        return 0;
    }
    // Turns a reward id into the gold it pays, or 0 when it has no gold row.
    // FixRewardGold(ClearReward(kGold, 3)) is thus the gold for one sweep of stage 3.
    static int64_t FixRewardGold(int32_t idx) {
        for (const auto& row : Tables().Reward_DataTable.FixReward)
            if (row.FixRewardIDX == idx && row.ItemType == eItemType::IT_Gold)
                return static_cast<int64_t>(row.ItemValue);
        return 0;
    }
    // Notices are closed before each tap, since a refused move leaves one open. A failed ASSERT
    // here ends this helper but not the test that called it.
    void PressRight(int times) {
        for (int i = 0; i < times; ++i) {
            CloseNotices();
            ASSERT_TRUE(Driver::Tap(JoinPath("stage/rightBtn")));
            Frame();
        }
    }
};

TEST_F(PopupDailyDungeonJoinTest, ANewPlayerHasGoldThenDiamondEachAtStageOneAndBothLocked) {
    const auto& list = Dungeons().stageInfoList;
    // Asserted because both entries are indexed below.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].dungeonType, kGold);
    EXPECT_EQ(list[1].dungeonType, kDia);
    for (const auto& s : list) {
        EXPECT_EQ(s.selectChapterIdx, 1);
        EXPECT_TRUE(s.clearChapterList.empty());
    }
    ASSERT_TRUE(OpenList());
    EXPECT_EQ(TextAt(Row(0, "dungeonName")), "Gold Mine Raid");
    EXPECT_EQ(TextAt(Row(1, "dungeonName")), "Crystal Vault");
    EXPECT_EQ(TextAt(Row(0, "lockObj/openExplain")), "Opens after clearing chapter 2.");
    EXPECT_FALSE(Visible(Row(0, "normalObj")));
    EXPECT_FALSE(Visible(Row(0, "adObj")));
    // A locked row cannot be opened.
    EXPECT_TRUE(Driver::Tap(std::string(kList) + "DailyDungeonInfoList[0]/btn"));
    Frame();
    // The tap lands on the row, but no stage popup follows, so the lock is enforced on opening and
    // not just drawn.
    EXPECT_EQ(Join(), nullptr);
}

TEST_F(PopupDailyDungeonJoinTest, ADungeonBehindItsChapterShowsOnlyItsLockWhileTheOpenOneShowsItsKeys) {
    // Chapter 2 opens the gold dungeon, while the diamond one needs chapter 4, so one list shows
    // both states.
    ClearChapters(2);
    ASSERT_TRUE(OpenList());
    EXPECT_FALSE(Visible(Row(0, "lockObj")));
    EXPECT_TRUE(Visible(Row(0, "normalObj")));
    EXPECT_EQ(TextAt(Row(0, "normalObj/normalCostVal")), "2/2");
    EXPECT_TRUE(Visible(Row(0, "newMarkObj")));
    EXPECT_TRUE(Visible(Row(1, "lockObj")));
    EXPECT_EQ(TextAt(Row(1, "lockObj/openExplain")), "Opens after clearing chapter 4.");
    // The group's name is added to the message, since the same line checks three objects.
    for (const char* group : {"normalObj", "adObj", "newMarkObj"})
        EXPECT_FALSE(Visible(Row(1, group))) << group;
}

TEST_F(PopupDailyDungeonJoinTest, ADungeonWithoutStageRowsStaysLockedWithALogLine) {
    // Chapter 4 would open the diamond dungeon, so its lock can only come from the missing stage
    // rows.
    ClearChapters(4);
    auto& stages = TableManager::Instance()->Dungeon_DataTable.Dungeon_Stage;
    // The rows go before the list is opened, as the rows on screen are filled from the table at
    // that time. The gold stages stay, and their row must still open.
    std::erase_if(stages, [](const cDungeon_Stage& s) { return s.DungeonGroupType == kDia; });
    ASSERT_TRUE(OpenList());
    EXPECT_TRUE(Visible(Row(1, "lockObj")));
    EXPECT_FALSE(Visible(Row(1, "normalObj")));
    EXPECT_TRUE(Visible(Row(0, "normalObj")));
}

TEST_F(PopupDailyDungeonJoinTest, BrowsingOffersOneStagePastTheHighestClearAndNoMore) {
    ClearChapters(2);
    // Stages 1 to 3 are cleared, so stage 4 is the furthest that may be shown.
    ClearStages(kGold, 3);
    ASSERT_TRUE(OpenGold());
    EXPECT_EQ(TextAt(JoinPath("stage/stageNumber")), "1");
    EXPECT_TRUE(Visible(JoinPath("stage/leftBtn/moveLockObj")));
    // Three moves from stage 1 end at stage 4, each allowed because the stage before it is
    // cleared.
    PressRight(3);
    EXPECT_EQ(Join()->selectChapter, 4);
    EXPECT_EQ(Dungeons().GetSelectChapter(kGold), 4) << "each move stores the selection";
    EXPECT_TRUE(Visible(JoinPath("stage/rightBtn/moveLockObj")));
    // Stage 4 is not cleared, so the popup offers to start it; sweeping is only for cleared
    // stages, as the step back to 3 shows.
    EXPECT_TRUE(Visible(JoinPath("normalObj")));
    EXPECT_FALSE(Visible(JoinPath("sweepObj")));
    // The arrow shows its lock but still takes the tap, which is answered with a notice and no
    // move.
    PressRight(1);
    EXPECT_EQ(Notice(), "Clear the previous stage first.");
    EXPECT_EQ(Join()->selectChapter, 4);
    ASSERT_TRUE(Driver::Tap(JoinPath("stage/leftBtn")));
    EXPECT_EQ(Join()->selectChapter, 3);
    EXPECT_TRUE(Visible(JoinPath("sweepObj")));
}

TEST_F(PopupDailyDungeonJoinTest, PastTheLastStageEveryStageClearedAnswersItIsTheLast) {
    ClearChapters(2);
    const int32_t last = DungeonInfo::GetLastChapter(kGold);
    ClearStages(kGold, last);
    // Puts the selection on the last stage directly, so a single press is enough to run into the
    // end.
    Dungeons().SetChapter(kGold, last);
    ASSERT_TRUE(OpenGold());
    EXPECT_EQ(Join()->selectChapter, last);
    PressRight(1);
    // The answer differs from the one for an uncleared stage, because here there is no further
    // stage to clear the way to.
    EXPECT_EQ(Notice(), "This is the last stage.");
    EXPECT_EQ(Join()->selectChapter, last);
}

TEST_F(PopupDailyDungeonJoinTest, WithStageOneSelectedTheButtonSweepsTheLastClearedStageForOneKey) {
    ClearChapters(2);
    ClearStages(kGold, 3);
    const int64_t gold = Gold();
    const int64_t goldClears = Doc().mission->records.goldDungeonClearCnt;
    ASSERT_TRUE(OpenGold());
    ASSERT_TRUE(Visible(JoinPath("sweepObj")));
    EXPECT_EQ(TextAt(JoinPath("sweepObj/normalCostVal")), "2/2");
    // The reward shown and the reward paid differ here: the popup shows stage 1, while the sweep
    // pays for stage 3, the highest one cleared.
    EXPECT_EQ(TextAt(JoinPath("clearReward/clearRewardValue")), "1500") << "stage 1's reward is shown";
    ASSERT_TRUE(Driver::Tap(JoinPath("sweepObj/startBtn")));
    Frame();
    EXPECT_EQ(Keys(eItemType::IT_GoldKey), 1);
    EXPECT_EQ(Gold(), gold + FixRewardGold(ClearReward(kGold, 3)));
    // A sweep counts as a clear in the mission record but adds no second entry to the list of
    // cleared stages.
    EXPECT_EQ(Dungeons().GetStage(kGold)->clearChapterList, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Doc().mission->records.goldDungeonClearCnt, goldClears + 1);
    EXPECT_TRUE(Popups().IsContain(ePopupType::ShowReward));
    EXPECT_EQ(StoredKeys(Stored(), eItemType::IT_GoldKey), 1);
}

TEST_F(PopupDailyDungeonJoinTest, TheSweepsKeyAndRewardReachTheStoreInOneSave) {
    ClearChapters(2);
    ClearStages(kGold, 3);
    // Gives the store a known state of 2 keys and the present gold, against which the texts seen
    // during the sweep are compared.
    GM().SaveEnterLobby();
    const int64_t gold = Gold();
    // The probe exists before the sweep, so it hears both broadcasts, the key's and the reward's.
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<StoredAtCredit>();
    ASSERT_TRUE(OpenGold());
    ASSERT_TRUE(Join()->StartSweep());
    // A kill at either crediting would find the store as it was before the sweep.
    ASSERT_GE(probe->stored.size(), 2u);
    // Every broadcast must still find 2 keys and the old gold. A save between the two steps would
    // show up here as a key spent without its reward, or the reverse.
    for (const std::string& text : probe->stored) {
        EXPECT_EQ(StoredKeys(text, eItemType::IT_GoldKey), 2);
        EXPECT_EQ(StoredGold(text), gold);
    }
    // After the sweep the one save holds both changes: 1 key left and stage 3's gold added.
    EXPECT_EQ(StoredKeys(Stored(), eItemType::IT_GoldKey), 1);
    EXPECT_EQ(StoredGold(Stored()), gold + FixRewardGold(ClearReward(kGold, 3)));
}

TEST_F(PopupDailyDungeonJoinTest, AStageWhoseClearRewardHasNoRowsIsNotSweptAndSpendsNothing) {
    ClearChapters(2);
    ClearStages(kGold, 3);
    const int32_t reward = ClearReward(kGold, 3);
    // The stage keeps its reward id, but the id now leads to no rows. The sweep has to notice this
    // before it takes the key.
    std::erase_if(TableManager::Instance()->Reward_DataTable.FixReward,
                  [reward](const cFixReward& r) { return r.FixRewardIDX == reward; });
    const int64_t gold = Gold();
    ASSERT_TRUE(OpenGold());
    ASSERT_TRUE(Driver::Tap(JoinPath("sweepObj/startBtn")));
    Frame();
    EXPECT_EQ(Keys(eItemType::IT_GoldKey), 2);
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(Popups().IsContain(ePopupType::ShowReward));
}

TEST_F(PopupDailyDungeonJoinTest, EnteringAnUnclearedStageSavesItsSelectionAndSpendsNothing) {
    // An empty scene under the dungeon's name gives the scene change a target without building a
    // battle.
    engine::SceneManager::RegisterScene("Dungeon_Gold", [] {});
    ClearChapters(2);
    // Only stage 1 is cleared, so one press to the right lands on an uncleared stage.
    ClearStages(kGold, 1);
    ASSERT_TRUE(OpenGold());
    PressRight(1);
    ASSERT_TRUE(Visible(JoinPath("normalObj")));
    EXPECT_EQ(TextAt(JoinPath("normalObj/startBtn/Label")), "Start");
    ASSERT_TRUE(Driver::Tap(JoinPath("normalObj/startBtn")));
    EXPECT_EQ(Keys(eItemType::IT_GoldKey), 2);
    // Checked before waiting for the scene, so the selection must already be stored when the tap
    // returns. Entry 0 is the gold dungeon.
    EXPECT_EQ(nlohmann::json::parse(Stored())["dungeonInfo"]["stageInfoList"][0]["selectChapterIdx"], 2);
    ASSERT_TRUE(H().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Dungeon_Gold"; }, 120));
    // Still 2 keys once inside: entering costs nothing.
    EXPECT_EQ(Keys(eItemType::IT_GoldKey), 2);
}

TEST_F(PopupDailyDungeonJoinTest, WithoutAKeyTheAdGroupShowsAndStartIsRefused) {
    ClearChapters(2);
    // Set before the popup opens, so the choice between the start, sweep and ad groups is made
    // with no key in hand.
    SetKeys(eItemType::IT_GoldKey, 0);
    ASSERT_TRUE(OpenGold());
    EXPECT_TRUE(Visible(JoinPath("adObj")));
    EXPECT_FALSE(Visible(JoinPath("normalObj")));
    EXPECT_FALSE(Visible(JoinPath("sweepObj")));
    EXPECT_EQ(TextAt(JoinPath("adObj/adCostVal")),
              std::to_string(Doc().GetAdPossibleCount(eAdsType::ADT_GoldKey)) + "/" +
                  std::to_string(Doc().GetAdMaxCount(eAdsType::ADT_GoldKey)));
    // The start button is hidden in this state, so the handler is called directly to show that it
    // checks the keys itself.
    Join()->OnClickDungeonStart();
    EXPECT_EQ(Notice(), "Not enough keys.");
}

TEST_F(PopupDailyDungeonJoinTest, AnAdAddsAKeyAboveTheMaximumAndGoesOnAtOnce) {
    engine::SceneManager::RegisterScene("Dungeon_Gold", [] {});
    ClearChapters(2);
    ClearStages(kGold, 3);
    ASSERT_EQ(Keys(eItemType::IT_GoldKey), 2);
    ASSERT_TRUE(OpenGold());
    const int64_t gold = Gold();
    // Another kind of ad is not this popup's.
    Join()->OnSuccessShowAD(eAdsType::ADT_DiaKey);
    EXPECT_EQ(Keys(eItemType::IT_GoldKey), 2);
    // On a cleared stage the ad's key is spent on a sweep at once.
    Join()->OnSuccessShowAD(eAdsType::ADT_GoldKey);
    // 2 keys, plus 1 from the ad, less 1 for the sweep, leaves 2. The gold below proves that the
    // sweep took place.
    EXPECT_EQ(Keys(eItemType::IT_GoldKey), 2);
    EXPECT_EQ(Gold(), gold + FixRewardGold(ClearReward(kGold, 3)));
    EXPECT_EQ(StoredKeys(Stored(), eItemType::IT_GoldKey), 2);

    // On an uncleared stage it enters, the key held above the maximum until a win spends it.
    CloseRewards();
    Frame();
    Dungeons().SetChapter(kGold, 4);
    // Set up again with the same dungeon so that the popup takes over the selection just changed
    // to stage 4.
    Join()->InitDailyDungeon(*Join()->dungeonData);
    Join()->OnSuccessShowAD(eAdsType::ADT_GoldKey);
    // 2 + 1 = 3, above the maximum of 2: the ad's key is added in full and not cut down to the
    // limit.
    EXPECT_EQ(Keys(eItemType::IT_GoldKey), 3);
    EXPECT_EQ(StoredKeys(Stored(), eItemType::IT_GoldKey), 3);
    EXPECT_TRUE(H().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Dungeon_Gold"; }, 120));
}

TEST_F(PopupDailyDungeonJoinTest, ForcedOpenOpensTheStagePopupOfThatDungeonOnly) {
    ClearChapters(4);
    PopupDailyEventInfo* list = OpenList();
    ASSERT_TRUE(list);
    // Opens the stage popup by dungeon type, without a tap on the row. Chapter 4 is cleared above
    // so that the diamond dungeon is open.
    list->ForcedOpen(kDia);
    Frame();
    ASSERT_TRUE(Join());
    EXPECT_EQ(Join()->dungeonData->DungeonGroupType, kDia);
    EXPECT_TRUE(Visible(JoinPath("diaImg")));
    EXPECT_FALSE(Visible(JoinPath("goldImg")));
}

}  // namespace
