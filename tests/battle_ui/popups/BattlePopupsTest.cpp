// The battle's result, revival and pause popups on their real templates, through the driver.
#include "battle_ui/popups/BattlePopupTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_ui/pickskill/PausePickSkillSlotList.h"
#include "battle_ui/pickskill/PickSkillLvList.h"
#include "battle_ui/popups/PopupIngamePause.h"
#include "battle_ui/popups/PopupResult.h"
#include "battle_ui/popups/PopupRevival.h"
#include "content/DungeonInfo.h"
#include "data/localization/NuvLocalization.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupCommon.h"
#include "sdk/Ads.h"
#include "services/NuvAdvertisement.h"
#include "testkit/battle/BattleStateFixture.h"
#include "ui/Driver.h"

namespace {

using namespace DLL_Datatables;
using engine::ui::Driver;
using engine::ui::TapStatus;

// Expected texts go through the localization tables by key, so a reworded entry does not break a
// test, while a wrong key or a wrong argument in a popup does.
std::string L(int key) {
    return NuvLocalization::Format("ui_lobby", key);
}
template <typename... A>
std::string L(int key, const A&... args) {
    return NuvLocalization::Format("ui_lobby", key, args...);
}

// The tests below mostly run in one order: InstallTables, Start, the battle values, then one of
// the Open helpers. The helpers fill the popup from the battle as it stands, so kill counts,
// rewards and progress are set first.
class BattlePopupsTest : public BattleStateFixture {
  protected:
    void SetUp() override {
        BattleStateFixture::SetUp();
        RegisterBattlePopupTemplates();
        // The path data is copied, changed and registered again under the same resource path, so
        // popups opened later find the extended list.
        ObjectPathData data = *engine::Resources::LoadShared<ObjectPathData>(ObjectPathData::kResourcePath);
        // The real popups win over the fixture's plain stand-ins; the HUD stays a plain popup.
        const std::vector<cPopupPath> rows = {
            {ePopupType::Result, std::string(PopupResult::kTemplatePath)},
            {ePopupType::Revival, std::string(PopupRevival::kTemplatePath)},
            {ePopupType::IngamePause, std::string(PopupIngamePause::kTemplatePath)},
            {ePopupType::Ingame, "Test/Popup/Plain"},
        };
        // Put in front of the fixture's rows, because a type may be listed twice and the earlier
        // row has to be the one that is found.
        data.UIPathList.insert(data.UIPathList.begin(), rows.begin(), rows.end());
        engine::Resources::Register(ObjectPathData::kResourcePath, data);
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        NuvAdvertisement::Instance()->InitAdvertisement();
        // The start-up scene that a restart reloads, empty here.
        engine::SceneManager::RegisterScene("GameStarter", [] {});
    }
    // Ad answers, reachability and the time scale are global and would carry over into the next
    // test. The revival and pause helpers leave the scale at 0, so it goes back to 1 before the
    // base class cleans up.
    void TearDown() override {
        sdk::Ads::Reset();
        engine::Device::SetInternetReachability(std::nullopt);
        engine::Time::SetTimeScale(1.0f);
        BattleStateFixture::TearDown();
    }

    // A gold and a diamond dungeon row, and gold and diamond items, before the tables are installed.
    void InstallTables() {
        TableManager& t = T().Tables();
        cDungeon_Attribute gold;
        gold.DungeonGroupType = eDungeonGroupType::DGT_Gold;
        gold.NameKey = 3;
        // Copied from the gold row, so the two differ in type and name alone. The name key, 3 for
        // gold and 4 for diamonds, is how a dungeon result is told apart later.
        cDungeon_Attribute dia = gold;
        dia.DungeonGroupType = eDungeonGroupType::DGT_Dia;
        dia.NameKey = 4;
        t.Dungeon_DataTable.Dungeon_Attribute = {gold, dia};
        for (eItemType type : {eItemType::IT_Gold, eItemType::IT_Dia}) {
            cItem_Attribute item;
            item.ItemType = type;
            t.Item_DataTable.Item_Attribute.push_back(item);
        }
        T().Install();
    }

