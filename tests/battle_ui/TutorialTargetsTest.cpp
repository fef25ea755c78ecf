// The shipped tutorial steps against the game's screens: every control a step copies, points at or
// talks over carries its marker somewhere; and the bad rows and stale entries the tutorials meet.
#include "battle_ui/StoryBoard_Clone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/tables/queries/Tutorial_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/RewardTakePlace.h"
#include "lobby/dungeon/PopupDailyEventInfo.h"
#include "lobby/equip/EquipInfo.h"
#include "mining/building/PopupBuildingConstruction.h"
#include "testkit/lobby/LobbyTutorialFixture.h"

namespace lobbytest {
namespace {

using namespace DLL_Datatables;
using engine::ui::Driver;

class TutorialTargetsTest : public LobbyTutorialFixture {
  protected:
    static void AddMarkers(engine::GameObject* root, std::set<eTotorialActionTargetType>& into) {
        if (!root) return;
        for (StoryBoard_Clone* marker : root->GetComponentsInChildren<StoryBoard_Clone>(true))
            into.insert(marker->Target);
    }

    // The screens' states that add markers at run time: a waiting time box while its tutorial is due,
    // an unequipped weapon on the weapon tab, the dungeon list and the construction list.
    void ShowRunTimeMarkers() {
        ClearChapters(3);
        OnlyDue({eTutorialType::TT_UseTimerBox});
        Doc().boxInfo->AddBox(eItemType::IT_TimeBox_11);
        Main()->SyncTimeBoxList();
        DLL_Datatables::cRandomReward weapon;
        weapon.ItemType = eItemType::IT_Weapon_2;
        weapon.ItemValue = 1.0f;
        GM().OnSyncReward(false, RewardTakePlace::None, std::vector<DLL_Datatables::cRandomReward>{weapon});
        if (EquipInfo* equip = Pager()->GetUIObject<EquipInfo>(LobbyUIState::Equip))
            equip->ForcedOnTabChange(eEquipmentGroupType::EGT_Weapon);
        if (auto* list = Popups().MakePopup<PopupDailyEventInfo>(ePopupType::DailyEventInfo, false, true,
                                                                 ::PopupState::None))
            list->InitDailyEvent();
        if (auto* build = Popups().MakePopup<PopupBuildingConstruction>(ePopupType::BuildingConstruction,
                                                                        false, true, ::PopupState::None))
            build->InitConstruction(0, true);
        Frames(2);
    }
};

// Every target of a shipped copy, finger or talk-bubble row is carried by a marker on some screen: the
// templates the game builds its screens and rows from, and the screens standing in the lobby with the
// states that add markers at run time. The failure lists each missing target with the steps using it.
TEST_F(TutorialTargetsTest, EveryTargetOfTheShippedStepsIsMarkedOnAScreen) {
    BootRealLobby();
    ShowRunTimeMarkers();

    std::set<eTotorialActionTargetType> marked;
    for (engine::GameObject* root : engine::Resources::LoadAll<engine::GameObject>(""))
        AddMarkers(root, marked);
    for (StoryBoard_Clone* marker : engine::FindObjectsByType<StoryBoard_Clone>(true))
        marked.insert(marker->Target);

    std::map<eTotorialActionTargetType, std::vector<std::string>> used;
    for (const cTutorialStepList& row : TableManager::Instance()->Tutorial_DataTable.TutorialStepList) {
        const eTutorialActionType a = row.TutorialActionType;
        if (a != eTutorialActionType::TAT_Copy && a != eTutorialActionType::TAT_TouchFocus &&
            a != eTutorialActionType::TAT_CharacterTalk)
            continue;
        if (row.TotorialActionTargetType == eTotorialActionTargetType::TATT_None) continue;
        used[row.TotorialActionTargetType].push_back(engine::EnumName(row.TutorialType) + " step " +
                                                     std::to_string(row.StepIdx));
    }
    ASSERT_FALSE(used.empty()) << "the shipped table has no targeted rows";

    std::string missing;
    for (const auto& [target, where] : used) {
        if (marked.count(target)) continue;
        missing += "\n  " + engine::EnumName(target) + " (" + where.front();
        if (where.size() > 1) missing += " and " + std::to_string(where.size() - 1) + " more";
        missing += ")";
    }
    EXPECT_TRUE(missing.empty()) << "targets no screen carries:" << missing;
}

// The shipped tutorials run their steps 0, 1, ... without an empty step, end in their end row, and keep
// their texts in their own key block of "ui_explain".
TEST_F(TutorialTargetsTest, EveryShippedTutorialRunsWithoutGapsToItsEndWithItsOwnTexts) {
    BootRealLobby();
    const cTutorial_DataTable& table = TableManager::Instance()->Tutorial_DataTable;
    std::set<eTutorialType> types;
    for (const cTutorialStepList& row : table.TutorialStepList) {
        types.insert(row.TutorialType);
        if (row.ExplainKey == 0) continue;
        const int32_t expected = 8000 + 100 * static_cast<int32_t>(row.TutorialType) + row.StepIdx;
        EXPECT_EQ(row.ExplainKey, expected) << engine::EnumName(row.TutorialType) << " step " << row.StepIdx;
        // A missing text reads as the sheet and the key.
        EXPECT_NE(NuvLocalization::Format("ui_explain", row.ExplainKey),
                  "ui_explain - " + std::to_string(row.ExplainKey));
    }
    EXPECT_EQ(types.count(eTutorialType::TT_Costume), 0u) << "nothing starts it";
    EXPECT_EQ(types.count(eTutorialType::TT_DrawCostume), 0u) << "nothing starts it";
    for (eTutorialType type : types) {
        const auto* steps = GetStepData(table, type);
        ASSERT_NE(steps, nullptr);
        for (const auto& set : *steps)
            EXPECT_FALSE(set.Datas.empty()) << engine::EnumName(type) << " has an empty step " << set.StepIdx;
        const auto& last = steps->back().Datas;
        EXPECT_TRUE(std::any_of(last.begin(), last.end(), [](const cTutorialStepList* r) {
            return r->TutorialActionType == eTutorialActionType::TAT_TutorialEnd;
        })) << engine::EnumName(type);
    }
}

// A copy step whose control is on no screen logs, ends at once and moves on with a tap, rather than
// leaving the screen locked with nothing to press.
TEST_F(TutorialTargetsTest, ACopyStepWhoseControlIsMissingLogsAndMovesOnWithATap) {
    BootRealLobby();
    cTutorial_DataTable& table = TableManager::Instance()->Tutorial_DataTable;
    table.TutorialStepList.clear();
    auto add = [&](int32_t step, eTutorialActionType action, eTotorialActionTargetType target,
                   eTutoriaEndCallbackType cb) {
        cTutorialStepList row;
        row.TutorialType = eTutorialType::TT_LobbyBasic;
        row.StepIdx = step;
        row.TutorialActionType = action;
        row.TotorialActionTargetType = target;
        row.TutoriaEndCallbackType = cb;
        row.AddEffect = "None";
        table.TutorialStepList.push_back(row);
    };
    // TATT_JUMP is carried by no screen.
    add(0, eTutorialActionType::TAT_Copy, eTotorialActionTargetType::TATT_JUMP,
        eTutoriaEndCallbackType::TECT_OriginalMethod);
    add(0, eTutorialActionType::TAT_TouchFocus, eTotorialActionTargetType::TATT_JUMP,
        eTutoriaEndCallbackType::TECT_None);
    add(1, eTutorialActionType::TAT_TutorialEnd, eTotorialActionTargetType::TATT_None,
        eTutoriaEndCallbackType::TECT_None);
    table.OnOptimize();
    OnlyDue({eTutorialType::TT_LobbyBasic});

    engine::Debug::BeginCapture();
    Lobby()->CheckLobbyState();
    Frame();
    const auto logs = engine::Debug::EndCapture();
    ASSERT_EQ(StoryBoard::tutoType, eTutorialType::TT_LobbyBasic);
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const engine::LogEntry& e) {
        return e.text.find("no marker TATT_JUMP") != std::string::npos;
    }));
    ASSERT_TRUE(Driver::IsVisible("StoryBoard/PressBtn"));
    Driver::Tap("StoryBoard/PressBtn");
    EXPECT_EQ(StoryBoard::CurStep, 1);
    Driver::Tap("StoryBoard/PressBtn");
    Frames(2);
    EXPECT_EQ(StoryBoard::CurBoardType, StoryBoard::eStoryBoardType::None);
}

