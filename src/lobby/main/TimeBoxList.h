#pragma once
// One time-box slot on the main page: draws the slot's state, starts a waiting box, opens the box
// information of a running one and opens a ready one; its one-second tick finishes a timer that ran out.
#include <optional>
#include <vector>

#include "content/BoxSlot.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "data/tables/containers/cTimeBox_DataTable.h"
#include "engine/values/DateTime.h"
#include "framework/gamemanager/GameNotification.h"
#include "ui/Controls.h"

class Icon_ETC;

class TimeBoxList : public GameNotification {
  public:
    static constexpr const char* kListName = "TimeBoxList";

    engine::Ref<engine::ui::Sprite> bg;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::GameObject> iconPos;
    engine::Ref<engine::ui::Button> activeBtn;
    engine::Ref<engine::ui::Label> activeState;
    engine::Ref<engine::GameObject> remainingObj;
    engine::Ref<engine::ui::Label> remainTime;
    // The full charge time; a tutorial marker may sit on it.
    engine::Ref<engine::ui::Label> fullChageTime;
    engine::Ref<engine::ui::Label> takeChapter;
    // The info group; a tutorial marker may sit on it.
    engine::Ref<engine::GameObject> boxInfoObj;
    engine::Ref<engine::ui::Button> adBtn;
    // The box's attribute row; none for an empty slot or a box type without a row.
    std::optional<DLL_Datatables::cTimeBox_Attribute> boxAttr;
    engine::Ref<Icon_ETC> boxIcon;
    std::vector<DLL_Datatables::cTimeBox_RewardGroup> boxRewardGroup;
    BoxSlot boxSlot;
    // The widget's copy of the timer's start.
    engine::DateTime saveDateTime;

    // Binds and draws the slot.
    void Set(const BoxSlot& slotInfo);
    // The slot's tap: starts a waiting box, shows a running one, opens a ready one.
    void OnClickList();
    // A slot with a box opens its information popup.
    void OnClickBoxInfo();
    // Refreshes the start-time copy and the ad button.
    void CheckBottomUI();
    void OnUpdateGameContentsTimer() override;
    void OnSyncAdCount() override { CheckBottomUI(); }
    // Takes another row's slot data (the tutorial's copy of a marked row).
    void CopyTutoData(const TimeBoxList& boxList);

    // Rolls each reward line of the box on its own; empty when every line missed.
    static std::vector<DLL_Datatables::cRandomFixReward> RollBox(
        const std::vector<DLL_Datatables::cTimeBox_RewardGroup>& lines);

    // Registers the row template under its list name.
    static void RegisterTemplate();

  private:
    // A slot holding a box with an attribute row; a box without a row is shown as an empty slot.
    bool HasBox() const {
        return boxSlot.boxType != DLL_Datatables::eItemType::IT_None && boxAttr.has_value();
    }
    void OpenBox();
    // One countdown step; finishes the slot when its time is up.
    void CountDown();
};