    // A popup that cannot be made fails the test here and comes back as null, so callers that use
    // the pointer assert on it first.
    static PopupResult* OpenResult(const EnemySpawnController::cChapterSpawnInfo& info, bool isWin) {
        auto* popup = PopupManager::Instance()->MakePopup<PopupResult>(ePopupType::Result, true, false,
                                                                       ::PopupState::None);
        EXPECT_NE(popup, nullptr);
        if (popup) popup->InitResult(info, isWin);
        return popup;
    }

    // curWave is the wave the battle stood at when it ended, not the number cleared: a loss with
    // curWave 4 means 3 cleared waves.
    static EnemySpawnController::cChapterSpawnInfo Plan(int32_t chapter, int32_t curWave, int32_t maxWave) {
        EnemySpawnController::cChapterSpawnInfo info;
        info.chapter = chapter;
        info.curWave = curWave;
        info.maxWave = maxWave;
        return info;
    }

    // The game restarted: the start-up scene was loaded again.
    bool Restarted() {
        return H().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "GameStarter"; }, 30);
    }

    static std::string Text(const std::string& path) { return Driver::Text(path).value_or("<none>"); }

    // Opens the revival popup at time scale 0 as the battle does: OK asks for the revival ad, closing
    // gives the battle up.
    PopupRevival* OpenRevival() {
        // Frozen before the popup is made and filled, because a revival opened in running time
        // keeps its opening block.
        engine::Time::SetTimeScale(0.0f);
        auto* popup = PopupManager::Instance()->MakePopup<PopupRevival>(ePopupType::Revival, false, true,
                                                                        ::PopupState::None);
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->Set(
            L(149), L(150),
            [this] {
                // Counts the press whatever the ad then answers, so a test can tell a press that
                // reached the callback from an ad that succeeded.
                ++okPresses;
                NuvAdvertisement::Instance()->Show(eAD_Kind::Reward, eAdsType::ADT_Revival);
            },
            [this] {
                ++giveUps;
                Battle().OnIngameEnd(false);
            });
        return popup;
    }

    static PopupIngamePause* OpenPause() {
        // The pause refuses to close in running time, so the freeze is part of opening it.
        engine::Time::SetTimeScale(0.0f);
        auto* popup = PopupManager::Instance()->MakePopup<PopupIngamePause>(ePopupType::IngamePause, false,
                                                                            true, ::PopupState::None);
        EXPECT_NE(popup, nullptr);
        if (popup) popup->IngamePause();
        return popup;
    }

    int okPresses = 0;
    int giveUps = 0;
};

// ---- Result ------------------------------------------------------------------------------------------

TEST_F(BattlePopupsTest, TheResultCountsTheWavesClearedOnALossAndAllOfThemOnAWin) {
    InstallTables();
    Start();
    Battle().totalMonKillCnt = 41;
    struct Case {
        bool isWin;
        int32_t curWave;
        int32_t shownWave;
        const char* panel;
    };
    // A loss does not count the wave in progress: at wave 1 it shows 0 of 10, at wave 4 it shows 3
    // of 10. A win at wave 10 shows all 10, with none taken off.
    for (const Case& c :
         {Case{false, 1, 0, "LosePanel"}, Case{false, 4, 3, "LosePanel"}, Case{true, 10, 10, "WinPanel"}}) {
        SCOPED_TRACE(c.curWave);
        PopupResult* popup = OpenResult(Plan(2, c.curWave, 10), c.isWin);
        ASSERT_NE(popup, nullptr);
        const std::string board = "PopupResult/Board/";
        EXPECT_EQ(Text(board + "MainChapterBoard/waveExplain"), L(7, c.shownWave, 10));
        EXPECT_EQ(Text(board + "MainChapterBoard/monKillCnt"), L(8, 41));
        EXPECT_TRUE(Driver::IsVisible(board + c.panel));
        EXPECT_FALSE(Driver::IsVisible(board + (c.isWin ? "LosePanel" : "WinPanel")));
        EXPECT_EQ(Text(board + c.panel + "/chapter"), L(16, 2));
        if (!c.isWin) {
            EXPECT_EQ(Text(board + "LosePanel/wave"), L(17, c.shownWave));
        }
        EXPECT_TRUE(Driver::IsVisible(board + (c.isWin ? "WinImg" : "LoseImg")));
        EXPECT_FALSE(Driver::IsVisible(board + "DailyBoard"));
        // The next round looks up the same paths, so the old popup has to be gone before a new one
        // opens.
        engine::Destroy(popup->gameObject());
        Frame();
    }
}