// A stored entry of a type the table no longer has is kept as it is and never started, while the
// lobby's later checks go on.
TEST_F(TutorialTargetsTest, AStoredTutorialTheTableNoLongerHasIsKeptAndNeverStarted) {
    BootRealLobby();
    cTutorial_DataTable& table = TableManager::Instance()->Tutorial_DataTable;
    auto& rows = table.TutorialStepList;
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const cTutorialStepList& r) {
                                  return r.TutorialType == eTutorialType::TT_OpenMissionCenter;
                              }),
               rows.end());
    table.OnOptimize();
    ClearChapters(6);
    OnlyDue({eTutorialType::TT_OpenMissionCenter});

    Lobby()->CheckLobbyState();
    Frames(3);
    EXPECT_EQ(StoryBoard::tutoType, eTutorialType::TT_None);
    EXPECT_EQ(StoryBoard::Existing(), nullptr);
    const auto& stored = Doc().tutorials;
    const auto it = std::find_if(stored.begin(), stored.end(), [](const TutorialDesc& t) {
        return t.tutoType == eTutorialType::TT_OpenMissionCenter;
    });
    ASSERT_NE(it, stored.end()) << "kept";
    EXPECT_FALSE(it->isEnd);
}

}  // namespace
}  // namespace lobbytest
