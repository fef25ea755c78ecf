// The lobby popup in the booted lobby: the top bar, the navigation buttons and the automatic popups in
// their fixed order.
#include "lobby/PopupLobby.h"

#include "data/constants/GameConst.h"
#include "engine/core/Scene.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/UpdateRewardData.h"
#include "framework/popups/PopupCommon.h"
#include "lobby/ShopInfo.h"
#include "testkit/lobby/LobbyBootFixture.h"

namespace {

using namespace DLL_Datatables;
using Driver = engine::ui::Driver;

// The tests arrange saved state through Doc() and GM(), then run CheckLobbyState. TopType() and
// StoryBoard::tutoType tell which item the pass chose, and lastPlayDungeon tells whether the
// dungeon list is still waiting.
class PopupLobbyTest : public lobbytest::LobbyBootFixture {
  protected:
    void SetUp() override {
        LobbyBootFixture::SetUp();
        BootToLobby();
    }

    // Tutorials play again for the rest of the run; only the listed ones are pending.
    static void PendingTutorials(const std::vector<eTutorialType>& pending) {
        GameStarter::IsTutorialSkip = false;
        // Entries already in the save are ended unless listed. The second loop adds listed types
        // the save does not have yet, so a pending tutorial is found either way.
        for (TutorialDesc& desc : Doc().tutorials)
            desc.isEnd = std::find(pending.begin(), pending.end(), desc.tutoType) == pending.end();
        for (eTutorialType type : pending) {
            const bool listed = std::any_of(Doc().tutorials.begin(), Doc().tutorials.end(),
                                            [type](const TutorialDesc& d) { return d.tutoType == type; });
            if (listed) continue;
            TutorialDesc desc;
            desc.tutoType = type;
            Doc().tutorials.push_back(desc);
        }
    }

