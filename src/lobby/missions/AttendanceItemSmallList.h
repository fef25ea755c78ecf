#pragma once
// One of the first six attendance days in the mission center: its day, its one reward and whether it
// is taken, takeable now or still locked.
#include <cstdint>
#include <optional>

#include "data/tables/containers/cAttendance_DataTable.h"
#include "data/tables/containers/cItem_DataTable.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class AttendanceItemSmallList : public engine::Component {
  public:
    static constexpr const char* kListName = "AttendanceItemSmallList";
    static constexpr const char* kTemplatePath = "UI/List/AttendanceItemSmallList";

    engine::Ref<engine::ui::Label> day;
    engine::Ref<engine::ui::Label> value;
    engine::Ref<engine::Transform> iconPos;
    engine::Ref<engine::ui::Button> buyBtn;
    // The taken mark.
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> newMark;
    engine::Ref<engine::GameObject> possibleEffect;
    std::optional<DLL_Datatables::cAttendance_Attribute> attr;
    // The day's first reward row and its item row; none when the day has no reward data.
    std::optional<DLL_Datatables::cFixReward> fixReward;
    std::optional<DLL_Datatables::cItem_Attribute> fixRewardAttr;

    void Set(const DLL_Datatables::cAttendance_Attribute& data);
    // Redraws the day's state.
    void OnSync();
    // Takes the day's reward, or says why not (329 taken, 330 locked, 349 no box slot).
    void OnClickTake();
};
