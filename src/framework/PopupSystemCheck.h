#pragma once
// The exit question (and the other system checks): OK quits for Exit; only Exit may be closed.
#include "engine/Enum.h"
#include "framework/PopupBase.h"

#define SystemCheckState_LIST(X) X(None, 0) X(Exit, 1) X(ForcedUpdate, 2) X(Inspection, 3) X(ReviewEvent, 4)
STARHOLD_ENUM(SystemCheckState, SystemCheckState_LIST)

class PopupSystemCheck : public PopupBase {
  public:
    SystemCheckState state = SystemCheckState::None;

    void InitSystemCheck(SystemCheckState s) { state = s; }
    void OnClickOK();
    void ClosePopup() override;
};