    // Builds a path into the top bar. Inside this class the name hides the fixture's Top() without
    // arguments, so the tests here ask TopType() about the front popup.
    static std::string Top(const std::string& tail) { return std::string(kLobby) + "/Top/" + tail; }
    // Fakes the cache of a main chapter left midway. Wave 1 is what a fresh or cleared run holds,
    // so it takes wave 2 or later to count as interrupted.
    static void Interrupted(int32_t chapter, int32_t wave) {
        Doc().ingameCacheData->mainSatageInfo->chapterIdx = chapter;
        Doc().ingameCacheData->mainSatageInfo->curWave = wave;
    }
    static int32_t CachedWave() { return Doc().ingameCacheData->mainSatageInfo->curWave; }
};

TEST_F(PopupLobbyTest, TheTopBarShowsTheCurrenciesStaminaAndItsCountdownByPage) {
    EXPECT_EQ(Text(Top("group_1/stamina/Lb")), "30/30");
    // At full stamina there is nothing to wait for, so the countdown is hidden.
    EXPECT_FALSE(Driver::IsVisible(Top("group_1/chargeObj")));
    EXPECT_EQ(Text(Top("group_2/gold/Lb")), std::to_string(GM().GetHaveCount(eItemType::IT_Gold)));
    EXPECT_TRUE(Driver::IsVisible(Top("group_2")));
    EXPECT_TRUE(Driver::IsVisible(Top("group_3")));
    EXPECT_FALSE(Driver::IsVisible(Top("group_0")));

    Doc().staminaInfo->value = 25;
    // Puts the last recharge 100 seconds back. A point takes 1200 seconds, so the countdown should
    // show 1200 - 100 = 1100.
    Doc().staminaInfo->saveDateTime = engine::DeviceClock::Now().AddSeconds(-100.0);
    // Both currencies get the same amount to show the two formats: gold is written out as 12345,
    // dollars are shortened to 12.34k.
    Doc().financeAsset[eFinanceType::FT_Dollar] = 12345;
    Doc().financeAsset[eFinanceType::FT_Gold] = 12345;
    // Writing the data does not redraw the bar. The labels follow the update call, and stamina and
    // currencies are announced as separate kinds.
    for (eItemUseType use : {eItemUseType::IUT_Stamina, eItemUseType::IUT_Finance}) {
        UpdateRewardData data;
        data.iUT = use;
        Lobby()->OnUpdateReward(data);
    }
    EXPECT_EQ(Text(Top("group_1/stamina/Lb")), "25/30");
    ASSERT_TRUE(Driver::IsVisible(Top("group_1/chargeObj")));
    EXPECT_EQ(Text(Top("group_1/chargeObj/timeLabel")), GM().TimeToString_OnlyNumber(1100.0));
    EXPECT_EQ(Text(Top("group_2/gold/Lb")), "12345");
    EXPECT_EQ(Text(Top("group_0/dollar/Lb")), "12.34k");

    // The contents page swaps stamina for dollars, while gold stays on both pages.
    ASSERT_TRUE(Tapped(std::string(kLobby) + "/Tab_Contents"));
    EXPECT_TRUE(Driver::IsVisible(Top("group_0")));
    EXPECT_FALSE(Driver::IsVisible(Top("group_1")));
    EXPECT_TRUE(Driver::IsVisible(Top("group_2")));
}

TEST_F(PopupLobbyTest, TheDiamondButtonMovesToTheShopsDiamondSection) {
    ASSERT_TRUE(Tapped(Top("group_3/diaShopBtn")));
    Seconds(1.0);
    EXPECT_EQ(LobbyScrollObject::CurUIState, LobbyUIState::Shop);
    // The diamond section sits on the page's second tab.
    EXPECT_EQ(Pager()->GetUIObject<ShopInfo>(LobbyUIState::Shop)->curTab, 1);
    // The recorded tab value is 3 although the page's own tab index is 1. The two numberings
    // differ and must not be mixed.
    EXPECT_EQ(recorder->calls.back().tab, 3);
}

TEST_F(PopupLobbyTest, AnInterruptedChapterPastWaveOneIsOfferedAloneFirst) {
    // Tutorial, dungeon list and resume offer all compete here, so the test shows their order: the
    // resume first, then the tutorial.
    PendingTutorials({eTutorialType::TT_LobbyBasic});
    GM().lastPlayDungeon = eDungeonGroupType::DGT_Gold;
    // Wave 1 is not worth resuming, so no box appears and the tutorial gets its turn.
    Interrupted(1, 1);
    Lobby()->CheckLobbyState();
    EXPECT_NE(TopType(), ePopupType::Common);
    EXPECT_EQ(StoryBoard::tutoType, eTutorialType::TT_LobbyBasic);
    // A tutorial still running would hold back the next pass. The last dungeon is set again as
    // well, so the second part starts with the same candidates.
    StoryBoard::CancelRunning();
    GM().lastPlayDungeon = eDungeonGroupType::DGT_Gold;

    Interrupted(1, 2);
    Lobby()->CheckLobbyState();
    ASSERT_EQ(TopType(), ePopupType::Common);
    EXPECT_EQ(Text("PopupCommon/Board/MainText"),
              "Your last chapter was interrupted. Continue where you left off?");
    // The resume box ends the pass: the tutorial does not start, and the dungeon list keeps its
    // marker for a later one.
    EXPECT_EQ(StoryBoard::tutoType, eTutorialType::TT_None);
    EXPECT_EQ(GM().lastPlayDungeon, eDungeonGroupType::DGT_Gold);

    Seconds(1.0);
    ASSERT_TRUE(Tapped("PopupCommon/Board/TwoButton/OkBtn"));
    EXPECT_TRUE(H().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Stage01"; }, 600));
}

TEST_F(PopupLobbyTest, DecliningTheResumeSavesTheClearedCacheAndShowsTheNextItemAtOnce) {
    GM().lastPlayDungeon = eDungeonGroupType::DGT_Dia;
    Interrupted(2, 4);
    Lobby()->CheckLobbyState();
    ASSERT_EQ(TopType(), ePopupType::Common);
    Seconds(1.0);
    ASSERT_TRUE(Tapped("PopupCommon/Board/TwoButton/CancelBtn"));
    // Declining resets the wave to 1 but keeps the chapter. The reset is also written to the save,
    // or the offer would return after a restart.
    EXPECT_EQ(CachedWave(), 1);
    EXPECT_EQ(Doc().ingameCacheData->mainSatageInfo->chapterIdx, 2);
    EXPECT_NE(GM().LoadString("enterLobby", "", true).find("\"curWave\":1"), std::string::npos);
    // Nothing calls CheckLobbyState again here; declining carries on with the next item by itself.
    EXPECT_EQ(TopType(), ePopupType::DailyEventInfo);
    EXPECT_EQ(GM().lastPlayDungeon, eDungeonGroupType::DGT_None);
}

TEST_F(PopupLobbyTest, AResumeOfAChapterWithoutARowClearsTheCacheInsteadOfAskingAgain) {
    // Wave 3 earns the offer although chapter 99 has no row, so the problem surfaces when OK is
    // tapped.
    Interrupted(99, 3);
    Lobby()->CheckLobbyState();
    ASSERT_EQ(TopType(), ePopupType::Common);
    Seconds(1.0);
    ASSERT_TRUE(Tapped("PopupCommon/Board/TwoButton/OkBtn"));
    Frames(2);
    // The chapter cannot be started, so the cache goes back to wave 1. The second pass below then
    // finds nothing to offer; otherwise the box would come back on each check.
    EXPECT_EQ(CachedWave(), 1);
    EXPECT_EQ(TopType(), ePopupType::Lobby);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Lobby");
    Lobby()->CheckLobbyState();
    EXPECT_EQ(TopType(), ePopupType::Lobby);
}

TEST_F(PopupLobbyTest, TheDungeonListOpensOnceAfterADungeonBattleAndNeverWhileATutorialRuns) {
    GM().lastPlayDungeon = eDungeonGroupType::DGT_Gold;
    // Marks a tutorial as running. The pass opens nothing, and the dungeon marker survives so that
    // the list can still open afterwards.
    StoryBoard::tutoType = eTutorialType::TT_LobbyBasic;
    Lobby()->CheckLobbyState();
    EXPECT_EQ(TopType(), ePopupType::Lobby);
    EXPECT_EQ(GM().lastPlayDungeon, eDungeonGroupType::DGT_Gold);

    StoryBoard::tutoType = eTutorialType::TT_None;
    // The hook a closing popup raises runs the same pass.
    GM().Notify_OnUpdateAutoLobbyPopupCheck();
    ASSERT_EQ(TopType(), ePopupType::DailyEventInfo);
    // Opening the list uses up the marker, which is why the pass after closing it stays quiet.
    EXPECT_EQ(GM().lastPlayDungeon, eDungeonGroupType::DGT_None);
    ASSERT_TRUE(Tapped("StandIn/Board/CloseBtn"));
    Lobby()->CheckLobbyState();
    EXPECT_EQ(TopType(), ePopupType::Lobby);
}

TEST_F(PopupLobbyTest, TheFirstDueTutorialStartsByItsRow) {
    struct Case {
        const char* name;
        std::vector<eTutorialType> pending;
        int32_t cleared;
        // Sets the two conditions for the defeat tutorial together: the last battle was a main
        // chapter, and it was lost.
        bool lostMainChapter;
        eTutorialType started;
    };
    // Where two tutorials are pending, the row shows which goes first. After a defeat the losing
    // tutorial comes before the basic one, and the gold dungeon comes before the diamond one with
    // 4 chapters cleared. Equipment drawing with nothing cleared starts nothing, because its
    // chapter has not been reached.
    const Case cases[] = {
        {"basic",
         {eTutorialType::TT_LobbyBasic, eTutorialType::TT_DrawEquipment},
         1,
         false,
         eTutorialType::TT_LobbyBasic},
        {"lost",
         {eTutorialType::TT_IngameLose, eTutorialType::TT_LobbyBasic},
         0,
         true,
         eTutorialType::TT_IngameLose},
        {"draw before its chapter", {eTutorialType::TT_DrawEquipment}, 0, false, eTutorialType::TT_None},
        {"equipment",
         {eTutorialType::TT_Equipment, eTutorialType::TT_OpenMissionCenter},
         6,
         false,
         eTutorialType::TT_Equipment},
        {"mission center",
         {eTutorialType::TT_OpenMissionCenter},
         6,
         false,
         eTutorialType::TT_OpenMissionCenter},
        {"gold dungeon",
         {eTutorialType::TT_Dungeon_Gold, eTutorialType::TT_Dungeon_Dia},
         4,
         false,
         eTutorialType::TT_Dungeon_Gold},
        {"research", {eTutorialType::TT_OpenSkillResearch}, 20, false, eTutorialType::TT_OpenSkillResearch},
    };
    for (const Case& c : cases) {
        // The tutorial of the previous case would otherwise count as running and block this one.
        StoryBoard::tutoType = eTutorialType::TT_None;
        PendingTutorials(c.pending);
        ClearChapters(c.cleared);
        // Without a lost chapter the marker is cleared, so the dungeon list cannot open in place
        // of a tutorial.
        GM().lastPlayDungeon =
            c.lostMainChapter ? eDungeonGroupType::DGT_MainStage : eDungeonGroupType::DGT_None;
        Doc().ingameCacheData->curSatageLose = c.lostMainChapter;
        Lobby()->CheckLobbyState();
        EXPECT_EQ(StoryBoard::tutoType, c.started) << c.name;
        Seconds(1.0);
    }
    EXPECT_EQ(LobbyScrollObject::CurUIState, LobbyUIState::Main);
}

TEST_F(PopupLobbyTest, WithEveryWeaponEquippedTheLaterTutorialsWaitButTheOtherStepsRun) {
    PendingTutorials({eTutorialType::TT_Equipment, eTutorialType::TT_OpenMissionCenter});
    ClearChapters(8);
    EquipItemInfo& items = *Doc().equipItems;
    // Equips by copying the item type of an owned weapon into the weapon slots. If several types
    // are owned, the last one stays.
    for (const EquipItemData& item : items.haveItems) {
        if (item.slotType != eEquipmentGroupType::EGT_Weapon) continue;
        for (EquipItemData& slot : items.equipItemSlots)
            if (slot.slotType == eEquipmentGroupType::EGT_Weapon) slot.itemType = item.itemType;
    }
    GM().lastPlayDungeon = eDungeonGroupType::DGT_Gold;
    Lobby()->CheckLobbyState();
    // With 8 chapters cleared the mission center tutorial would be due, but it waits behind the
    // equipment one, which has no weapon left to equip. The block covers tutorials alone: the same
    // pass goes on and opens the dungeon list.
    EXPECT_EQ(StoryBoard::tutoType, eTutorialType::TT_None);
    EXPECT_EQ(TopType(), ePopupType::DailyEventInfo);
}

TEST_F(PopupLobbyTest, TheIdleRewardTutorialCountsAsDoneAtItsStart) {
    PendingTutorials({eTutorialType::TT_ChargeReward});
    ClearChapters(4);
    Lobby()->CheckLobbyState();
    EXPECT_EQ(StoryBoard::tutoType, eTutorialType::TT_ChargeReward);
    // Stays false if the tutorial is not in the list, so a missing entry fails the check too.
    bool ended = false;
    for (const TutorialDesc& desc : Doc().tutorials)
        if (desc.tutoType == eTutorialType::TT_ChargeReward) ended = desc.isEnd;
    EXPECT_TRUE(ended);
    // The flag must be in the save as well as in memory, or a restart in the middle would play the
    // tutorial again. The search expects isEnd to be written directly after tutoType.
    EXPECT_NE(GM().LoadString("enterLobby", "", true)
                  .find("\"tutoType\":" + std::to_string(engine::EnumValue(eTutorialType::TT_ChargeReward)) +
                        ",\"isEnd\":true"),
              std::string::npos);
}

}  // namespace
