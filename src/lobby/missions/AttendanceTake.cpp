/*
 * Decides whether an attendance day can be taken, draws that state and carries out the take.
 * StateOf reads the save document on each call and nothing is cached here, so a row's look is only
 * as fresh as its last ShowState. Take runs all its checks before it changes anything, then marks,
 * credits and notifies in that order.
 */
#include "lobby/missions/AttendanceTake.h"

#include "content/TimeBoxInfo.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"

namespace attendance_take {

namespace {

constexpr const char* kSpriteIdle = "board_missioncenter_grayblue";
constexpr const char* kSpriteTakeable = "board_missioncenter_yellow";

EnterLobbyData* Doc() {
    GameManager* gm = GameManager::Existing();
    return gm ? gm->enterLobby.get() : nullptr;
}

void Toast(int32_t key) {
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", key));
}

}  // namespace

// Without a document the day counts as locked, so Take stops there with toast 330.
AttendanceTakeState StateOf(int32_t day) {
    EnterLobbyData* doc = Doc();
    return doc ? doc->GetAttendanceState(day) : AttendanceTakeState::DayLock;
}

DLL_Datatables::cRandomFixReward Row(const DLL_Datatables::cFixReward& fix) {
    DLL_Datatables::cRandomFixReward row;
    row.ItemType = fix.ItemType;
    row.ItemValue = fix.ItemValue;
    return row;
}

void ShowState(AttendanceTakeState state, const engine::Ref<engine::GameObject>& lockObj,
               const engine::Ref<engine::ui::Button>& buyBtn) {
    // Only a taken day gets the mark; a locked day differs from a takeable one just by the
    // button's sprite.
    if (engine::GameObject* lock = lockObj.Get()) lock->SetActive(state == AttendanceTakeState::Take);
    engine::ui::Button* button = buyBtn.Get();
    if (!button) return;
    if (auto* sprite = button->gameObject()->GetComponent<engine::ui::Sprite>())
        sprite->spriteName = state == AttendanceTakeState::Possible ? kSpriteTakeable : kSpriteIdle;
}

bool Take(int32_t day, const std::vector<DLL_Datatables::cRandomFixReward>& rows) {
    // The state is read again at the tap instead of relying on what the row last drew.
    switch (StateOf(day)) {
        case AttendanceTakeState::Take:
            Toast(329);
            return false;
        case AttendanceTakeState::DayLock:
            Toast(330);
            return false;
        case AttendanceTakeState::Possible:
            break;
    }
    // Tested after the state, so a day without rewards still explains itself when taken or locked,
    // and is silent only when takeable.
    if (rows.empty()) return false;
    EnterLobbyData* doc = Doc();
    if (!doc) return false;
    // Every box of the day needs its own free slot, or nothing is taken.
    if (doc->boxInfo && !doc->boxInfo->HasRoomFor(rows)) {
        Toast(349);
        return false;
    }
    GameManager* gm = GameManager::Instance();
    {
        GameManager::SaveScope scope;
        doc->OnSyncTakeAttendance(day);
        gm->OnSyncReward(true, RewardTakePlace::Attendence, rows);
    }
    // Sent after the save scope has closed, when the day is marked and the rewards are credited.
    gm->Notify_OnUpdateAttendance();
    return true;
}

}  // namespace attendance_take
