#pragma once
// The battle screen.
#include "framework/popups/PopupBase.h"

class PopupIngame : public PopupBase {
  public:
    // The battle screen's pause, also reached by the back key while it is the current popup.
    virtual void OnClickPause() {}
};
