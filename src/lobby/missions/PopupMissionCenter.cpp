/*
 * Fills the three tabs from the save document and the attendance table and keeps their rows, marks
 * and countdown current. InitMissionCenter builds the rows, lets OnSyncNewMark choose the target
 * tab and then switches that tab's toggle on, which leads through OnTabChange to the right page
 * and title. The update hooks later re-sync the rows in place; the two mission lists are then
 * sorted again, because a row's place depends on the state it shows. Without a document or mission
 * record the mission tabs stay empty, and without tables the attendance tab does.
 */
#include "lobby/missions/PopupMissionCenter.h"

#include <algorithm>

#include "content/MissionData.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupManager.h"
#include "lobby/missions/AttendanceItemList.h"
#include "lobby/missions/AttendanceItemSmallList.h"
#include "lobby/missions/MissionCenterInfoList.h"

using namespace DLL_Datatables;
using engine::GameObject;
using engine::Ref;

namespace {

// The tab titles, in MissionCenterTarget order.
constexpr int32_t kTitleKeys[] = {326, 332, 337};

// Null while there is no game manager or no document yet, so callers test the result before using
// it.
EnterLobbyData* Doc() {
    GameManager* gm = GameManager::Existing();
    return gm ? gm->enterLobby.get() : nullptr;
}

// Passes over a reference whose object is gone.
void SetShown(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* o = obj.Get()) o->SetActive(shown);
}

}  // namespace

// Points into the document and is no copy, so it is fetched anew for each use and not kept.
MissionData* PopupMissionCenter::Mission() {
    EnterLobbyData* doc = Doc();
    return doc && doc->mission ? &*doc->mission : nullptr;
}

// OnSyncNewMark has to come before ForcedOnTabChange, since it sets the target that is opened.
// With nothing to take, target keeps its value, which is daily on a new popup.
void PopupMissionCenter::InitMissionCenter() {
    InitAttendance();
    InitDaily();
    InitAchieve();
    OnSyncNewMark();
    ForcedOnTabChange(target);
}

void PopupMissionCenter::InitAttendance() {
    EnterLobbyData* doc = Doc();
    // Must be set before ShowNextTime, which counts from it. Without a document it is a default
    // date.
    lastConnect = doc ? doc->lastConnectDay : engine::DateTime();
    ShowNextTime();
    // The old rows are destroyed at once, so the Reposition at the end does not lay out both old
    // and new ones.
    for (const Ref<AttendanceItemSmallList>& row : attendanceSmallList)
        if (row) engine::DestroyImmediate(row->gameObject());
    attendanceSmallList.clear();
    if (attendanceLastList) engine::DestroyImmediate(attendanceLastList->gameObject());
    attendanceLastList = Ref<AttendanceItemList>();
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    // Holds pointers into the table, used within this call alone. The order of the table's rows is
    // the order of the days.
    std::vector<const cAttendance_Attribute*> days;
    for (const cAttendance_Attribute& row : tables->Attendance_DataTable.Attendance_Attribute)
        if (row.AttendanceType == eAttendanceType::ADT_7Attendance) days.push_back(&row);
    GameManager* gm = GameManager::Instance();
    for (size_t i = 0; i < days.size(); ++i) {
        // The last row found gets the large place and the others go to the grid: of seven rows, 0
        // to 5 become small days and 6 the last day. A single row would be shown as the last day.
        if (i + 1 == days.size()) {
            engine::Transform* pos = lastDayPos.Get();
            if (auto* row = pos ? gm->MakeList<AttendanceItemList>(pos->gameObject(),
                                                                   AttendanceItemList::kListName, false)
                                : nullptr) {
                row->Set(*days[i]);
                attendanceLastList = Ref<AttendanceItemList>(row);
            }
        } else if (grid) {
            if (auto* row = gm->MakeList<AttendanceItemSmallList>(
                    grid->gameObject(), AttendanceItemSmallList::kListName, false)) {
                row->Set(*days[i]);
                attendanceSmallList.emplace_back(row);
            }
        }
    }
    if (grid) grid->Reposition();
}

