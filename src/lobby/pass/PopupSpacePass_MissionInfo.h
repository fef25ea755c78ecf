#pragma once
// The mission pass's explanation page; it has no logic of its own.
#include "framework/popups/PopupBase.h"

class PopupSpacePass_MissionInfo : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupSpacePass_MissionInfo";

    static void RegisterTemplate();
};
