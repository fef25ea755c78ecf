#pragma once
// The mission center: the seven-day attendance, the day's daily missions and the achievements on three
// tabs, each tab marked while it holds something to take, with the countdown to the next daily reset.
// Rows are built once at opening and afterwards only re-synced by the hooks. Closing it lets the lobby
// go on with its automatic popups.
#include <cstdint>
#include <vector>

#include "engine/values/DateTime.h"
#include "engine/values/Enum.h"
#include "framework/popups/PopupBase.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class AttendanceItemList;
class AttendanceItemSmallList;
class MissionCenterInfoList;
class MissionData;

#define MissionCenterTarget_LIST(X) X(attendance, 0) X(daily, 1) X(achieve, 2)
STARHOLD_ENUM(MissionCenterTarget, MissionCenterTarget_LIST)

class PopupMissionCenter : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupMissionCenter";

    engine::Ref<engine::ui::Label> title;
    engine::Ref<engine::ui::Label> nextTime;
    // The small attendance rows and the place of the last day's row.
    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<engine::Transform> lastDayPos;
    // One per tab, in MissionCenterTarget order.
    std::vector<engine::Ref<engine::ui::Toggle>> tabToggles;
    engine::Ref<engine::ui::ScrollView> dailyScroll;
    engine::Ref<engine::ui::Grid> dailyGrid;
    engine::Ref<engine::ui::ScrollView> achieveScroll;
    engine::Ref<engine::ui::Grid> achieveGrid;
    // One per tab, in MissionCenterTarget order.
    std::vector<engine::Ref<engine::GameObject>> newMarkObjs;
    // The document's last connection, from which the next reset is counted.
    engine::DateTime lastConnect;
    std::vector<engine::Ref<AttendanceItemSmallList>> attendanceSmallList;
    engine::Ref<AttendanceItemList> attendanceLastList;
    std::vector<engine::Ref<MissionCenterInfoList>> dailyInfoList;
    std::vector<engine::Ref<MissionCenterInfoList>> achieveInfoList;
    // The tab the popup opens on: the first with something to take, else the daily tab.
    MissionCenterTarget target = MissionCenterTarget::daily;

    // Builds every tab and opens the right one.
    void InitMissionCenter();
    void InitAttendance();
    void InitDaily();
    void InitAchieve();
    // Takeable rows first, then open ones, then taken ones; each group by ascending quest index.
    void SortDaily();
    void SortAchieve();
    void ForcedOnTabChange(MissionCenterTarget tab);
    // The toggle delegate: the title of the tab now on.
    void OnTabChange();
    // The time left to the next daily reset, in seconds (0 when the clock is not past the last connection).
    double GetNextResetRemainSec() const;

    // Hooks.
    void OnSyncNewMark() override;
    void OnUpdateAttendance() override;
    void OnUpdateDailyMission() override;
    void OnUpdateAchievement() override;
    void OnUpdateGameContentsTimer() override;
    void ClosePopup() override;

    static void RegisterTemplate();

  private:
    // The document's mission record; none before the document exists.
    static MissionData* Mission();
    static void Sort(std::vector<engine::Ref<MissionCenterInfoList>>& rows, engine::ui::Grid* grid);
    void ShowNextTime();
};
