/*
 * Runs one building slot through construction, completion and demolition, timed by the device
 * clock. Nothing ticks here: a construction ends when GetElapsedTimeSec is called after its time
 * is up, and that call runs OnFinish. The transitions write the slot's fields first and then, if a
 * GameManager exists, broadcast and save, so listeners given the building read its new state.
 */
#include "mining/BuildingInfo.h"

#include "data/save/EnterLobbyData.h"
#include "data/save/SaveDates.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Enum.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"

using namespace DLL_Datatables;

namespace {

// The mission action counted when a building of that type completes a level; UAT_None for others.
eUserActionType LevelUpAction(eBuildingType type) {
    switch (type) {
        case eBuildingType::BT_CommandCenter:
            return eUserActionType::UAT_CommandCenterLevelUp;
        case eBuildingType::BT_RobotCenter:
            return eUserActionType::UAT_RobotCenterLevelUp;
        case eBuildingType::BT_TinCenter:
            return eUserActionType::UAT_TinCenterLevelUp;
        case eBuildingType::BT_TungstenCenter:
            return eUserActionType::UAT_TungstenCenterLevelUp;
        case eBuildingType::BT_Helium3Center:
            return eUserActionType::UAT_Helium3CenterLevelUp;
        default:
            return eUserActionType::UAT_None;
    }
}

// The level event starts at this level.
constexpr int32_t kLevelEventFromLv = 3;

}  // namespace

void BuildingInfo::StartConstructing() {
    startTime = engine::DeviceClock::Now();
    state = BuildState::Constructing;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->Notify_OnStartConstructing(*this);
    gm->Notify_OnSyncNewMark();
    gm->SaveEnterLobby();
}

double BuildingInfo::GetElapsedTimeSec(int32_t maxTime) {
    // With maxTime 600 and a start 450 seconds ago this gives 150; from 600 seconds on it is zero
    // or less.
    const double remaining =
        static_cast<double>(maxTime) - (engine::DeviceClock::Now() - startTime).TotalSeconds();
    // The state test keeps an empty or finished slot, whose startTime is the minimum date, from
    // gaining a level on every call. OnFinish leaves Constructing, so one construction completes
    // once.
    if (remaining <= 0.0 && state == BuildState::Constructing) {
        OnFinish();
        return 0.0;
    }
    return remaining;
}

void BuildingInfo::FastForwardTime(int32_t reduceTimeSec) {
    // A start 100 seconds ago moved by 60 counts as 160 elapsed. Even if that passes the end, the
    // level comes only with the next GetElapsedTimeSec.
    startTime = startTime.AddSeconds(-static_cast<double>(reduceTimeSec));
}

void BuildingInfo::SetDemolition() {
    // buildingIdx is kept: after the reset it is what still tells listeners which slot was
    // emptied.
    eBtype = eBuildingType::BT_None;
    lv = 0;
    state = BuildState::None;
    startTime = engine::DateTime::MinValue();
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->SetConstructionBuff();
    gm->Notify_OnSyncDemolition(*this);
    gm->Notify_OnUpdateStatus(eAbilityType::AT_None);
    gm->Notify_OnSyncNewMark();
    gm->SaveEnterLobby();
}

void BuildingInfo::OnFinish() {
    state = BuildState::Finish;
    startTime = engine::DateTime::MinValue();
    lv += 1;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->SetConstructionBuff();
    const eUserActionType action = LevelUpAction(eBtype);
    if (action != eUserActionType::UAT_None && gm->enterLobby && gm->enterLobby->mission)
        gm->enterLobby->mission->AddMissionCount(action, 1, 0, true);
    // lv is already raised here, so the first event comes from the construction started at level
    // 2, and its name ends in "_Level_003".
    if (lv >= kLevelEventFromLv)
        gm->SetAnalyticsLogEvent(engine::Format("{0}_Level_{1:D3}", engine::EnumName(eBtype), lv));
    gm->Notify_OnFinishConstructing(*this);
    gm->Notify_OnUpdateStatus(eAbilityType::AT_None);
    gm->Notify_OnSyncNewMark();
    gm->SaveEnterLobby();
}