TEST_F(BattlePopupsTest, ALossShowsTheChapterProgressCutToAWholePercentWhileTheHudIsOpen) {
    InstallTables();
    Start();
    Open(ePopupType::Ingame);
    // 0.379 is 37.9 percent and is shown as 37; rounding would give 38. The bar itself keeps the
    // uncut 0.379.
    Battle().monsterNormalize = 0.379f;
    Battle().clearRewards = {{eItemType::IT_Gold, 120.0f, MainStageTakeRewardType::FailPercent}};
    PopupResult* popup = OpenResult(Plan(2, 5, 10), false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text("PopupResult/Board/MainChapterBoard/progressValue"), L(76, 37));
    EXPECT_FLOAT_EQ(popup->progress->value(), 0.379f);
    EXPECT_EQ(Text("PopupResult/Board/MainChapterBoard/rewardTitle"), L(542));
    // The loss look: its thumb on the bar and its fill sprite.
    EXPECT_TRUE(Driver::IsVisible("PopupResult/Board/MainChapterBoard/progress/thumb"));
    // settings[0] holds the loss look and settings[1] the win look. The slider must hold this very
    // thumb, not just have one visible.
    EXPECT_EQ(popup->progress->thumb.Get(), popup->settings[0].tumb->transform());
    EXPECT_EQ(Driver::SpriteName("PopupResult/Board/MainChapterBoard/progress/fill"),
              popup->settings[0].spriteName);
}

TEST_F(BattlePopupsTest, AWinShowsTheFullBarWithoutThumbAndATutorialChapterItsOwnName) {
    InstallTables();
    Start();
    Open(ePopupType::Ingame);
    // A win must ignore this value: the text says 100 and the bar is full although the battle
    // reports 0.4.
    Battle().monsterNormalize = 0.4f;
    PopupResult* popup = OpenResult(Plan(0, 3, 3), true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text("PopupResult/Board/MainChapterBoard/progressValue"), L(76, 100));
    EXPECT_FLOAT_EQ(popup->progress->value(), 1.0f);
    EXPECT_FALSE(popup->progress->thumb);
    EXPECT_FALSE(Driver::IsVisible("PopupResult/Board/MainChapterBoard/progress/thumb"));
    EXPECT_EQ(Driver::SpriteName("PopupResult/Board/MainChapterBoard/progress/fill"),
              popup->settings[1].spriteName);
    // Chapter 0 is the tutorial chapter and has a text of its own, not the numbered text 16 that
    // chapter 2 gets.
    EXPECT_EQ(Text("PopupResult/Board/WinPanel/chapter"), L(232));
    EXPECT_EQ(Text("PopupResult/Board/WinPanel/title"), L(14));
}

TEST_F(BattlePopupsTest, RewardIconsCarryTheirAmountsAndTheFirstClearRibbonOrTheEmptyNoteWhenThereAreNone) {
    InstallTables();
    Start();
    PopupResult* popup = OpenResult(Plan(2, 10, 10), true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Driver::IsVisible("PopupResult/Board/MainChapterBoard/emptyObj"));
    EXPECT_FALSE(Driver::IsVisible("PopupResult/Board/MainChapterBoard/rewardTitle"));
    engine::Destroy(popup->gameObject());
    Frame();

    Battle().clearRewards = {{eItemType::IT_Gold, 300.0f, MainStageTakeRewardType::Clear},
                             {eItemType::IT_Dia, 50.0f, MainStageTakeRewardType::FirstClear}};
    popup = OpenResult(Plan(2, 10, 10), true);
    ASSERT_NE(popup, nullptr);
    // The icons stand in the order of clearRewards, so index 0 is the gold and index 1 the
    // diamonds.
    std::vector<engine::Transform*> icons = popup->grid->GetChildList();
    ASSERT_EQ(icons.size(), 2u);
    Icon_ETC* gold = icons[0]->GetComponent<Icon_ETC>();
    Icon_ETC* dia = icons[1]->GetComponent<Icon_ETC>();
    ASSERT_TRUE(gold && dia);
    EXPECT_EQ(gold->itemAttr->ItemType, eItemType::IT_Gold);
    // An ordinary reward may have no ribbon object at all or an inactive one; both count as no
    // ribbon.
    EXPECT_FALSE(gold->ribbonObj && gold->ribbonObj->activeSelf());
    ASSERT_TRUE(dia->ribbonObj);
    EXPECT_TRUE(dia->ribbonObj->activeSelf());
    EXPECT_EQ(dia->ribbonLb->text(), L(187));
    EXPECT_FALSE(Driver::IsVisible("PopupResult/Board/MainChapterBoard/emptyObj"));
    EXPECT_EQ(Text("PopupResult/Board/MainChapterBoard/rewardTitle"), L(543));
}