// The old rows go before the record is checked, so a missing record leaves an empty tab and not a
// stale one. SortDaily at the end also does the layout.
void PopupMissionCenter::InitDaily() {
    for (const Ref<MissionCenterInfoList>& row : dailyInfoList)
        if (row) engine::DestroyImmediate(row->gameObject());
    dailyInfoList.clear();
    MissionData* mission = Mission();
    if (!mission || !dailyGrid) return;
    GameManager* gm = GameManager::Instance();
    for (const DailyMission& d : mission->daily)
        if (auto* row = gm->MakeList<MissionCenterInfoList>(dailyGrid->gameObject(),
                                                            MissionCenterInfoList::kListName, true)) {
            row->Set(d);
            dailyInfoList.emplace_back(row);
        }
    SortDaily();
}

// Works as InitDaily does, with one row for each achievement in the record.
void PopupMissionCenter::InitAchieve() {
    for (const Ref<MissionCenterInfoList>& row : achieveInfoList)
        if (row) engine::DestroyImmediate(row->gameObject());
    achieveInfoList.clear();
    MissionData* mission = Mission();
    if (!mission || !achieveGrid) return;
    GameManager* gm = GameManager::Instance();
    for (const Achievement& a : mission->achieve)
        if (auto* row = gm->MakeList<MissionCenterInfoList>(achieveGrid->gameObject(),
                                                            MissionCenterInfoList::kListName, true)) {
            row->Set(a);
            achieveInfoList.emplace_back(row);
        }
    SortAchieve();
}

// Orders rows by what they show, so they must be set or synced first. For example, open 5, taken
// 3, takeable 7 and open 2 come out as 7, 2, 5, 3.
void PopupMissionCenter::Sort(std::vector<Ref<MissionCenterInfoList>>& rows, engine::ui::Grid* grid) {
    // Dead references have to go first, because the comparison and the loop below use each row
    // without a test.
    rows.erase(
        std::remove_if(rows.begin(), rows.end(), [](const Ref<MissionCenterInfoList>& r) { return !r; }),
        rows.end());
    auto group = [](const MissionCenterInfoList& row) {
        if (row.IsTakeShown()) return 0;
        return row.IsTakenShown() ? 2 : 1;
    };
    // Stable, so rows of the same group and index keep their order and do not swap places on each
    // update.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Ref<MissionCenterInfoList>& a, const Ref<MissionCenterInfoList>& b) {
                         const int ga = group(*a), gb = group(*b);
                         if (ga != gb) return ga < gb;
                         return a->GetQuestIdx() < b->GetQuestIdx();
                     });
    // The sorted vector alone moves nothing on screen; the sibling order carries it over to the
    // grid, which is then laid out again.
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    if (grid) grid->Reposition();
}

void PopupMissionCenter::SortDaily() {
    Sort(dailyInfoList, dailyGrid.Get());
}

void PopupMissionCenter::SortAchieve() {
    Sort(achieveInfoList, achieveGrid.Get());
}

// All toggles are cleared first, so the last Set is a change from off to on even when that tab was
// already open, and OnTabChange runs for it.
void PopupMissionCenter::ForcedOnTabChange(MissionCenterTarget tab) {
    for (const Ref<engine::ui::Toggle>& toggle : tabToggles)
        if (toggle) toggle->Set(false, false);
    const auto index = static_cast<size_t>(tab);
    if (index < tabToggles.size() && tabToggles[index]) tabToggles[index]->Set(true, true);
}

