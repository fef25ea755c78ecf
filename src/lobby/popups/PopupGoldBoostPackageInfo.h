#pragma once
// The popup of the two gold-boost packages; it is the package popup as it is.
#include "lobby/popups/PopupPackageInfoBase.h"

class PopupGoldBoostPackageInfo : public PopupPackageInfoBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupGoldBoostPackageInfo";
};
