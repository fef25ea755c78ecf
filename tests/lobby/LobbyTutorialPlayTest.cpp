// The shipped lobby and base tutorials played through the driver as a player would, from a booted lobby.
#include "battle_ui/StoryBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "content/TimeBoxInfo.h"
#include "framework/gamemanager/RewardTakePlace.h"
#include "lobby/ability/AbilityInfo.h"
#include "lobby/contents/ContentsInfo.h"
#include "lobby/dungeon/PopupDailyDungeonJoin.h"
#include "mining/BuildController.h"
#include "mining/board/BuildingInfoBoard.h"
#include "mining/building/PopupBuildingOpen.h"
#include "testkit/lobby/LobbyTutorialFixture.h"

namespace lobbytest {
namespace {

using namespace DLL_Datatables;
using engine::ui::Driver;

class LobbyTutorialPlayTest : public LobbyTutorialFixture {
  protected:
    static int64_t Dia() { return GM().GetHaveCount(eItemType::IT_Dia); }
    // Every held equipment piece, counting copies.
    static int32_t HeldCount() {
        int32_t n = 0;
        for (const EquipItemData& item : Doc().equipItems->haveItems) n += item.cnt;
        return n;
    }
};

// A fresh lobby starts the lobby tutorial, which takes the player to the abilities by their tab and ends
// there: recorded, one end event, the pointer left on the attack row.
TEST_F(LobbyTutorialPlayTest, TheLobbyTutorialPlaysFromAFreshLobbyToItsEndOnTheAbilities) {
    BootRealLobby();
    OnlyDue({eTutorialType::TT_LobbyBasic, eTutorialType::TT_DrawEquipment, eTutorialType::TT_Equipment});
    Lobby()->CheckLobbyState();
    ASSERT_EQ(StoryBoard::tutoType, eTutorialType::TT_LobbyBasic);

    const auto steps = Play(eTutorialType::TT_LobbyBasic);
    EXPECT_EQ(steps, Upto(6));
    Frames(2);
    EXPECT_EQ(StoryBoard::CurBoardType, StoryBoard::eStoryBoardType::None);
    EXPECT_TRUE(Recorded(eTutorialType::TT_LobbyBasic));
    EXPECT_FALSE(Recorded(eTutorialType::TT_DrawEquipment)) << "the later tutorials wait for their chapter";
    EXPECT_EQ(EndEvents(eTutorialType::TT_LobbyBasic), 1);
    EXPECT_EQ(LobbyScrollObject::CurUIState, LobbyUIState::Ability);
    AbilityInfo* abilities = Pager()->GetUIObject<AbilityInfo>(LobbyUIState::Ability);
    ASSERT_NE(abilities, nullptr);
    EXPECT_NE(abilities->touchEffect.Get(), nullptr);
    EXPECT_EQ(Driver::Find("StoryBoard", true), nullptr);
}

// The draw tutorial credits the first draw's price once, so a player without diamonds draws; the draw
// result is closed from the tutorial.
TEST_F(LobbyTutorialPlayTest, TheDrawTutorialCreditsTheFirstDrawOnceAndThePlayerDraws) {
    BootRealLobby();
    ClearChapters(1);
    OnlyDue({eTutorialType::TT_DrawEquipment});
    Doc().financeAsset[eFinanceType::FT_Dia] = 0;
    const size_t kindsBefore = Doc().equipItems->haveItems.size();
    const int32_t countBefore = HeldCount();
    Lobby()->CheckLobbyState();
    ASSERT_EQ(StoryBoard::tutoType, eTutorialType::TT_DrawEquipment);

    int64_t diaAtCredit = -1;
    bool recordedBeforeEnd = false;
    const auto steps = Play(eTutorialType::TT_DrawEquipment, [&](int32_t step) {
        if (step == 4) {
            diaAtCredit = Dia();
            recordedBeforeEnd = Recorded(eTutorialType::TT_DrawEquipment);
        }
    });
    EXPECT_EQ(steps, Upto(7));
    Frames(2);
    EXPECT_EQ(diaAtCredit, 50);
    EXPECT_TRUE(recordedBeforeEnd) << "the credit and the record come together";
    EXPECT_EQ(Dia(), 0) << "credited once and spent on the draw";
    EXPECT_TRUE(Doc().equipItems->haveItems.size() > kindsBefore || HeldCount() > countBefore)
        << "one item drawn";
    EXPECT_FALSE(Popups().IsContain(ePopupType::DrawReward)) << "closed from the tutorial";
    EXPECT_EQ(StoryBoard::CurBoardType, StoryBoard::eStoryBoardType::None);
    EXPECT_EQ(EndEvents(eTutorialType::TT_DrawEquipment), 1);
}

// The base tutorial moves to the base screen, opens the command center's board, switches to the robot tab
// by the tutorial's step and ends recorded.
TEST_F(LobbyTutorialPlayTest, TheBaseTutorialOpensTheBoardAndEndsOnTheRobotTab) {
    BootRealLobby();
    ClearChapters(12);
    OnlyDue({eTutorialType::TT_OpenSpaceMining});
    Lobby()->CheckLobbyState();
    ASSERT_EQ(StoryBoard::tutoType, eTutorialType::TT_OpenSpaceMining);
    ContentsInfo* contents = Pager()->GetUIObject<ContentsInfo>(LobbyUIState::Contents);
    ASSERT_NE(contents, nullptr);
    BuildController* base = contents->controller.Get();
    ASSERT_NE(base, nullptr);

    bool boardShownAtItsStep = false, robotTabOnAtTheDraw = false;
    const auto steps = Play(eTutorialType::TT_OpenSpaceMining, [&](int32_t step) {
        BuildingInfoBoard* board = base->buildingInfo.Get();
        if (step == 6) boardShownAtItsStep = board && board->gameObject()->ActiveInHierarchy();
        if (step == 13)
            robotTabOnAtTheDraw = board && board->tabToggles.size() > 1 && board->tabToggles[1]->value();
    });
    EXPECT_EQ(steps, Upto(14));
    Frames(2);
    EXPECT_EQ(LobbyScrollObject::CurUIState, LobbyUIState::Contents);
    EXPECT_TRUE(boardShownAtItsStep);
    EXPECT_TRUE(robotTabOnAtTheDraw);
    EXPECT_TRUE(Recorded(eTutorialType::TT_OpenSpaceMining));
    EXPECT_EQ(StoryBoard::CurBoardType, StoryBoard::eStoryBoardType::None);
    EXPECT_EQ(EndEvents(eTutorialType::TT_OpenSpaceMining), 1);
}

// Every other lobby and base tutorial, from the state its trigger needs, plays to its end step by step
// (no step stalls) and is recorded; `after` checks what the player was taught to do happened.
struct TutorialCase {
    const char* name;
    eTutorialType type;
    int32_t lastStep;
    std::function<void(LobbyTutorialPlayTest&)> arrange;
    std::function<void()> after;
};

class EveryLobbyTutorialPlays : public LobbyTutorialPlayTest,
                                public ::testing::WithParamInterface<TutorialCase> {
  public:
    // A lost run of the mode: the lobby's next check sees it.
    static void LostLast(eDungeonGroupType mode) {
        GM().lastPlayDungeon = mode;
        Doc().ingameCacheData->curSatageLose = true;
    }
    // The document saved and the game restarted into the lobby, as after the battle that changed it: the
    // screens are built from the new state.
    void RestartIntoLobby() {
        GM().SaveEnterLobby();
        GM().RestartGame();
        ASSERT_TRUE(
            H().RunUntil([] { return testkit::InLobby() && !GameManager::Instance()->IsLoading(); }, 900))
            << StarholdBoot::Dump();
        Seconds(0.5);
    }
    static void CommandCenterAt(eBuildingType opens) {
        for (const auto& row : TableManager::Instance()->MiningBuilding_DataTable.Building_Attribute)
            if (row.BuildingType == opens) Doc().buildInfo->commandCenter->lv = row.BuildingOpenLevel;
    }
    static void Grant(eItemType item) {
        DLL_Datatables::cRandomReward row;
        row.ItemType = item;
        row.ItemValue = 1.0f;
        GM().OnSyncReward(false, RewardTakePlace::None, std::vector<DLL_Datatables::cRandomReward>{row});
    }
    static void JoinOpenFor(eDungeonGroupType dungeon) {
        auto* join = PopupManager::Instance()->Get<PopupDailyDungeonJoin>(ePopupType::DailyDungeonJoin);
        ASSERT_NE(join, nullptr);
        ASSERT_NE(join->dungeonData, nullptr);
        EXPECT_EQ(join->dungeonData->DungeonGroupType, dungeon);
    }
    // Chapters cleared up to upTo, as the lobby shows them after the battle that cleared the last.
    void Clear(int32_t upTo) {
        ClearChapters(upTo);
        Main()->SyncMissionCenterLock();
        Main()->SyncDailyDungeonLock();
        Main()->SyncTimeBoxList();
    }
};

const TutorialCase kCases[] = {
    {"IngameLose", eTutorialType::TT_IngameLose, 6,
     [](LobbyTutorialPlayTest&) { EveryLobbyTutorialPlays::LostLast(eDungeonGroupType::DGT_MainStage); },
     [] { EXPECT_EQ(LobbyScrollObject::CurUIState, LobbyUIState::Ability); }},
    {"ChargeReward", eTutorialType::TT_ChargeReward, 5,
     [](LobbyTutorialPlayTest& t) { static_cast<EveryLobbyTutorialPlays&>(t).Clear(4); },
     [] { EXPECT_TRUE(PopupManager::Instance()->IsContain(ePopupType::OfflineRewardInfo)); }},
    {"UseTimerBox", eTutorialType::TT_UseTimerBox, 6,
     [](LobbyTutorialPlayTest& t) {
         static_cast<EveryLobbyTutorialPlays&>(t).Clear(3);
         GameManager::Instance()->enterLobby->boxInfo->AddBox(eItemType::IT_TimeBox_11);
         static_cast<EveryLobbyTutorialPlays&>(t).Clear(3);
     },
     [] {
         const auto& slots = GameManager::Instance()->enterLobby->boxInfo->slots;
         EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [](const BoxSlot& s) {
             return s.state == BoxActiveState::Active;
         })) << "the box was started from the tutorial";
     }},
    {"Equipment", eTutorialType::TT_Equipment, 7,
     [](LobbyTutorialPlayTest& t) {
         static_cast<EveryLobbyTutorialPlays&>(t).Clear(1);
         EveryLobbyTutorialPlays::Grant(eItemType::IT_Weapon_2);
     },
     [] {
         const EquipItemInfo& equip = *GameManager::Instance()->enterLobby->equipItems;
         EXPECT_TRUE(equip.IsEquiped(eItemType::IT_Weapon_2)) << "equipped from the tutorial";
     }},
    {"DungeonGold", eTutorialType::TT_Dungeon_Gold, 6,
     [](LobbyTutorialPlayTest& t) { static_cast<EveryLobbyTutorialPlays&>(t).Clear(2); },
     [] { EveryLobbyTutorialPlays::JoinOpenFor(eDungeonGroupType::DGT_Gold); }},
    // With both dungeons open the list spotlights the one the tutorial is about, not the first row.
    {"DungeonDia", eTutorialType::TT_Dungeon_Dia, 6,
     [](LobbyTutorialPlayTest& t) { static_cast<EveryLobbyTutorialPlays&>(t).Clear(4); },
     [] { EveryLobbyTutorialPlays::JoinOpenFor(eDungeonGroupType::DGT_Dia); }},
    {"DungeonLose", eTutorialType::TT_Dungeon_Lose, 5,
     [](LobbyTutorialPlayTest& t) {
         static_cast<EveryLobbyTutorialPlays&>(t).Clear(2);
         EveryLobbyTutorialPlays::LostLast(eDungeonGroupType::DGT_Gold);
     },
     [] { EXPECT_TRUE(PopupManager::Instance()->IsContain(ePopupType::DailyDungeonJoin)); }},
    {"OpenMissionCenter", eTutorialType::TT_OpenMissionCenter, 5,
     [](LobbyTutorialPlayTest& t) { static_cast<EveryLobbyTutorialPlays&>(t).Clear(6); },
     [] { EXPECT_TRUE(PopupManager::Instance()->IsContain(ePopupType::MissionCenter)); }},
    {"OpenSkillResearch", eTutorialType::TT_OpenSkillResearch, 6,
     [](LobbyTutorialPlayTest& t) { static_cast<EveryLobbyTutorialPlays&>(t).Clear(20); },
     [] { EXPECT_EQ(LobbyScrollObject::CurUIState, LobbyUIState::Ability); }},
    {"OpenTinCenter", eTutorialType::TT_OpenTinCenter, 5,
     [](LobbyTutorialPlayTest& t) {
         static_cast<EveryLobbyTutorialPlays&>(t).Clear(12);
         EveryLobbyTutorialPlays::CommandCenterAt(eBuildingType::BT_TinCenter);
         static_cast<EveryLobbyTutorialPlays&>(t).RestartIntoLobby();
     },
     [] { EXPECT_TRUE(PopupManager::Instance()->IsContain(ePopupType::BuildingConstruction)); }},
    {"OpenTungCenter", eTutorialType::TT_OpenTungCenter, 5,
     [](LobbyTutorialPlayTest& t) {
         static_cast<EveryLobbyTutorialPlays&>(t).Clear(12);
         EveryLobbyTutorialPlays::CommandCenterAt(eBuildingType::BT_TungstenCenter);
         static_cast<EveryLobbyTutorialPlays&>(t).RestartIntoLobby();
     },
     [] { EXPECT_TRUE(PopupManager::Instance()->IsContain(ePopupType::BuildingConstruction)); }},
};

void PrintTo(const TutorialCase& c, std::ostream* os) {
    *os << c.name;
}

TEST_P(EveryLobbyTutorialPlays, FromItsTriggerToItsEnd) {
    const TutorialCase& c = GetParam();
    BootRealLobby();
    OnlyDue({c.type});
    c.arrange(*this);
    // A restart in the arrangement starts the build's tutorial skip again.
    OnlyDue({c.type});
    Lobby()->CheckLobbyState();
    Frames(2);
    // The center tutorials start when the building-open popup is confirmed.
    if (auto* open = Popups().Get<PopupBuildingOpen>(ePopupType::BuildingOpen)) {
        Seconds(PopupBuildingOpen::kLockTime + 0.1);
        open->ClosePopup();
        Frames(30);
    }
    ASSERT_EQ(StoryBoard::tutoType, c.type) << Driver::Dump();

    EXPECT_EQ(Play(c.type), Upto(c.lastStep));
    Frames(2);
    EXPECT_EQ(StoryBoard::CurBoardType, StoryBoard::eStoryBoardType::None);
    EXPECT_TRUE(Recorded(c.type));
    EXPECT_EQ(Driver::Find("StoryBoard", true), nullptr);
    c.after();
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLobbyTutorialPlays, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lobbytest