// The save's selected stage may have moved on after a first clear, or stayed on the last stage: the
// result names the stage that was played either way.
TEST_F(BattlePopupsTest, ADungeonResultNamesTheStagePlayedWithTwoDigits) {
    InstallTables();
    struct Case {
        eDungeonGroupType mode;
        bool firstClear;
        int32_t savedStage;
        bool isWin;
        const char* failBoard;
    };
    // The plan gives stage 7 in all four rounds, while the save holds 7 or 8. In the round with 8
    // saved, a name taken from the save would read "08" and fail against the expected "07".
    for (const Case& c : {Case{eDungeonGroupType::DGT_Gold, true, 7, true, nullptr},
                          Case{eDungeonGroupType::DGT_Dia, false, 8, true, nullptr},
                          Case{eDungeonGroupType::DGT_Dia, false, 7, false, "DiaFailBoard"},
                          Case{eDungeonGroupType::DGT_Gold, false, 7, false, "GoldFailBoard"}}) {
        SCOPED_TRACE(engine::EnumName(c.mode) + (c.firstClear ? " first clear" : ""));
        // A new dungeon record for each round, so that a stage saved for the other mode does not
        // stay behind.
        Doc().dungeonInfo.emplace();
        Doc().dungeonInfo->SetChapter(c.mode, c.savedStage);
        Start(c.mode);
        // Starts from an empty list, because the grid is expected to hold one icon on a first
        // clear and none otherwise.
        Battle().clearRewards.clear();
        if (c.firstClear)
            Battle().clearRewards.push_back({eItemType::IT_Dia, 30.0f, MainStageTakeRewardType::FirstClear});
        PopupResult* popup = OpenResult(Plan(7, 1, 1), c.isWin);
        ASSERT_NE(popup, nullptr);
        const std::string name =
            NuvLocalization::Format("ui_name", c.mode == eDungeonGroupType::DGT_Gold ? 3 : 4);
        const std::string panel = c.isWin ? "WinPanel" : "LosePanel";
        EXPECT_EQ(Text("PopupResult/Board/" + panel + "/chapter"), L(317, name, std::string("07")));
        EXPECT_EQ(Text("PopupResult/Board/" + panel + "/title"), L(315));
        EXPECT_TRUE(Driver::IsVisible("PopupResult/Board/DailyBoard"));
        EXPECT_FALSE(Driver::IsVisible("PopupResult/Board/MainChapterBoard"));
        // failBoard is null on a win, and a std::string must not be built from null, so the
        // pointer is tested first. On a win both fail boards are therefore expected to be hidden.
        EXPECT_EQ(Driver::IsVisible("PopupResult/Board/DailyBoard/GoldFailBoard"),
                  c.failBoard && std::string(c.failBoard) == "GoldFailBoard");
        EXPECT_EQ(Driver::IsVisible("PopupResult/Board/DailyBoard/DiaFailBoard"),
                  c.failBoard && std::string(c.failBoard) == "DiaFailBoard");
        EXPECT_EQ(popup->dailyGrid->GetChildList().size(), c.firstClear ? 1u : 0u);
        engine::Destroy(popup->gameObject());
        Frame();
    }
}

