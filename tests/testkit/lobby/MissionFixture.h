#pragma once
// Missions, achievements, attendance and the mission center under test: the lobby progression fixture
// (shipped tables, a new player's document, the popup framework) with the mission-center templates, a
// recorder of the mission hooks, and steps that put the document into a wanted state by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/AttendanceData.h"
#include "content/MissionData.h"
#include "content/TimeBoxInfo.h"
#include "lobby/missions/MissionTemplates.h"
#include "lobby/missions/PopupMissionCenter.h"
#include "testkit/lobby/LobbyProgressFixture.h"

namespace lobbytest {

// Keeps the mission hooks in the order they arrive.
class MissionHookRecorder : public GameNotification {
  public:
    std::vector<std::string> calls;
    void OnUpdateDailyMission() override { calls.push_back("daily"); }
    void OnUpdateAchievement() override { calls.push_back("achieve"); }
    void OnUpdateAttendance() override { calls.push_back("attendance"); }
    void OnSyncNewMark() override { calls.push_back("newmark"); }
    void OnUpdateAutoLobbyPopupCheck() override { calls.push_back("autopopup"); }
    void OnLobbyMoveTo(LobbyUIState state, int32_t tab) override {
        calls.push_back("move " + engine::EnumName(state) + " " + std::to_string(tab));
    }
};

class MissionFixture : public LobbyProgressFixture {
  protected:
    void SetUp() override {
        LobbyProgressFixture::SetUp();
        if (HasFatalFailure()) return;
        RegisterMissionTemplates();
        hooks = engine::GameObject::Create("MissionHooks")->AddComponent<MissionHookRecorder>();
    }

    static MissionData& Mission() { return *Doc().mission; }
    static AttendanceData& Attendance() { return *Doc().attendance; }

    // A daily of the action with its target and progress, added after today's.
    static DailyMission& AddDaily(int32_t idx, DLL_Datatables::eUserActionType uAT, int32_t maxCnt,
                                  int32_t curCnt) {
        DailyMission d;
        d.idx = idx;
        d.uAT = uAT;
        d.maxCnt = maxCnt;
        d.curCnt = curCnt;
        Mission().daily.push_back(d);
        return Mission().daily.back();
    }
    static DailyMission* FindDaily(DLL_Datatables::eUserActionType uAT) {
        for (DailyMission& d : Mission().daily)
            if (d.uAT == uAT) return &d;
        return nullptr;
    }
    static Achievement* FindAchieve(DLL_Datatables::eUserActionType uAT) {
        for (Achievement& a : Mission().achieve)
            if (a.uAT == uAT) return &a;
        return nullptr;
    }
    // Every box slot holds a waiting box.
    static void FillBoxSlots() {
        for (BoxSlot& slot : Doc().boxInfo->slots) {
            slot.boxType = DLL_Datatables::eItemType::IT_TimeBox_11;
            slot.state = BoxActiveState::None;
        }
    }
    static int32_t BoxCount() {
        int32_t n = 0;
        for (const BoxSlot& slot : Doc().boxInfo->slots)
            if (slot.boxType != DLL_Datatables::eItemType::IT_None) ++n;
        return n;
    }
    static int64_t Dia() { return GM().GetHaveCount(DLL_Datatables::eItemType::IT_Dia); }

    static constexpr const char* kCenter = "PopupMissionCenter/Board";

    // Opens the mission center as the main page does; the lobby stand-in below it when asked.
    PopupMissionCenter* OpenCenter(bool withLobby = false) {
        if (withLobby) Popups().MakePopup<PopupBase>(ePopupType::Lobby, true, true, ::PopupState::None);
        auto* center = Popups().MakePopup<PopupMissionCenter>(ePopupType::MissionCenter, false, true,
                                                              ::PopupState::None);
        EXPECT_TRUE(center);
        if (center) center->InitMissionCenter();
        Frame();
        return center;
    }
    static PopupMissionCenter* Center() {
        return Popups().Get<PopupMissionCenter>(ePopupType::MissionCenter);
    }
    // A tap through the hit test on a path that counts inactive siblings too ("btnObjs[1]" is the take
    // button whichever of its siblings shows); a failure says what refused it.
    static ::testing::AssertionResult TapAny(const std::string& path) {
        engine::GameObject* go = engine::ui::Driver::Find(path, true);
        if (!go) return ::testing::AssertionFailure() << path << " not found";
        const engine::ui::TapResult r = engine::ui::Driver::Tap(engine::ui::Driver::PathOf(go));
        if (r) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << r.message;
    }
    static ::testing::AssertionResult Tapped(const std::string& path) {
        const engine::ui::TapResult r = engine::ui::Driver::Tap(path);
        if (r) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << r.message;
    }
    static ePopupType TopType() {
        PopupBase* top = Popups().CurrentPopup();
        return top ? top->PopupType : ePopupType::None;
    }
    static bool ShownAny(const std::string& path) {
        engine::GameObject* go = engine::ui::Driver::Find(path, true);
        return go && go->ActiveInHierarchy();
    }

    engine::Ref<MissionHookRecorder> hooks;
};

}  // namespace lobbytest
