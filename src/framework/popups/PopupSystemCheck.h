#pragma once
// The exit question (and the other system checks, which have no texts or actions): OK quits for Exit;
// only Exit may be closed.
#include "engine/values/Enum.h"
#include "framework/popups/PopupBase.h"

#define SystemCheckState_LIST(X) X(None, 0) X(Exit, 1) X(ForcedUpdate, 2) X(Inspection, 3) X(ReviewEvent, 4)
STARHOLD_ENUM(SystemCheckState, SystemCheckState_LIST)

class PopupSystemCheck : public PopupBase {
  public:
    engine::Ref<engine::ui::Label> titleLb;
    engine::Ref<engine::ui::Label> okLb;
    engine::Ref<engine::ui::Label> cancelLb;
    SystemCheckState state = SystemCheckState::None;

    // Stores the state; Exit sets its texts, the others keep the template's.
    void InitSystemCheck(SystemCheckState s);
    void OnClickOK();
    void ClosePopup() override;
};