TEST_F(BattlePopupsTest, ClosingTheResultRestartsIntoTheLobby) {
    InstallTables();
    Start();
    OpenResult(Plan(2, 3, 10), false);
    EXPECT_TRUE(Driver::Tap("PopupResult/Board/CloseBtn").ok());
    EXPECT_FALSE(PopupManager::Instance()->IsContain(ePopupType::Result));
    EXPECT_TRUE(Restarted());
}

// ---- Revival -----------------------------------------------------------------------------------------

TEST_F(BattlePopupsTest, RevivalOkAsksForTheAdEachPressAndStaysOpenUntilTheAdSucceeds) {
    InstallTables();
    Start();
    // A skipped ad ends without success. The popup has to survive it, so that the player can press
    // OK again.
    sdk::Ads::SetAnswer(sdk::AdAnswer::Skip);
    PopupRevival* popup = OpenRevival();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text("PopupRevival/Board/TitleText"), L(149));
    EXPECT_EQ(Text("PopupRevival/Board/MainText"), L(150));
    EXPECT_TRUE(Driver::Tap("PopupRevival/Board/OKBtn").ok());
    // Runs past the answer, so that the popup staying open is not merely the answer still being on
    // its way.
    Frames(sdk::Ads::kAnswerFrames + 2);
    EXPECT_TRUE(PopupManager::Instance()->IsContain(ePopupType::Revival));

    sdk::Ads::SetAnswer(sdk::AdAnswer::Complete);
    EXPECT_TRUE(Driver::Tap("PopupRevival/Board/OKBtn").ok());
    EXPECT_EQ(okPresses, 2);
    Frames(sdk::Ads::kAnswerFrames + 2);
    EXPECT_FALSE(PopupManager::Instance()->IsContain(ePopupType::Revival));
    // The close that the ad's success made is not a give-up; nor is a back key afterwards.
    PressBack();
    EXPECT_EQ(giveUps, 0);
    EXPECT_TRUE(Battle().endCalls.ingameEnd.empty());
    EXPECT_NE(Battle().ingameState, InGameState::End);
}

TEST_F(BattlePopupsTest, ClosingTheRevivalGivesTheBattleUp) {
    InstallTables();
    Start();
    OpenRevival();
    EXPECT_TRUE(Driver::Tap("PopupRevival/Board/CloseBtn").ok());
    EXPECT_EQ(giveUps, 1);
    EXPECT_FALSE(PopupManager::Instance()->IsContain(ePopupType::Revival));
    // Compares the whole list, so a second end call, or one that reports a win, would fail too.
    EXPECT_EQ(Battle().endCalls.ingameEnd, std::vector<bool>{false});
}

TEST_F(BattlePopupsTest, OtherAdsLeaveTheRevivalOpen) {
    InstallTables();
    Start();
    OpenRevival();
    // The success notice carries the ad type, and the popup has to compare it: closing on the slot
    // ad would take away the revival that the player has not yet decided on.
    GameManager::Instance()->Notify_OnSuccessShowAD(eAdsType::ADT_SkillSlotOpen);
    EXPECT_TRUE(PopupManager::Instance()->IsContain(ePopupType::Revival));
}

TEST_F(BattlePopupsTest, TheRevivalsOpeningBlockIsLiftedAtOnceOnlyWhileTimeIsFrozen) {
    InstallTables();
    Start();
    // No frame is stepped between opening and this check. While time stands still, a block timed
    // in scaled seconds would never end, so it has to be lifted during opening.
    EXPECT_FALSE(OpenRevival()->IsPopupBlock());
    PopupManager::Instance()->RemovePopup(ePopupType::Revival);
    Frame();

    engine::Time::SetTimeScale(1.0f);
    auto* running = PopupManager::Instance()->MakePopup<PopupRevival>(ePopupType::Revival, false, true,
                                                                      ::PopupState::None);
    ASSERT_NE(running, nullptr);
    // An empty title falls back to text 26, and null callbacks are accepted. No frame passes
    // before the check here either, so the block is seen as opening left it.
    running->Set("", L(150), nullptr, nullptr);
    EXPECT_TRUE(running->IsPopupBlock());
    EXPECT_EQ(Text("PopupRevival/Board/TitleText"), L(26));
}