// Acts on the first toggle that is on and returns. When none is on, as in the middle of a switch,
// title and pages stay as they are.
void PopupMissionCenter::OnTabChange() {
    for (size_t i = 0; i < tabToggles.size() && i < std::size(kTitleKeys); ++i) {
        engine::ui::Toggle* toggle = tabToggles[i].Get();
        if (!toggle || !toggle->value()) continue;
        if (title) title->SetText(NuvLocalization::Format("ui_lobby", kTitleKeys[i]));
        // Only the chosen tab's page takes touches.
        const auto tab = static_cast<MissionCenterTarget>(i);
        // The attendance page has no field of its own and is reached as the grid's parent.
        if (engine::Transform* page = grid ? grid->transform()->parent() : nullptr)
            page->gameObject()->SetActive(tab == MissionCenterTarget::attendance);
        if (dailyScroll) dailyScroll->gameObject()->SetActive(tab == MissionCenterTarget::daily);
        if (achieveScroll) achieveScroll->gameObject()->SetActive(tab == MissionCenterTarget::achieve);
        return;
    }
}

// The reset is the midnight after the last connection's day. Last connected at 22:00 and now 23:30
// gives 1800 seconds; once midnight has passed the difference is negative and is held at 0.
double PopupMissionCenter::GetNextResetRemainSec() const {
    const engine::DateTime now = engine::DeviceClock::Now();
    if (now <= lastConnect) return 0.0;
    const engine::DateTime nextDay = lastConnect.Date().AddDays(1);
    return std::max(0.0, (nextDay - now).TotalSeconds());
}

void PopupMissionCenter::ShowNextTime() {
    if (!nextTime) return;
    nextTime->SetText(NuvLocalization::Format(
        "ui_lobby", 328, GameManager::Instance()->TimeToString(GetNextResetRemainSec())));
}

// The order of the checks sets the priority, since each show overwrites target: attendance wins
// over daily, and daily over achievements. If daily and attendance both have something, both are
// marked and target is attendance. The open tab is not switched here.
void PopupMissionCenter::OnSyncNewMark() {
    for (const Ref<GameObject>& mark : newMarkObjs) SetShown(mark, false);
    auto show = [&](MissionCenterTarget tab) {
        const auto index = static_cast<size_t>(tab);
        if (index < newMarkObjs.size()) SetShown(newMarkObjs[index], true);
        target = tab;
    };
    MissionData* mission = Mission();
    if (mission && mission->IsTakePossible_Achieve() == MissionState::Possible)
        show(MissionCenterTarget::achieve);
    if (mission && mission->IsTakePossible_Daily() == MissionState::Possible)
        show(MissionCenterTarget::daily);
    EnterLobbyData* doc = Doc();
    if (doc && doc->IsAttendanceReward()) show(MissionCenterTarget::attendance);
}

// The days keep their order whatever their state, so no sorting follows.
void PopupMissionCenter::OnUpdateAttendance() {
    for (const Ref<AttendanceItemSmallList>& row : attendanceSmallList)
        if (row) row->OnSync();
    if (attendanceLastList) attendanceLastList->OnSync();
}

// Syncing comes before sorting, because the sort reads the buttons that the sync has just redrawn.
void PopupMissionCenter::OnUpdateDailyMission() {
    for (const Ref<MissionCenterInfoList>& row : dailyInfoList)
        if (row) row->OnSyncDailyState();
    SortDaily();
}

// A reward just taken moves its row from the first group to another, hence the sort after the
// sync.
void PopupMissionCenter::OnUpdateAchievement() {
    for (const Ref<MissionCenterInfoList>& row : achieveInfoList)
        if (row) row->OnSyncAchieveState();
    SortAchieve();
}

// Redraws the text alone; lastConnect stays as InitAttendance read it.
void PopupMissionCenter::OnUpdateGameContentsTimer() {
    ShowNextTime();
}

// Whether this is the current popup has to be asked before the base class closes it. The notice
// comes after the close, so the lobby's check finds this popup already dealt with, and no member
// is touched from then on.
void PopupMissionCenter::ClosePopup() {
    PopupManager* popups = PopupManager::Instance();
    // Only a close that happened lets the lobby go on.
    const bool closing = popups->CurrentPopup() == this;
    PopupBase::ClosePopup();
    if (closing) GameManager::Instance()->Notify_OnUpdateAutoLobbyPopupCheck();
}
