#pragma once
// One time-box slot on the main page. This is the row's frame: it shows whether the slot holds a box
// and in which state; starting, speeding up and opening boxes come with the time boxes' own code.
#include "content/BoxSlot.h"
#include "framework/gamemanager/GameNotification.h"
#include "ui/Controls.h"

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
    BoxSlot boxSlot;

    // Shows the slot.
    void Set(const BoxSlot& slot);
    // The slot's tap; an empty slot does nothing.
    void OnClickList();
    // Takes another row's slot data (the tutorial's copy of a marked row).
    void CopyTutoData(const TimeBoxList& boxList);

    // Registers the row template under its list name.
    static void RegisterTemplate();
};