// Every battle popup's dim takes the taps that miss its board.
TEST_F(BattlePopupsTest, ATapOnTheHudUnderABattlePopupIsBlocked) {
    InstallTables();
    Start();
    Open(ePopupType::Ingame);
    // Proves that the button exists, so the Blocked below comes from the popup above it and not
    // from a wrong path.
    ASSERT_TRUE(Driver::Find("Ingame/Board/CloseBtn"));
    OpenRevival();
    engine::ui::TapResult tap = Driver::Tap("Ingame/Board/CloseBtn");
    EXPECT_EQ(tap.status, TapStatus::Blocked) << tap.message;
    // rfind with position 0 tests for a prefix: the node that was hit may be anywhere inside the
    // revival popup.
    EXPECT_EQ(tap.hitPath.rfind("PopupRevival/", 0), 0u) << tap.hitPath;
    EXPECT_TRUE(PopupManager::Instance()->IsContain(ePopupType::Ingame));
    PopupManager::Instance()->RemovePopup(ePopupType::Revival);
    Frame();

    for (ePopupType type : {ePopupType::IngamePause, ePopupType::Result}) {
        if (type == ePopupType::IngamePause)
            OpenPause();
        else
            OpenResult(Plan(2, 3, 10), false);
        tap = Driver::Tap("Ingame/Board/CloseBtn");
        EXPECT_EQ(tap.status, TapStatus::Blocked) << engine::EnumName(type) << ": " << tap.message;
    }
}

// ---- Pause -------------------------------------------------------------------------------------------

TEST_F(BattlePopupsTest, ThePauseShowsTheOwnedSkillsInAMainChapterAndNoSlotsInADungeon) {
    // Both ids have to be in the tables before they are installed, so that the picks of 10 and
    // 2010 below have rows to refer to.
    T().Weapon(10, eCharacterAttackType::CAT_Gatling).Parts(2010);
    InstallTables();
    Start();
    // Weapons go to the w slots and parts to the p slots, both filled from index 0. One weapon
    // therefore leaves w slot 1 empty.
    Battle().OnUpdatePickSkill(10);
    Battle().OnUpdatePickSkill(2010);
    PopupIngamePause* popup = OpenPause();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Driver::IsVisible("PopupIngamePause/Board/MainBoard/wGrid/Slot[0]"));
    EXPECT_FALSE(Driver::IsVisible("PopupIngamePause/Board/DungeonBoard"));
    EXPECT_TRUE(popup->wSlotList[0]->IsSameSkill(10));
    EXPECT_TRUE(popup->wSlotList[1]->IsEmpty());
    EXPECT_TRUE(popup->pSlotList[0]->IsSameSkill(2010));
    PopupManager::Instance()->RemovePopup(ePopupType::IngamePause);
    Frame();

    Start(eDungeonGroupType::DGT_Gold);
    Battle().OnUpdatePickSkill(10);
    popup = OpenPause();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Driver::IsVisible("PopupIngamePause/Board/DungeonBoard"));
    EXPECT_FALSE(Driver::IsVisible("PopupIngamePause/Board/MainBoard"));
    // Not found at all, which is more than hidden: in a dungeon no slots are made for the main
    // board.
    EXPECT_FALSE(Driver::Find("PopupIngamePause/Board/MainBoard/wGrid/Slot"));
}

