#pragma once
// The last attendance day in the mission center: every reward row of the day, each in one of the
// pre-placed holders (rewards beyond the holders are granted but not shown).
#include <cstdint>
#include <optional>
#include <vector>

#include "data/tables/containers/cAttendance_DataTable.h"
#include "data/tables/containers/cItem_DataTable.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class AttendanceItemList : public engine::Component {
  public:
    static constexpr const char* kListName = "AttendanceItemList";
    static constexpr const char* kTemplatePath = "UI/List/AttendanceItemList";

    // One reward holder of the day.
    struct AttendanceIcon {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::Transform> pos;
        engine::Ref<engine::GameObject> newMark;
        engine::Ref<engine::GameObject> possibleEffect;
        engine::Ref<engine::ui::Label> value;
        // Shows or hides the holder.
        void SetActive(bool act);
    };

    engine::Ref<engine::ui::Label> day;
    std::vector<AttendanceIcon> icons;
    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<engine::ui::Button> buyBtn;
    // The taken mark.
    engine::Ref<engine::GameObject> lockObj;
    std::optional<DLL_Datatables::cAttendance_Attribute> attr;
    // Every reward row of the day in sheet order; empty when the day has no reward data.
    std::vector<DLL_Datatables::cFixReward> fixRewards;
    // The item rows of the rewards shown in holders.
    std::vector<DLL_Datatables::cItem_Attribute> fixRewardAttrs;

    void Set(const DLL_Datatables::cAttendance_Attribute& data);
    void OnSync();
    // Takes every reward of the day, or says why not (329, 330, 349 when their boxes find no slots).
    void OnClickTake();
};