// The pause's slots are the offer's: each owned skill shows its level in stars out of its last level
// (two for the range part); an empty slot shows none.
TEST_F(BattlePopupsTest, ThePauseSlotsShowEachOwnedSkillsLevelInStars) {
    // The second argument of Parts is the last level. 2030 ends at 2, while 2010 keeps the
    // default, which shows as 5 backgrounds below.
    T().Weapon(10, eCharacterAttackType::CAT_Gatling).Parts(2010).Parts(2030, 2);
    InstallTables();
    Start();
    Battle().OnUpdatePickSkill(10);
    Battle().OnUpdatePickSkill(10);
    Battle().OnUpdatePickSkill(2010);
    Battle().OnUpdatePickSkill(2030);
    PopupIngamePause* popup = OpenPause();
    ASSERT_NE(popup, nullptr);
    struct Case {
        PausePickSkillSlotList* slot;
        const char* path;
        int stars;
        int backgrounds;
    };
    // Stars stand for the level and backgrounds for the last level. Skill 10 was picked twice and
    // shows 2 on 5, 2010 once for 1 on 5, and 2030 once for 1 on 2.
    const Case cases[] = {
        {popup->wSlotList[0].Get(), "PopupIngamePause/Board/MainBoard/wGrid/Slot[0]/lvList", 2, 5},
        {popup->pSlotList[0].Get(), "PopupIngamePause/Board/MainBoard/pGrid/Slot[0]/lvList", 1, 5},
        {popup->pSlotList[1].Get(), "PopupIngamePause/Board/MainBoard/pGrid/Slot[1]/lvList", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_NE(c.slot, nullptr);
        ASSERT_TRUE(c.slot->lvList);
        EXPECT_TRUE(Driver::IsVisible(c.path));
        EXPECT_EQ(c.slot->lvList->ShownStars(), c.stars);
        EXPECT_EQ(c.slot->lvList->ShownBackgrounds(), c.backgrounds);
    }
    ASSERT_TRUE(popup->wSlotList[1]->lvList);
    EXPECT_FALSE(Driver::IsVisible("PopupIngamePause/Board/MainBoard/wGrid/Slot[1]/lvList"));
}

TEST_F(BattlePopupsTest, ThePauseClosesOnlyWhileTimeIsFrozenAndThenRestoresTheBattleSpeed) {
    InstallTables();
    Start();
    Battle().ingameSpeed = IngameSpeed::XTwo;
    OpenPause();
    // Time runs again while the popup is open. The tap still lands on the button, so ok() holds,
    // but the popup ignores it and leaves the scale at 1.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(Driver::Tap("PopupIngamePause/Board/CloseBtn").ok());
    EXPECT_TRUE(PopupManager::Instance()->IsContain(ePopupType::IngamePause));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    engine::Time::SetTimeScale(0.0f);
    EXPECT_TRUE(Driver::Tap("PopupIngamePause/Board/CloseBtn").ok());
    EXPECT_FALSE(PopupManager::Instance()->IsContain(ePopupType::IngamePause));
    // The scale is taken from ingameSpeed, where XTwo means 1.5, and not from the 1.0 that was set
    // in between.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
}

TEST_F(BattlePopupsTest, HomeAsksByModeAndItsOkSavesTheExitAndRestarts) {
    InstallTables();
    // Both rounds turn the question down: closing the box without its OK must save nothing and
    // leave the pause open.
    for (eDungeonGroupType mode : {eDungeonGroupType::DGT_MainStage, eDungeonGroupType::DGT_Dia}) {
        SCOPED_TRACE(engine::EnumName(mode));
        Start(mode);
        OpenPause();
        EXPECT_TRUE(Driver::Tap("PopupIngamePause/Board/homeBtn").ok());
        auto* box = PopupManager::Instance()->Get<PopupCommon>(ePopupType::Common);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->MainText->text(), L(mode == eDungeonGroupType::DGT_Dia ? 324 : 30));
        box->ClosePopup();
        Frame();
        EXPECT_EQ(Battle().endCalls.saveExitIngame, 0);
        EXPECT_TRUE(PopupManager::Instance()->IsContain(ePopupType::IngamePause));
        PopupManager::Instance()->RemovePopup(ePopupType::IngamePause);
        Frame();
    }
    // The battle is still the dungeon one from the last round. This time the box's OK callback is
    // run, which must save the exit exactly once and lead to the restart.
    OpenPause();
    Driver::Tap("PopupIngamePause/Board/homeBtn");
    auto* box = PopupManager::Instance()->Get<PopupCommon>(ePopupType::Common);
    ASSERT_NE(box, nullptr);
    box->CallBackButton();
    EXPECT_EQ(Battle().endCalls.saveExitIngame, 1);
    EXPECT_TRUE(Restarted());
}

}  // namespace
