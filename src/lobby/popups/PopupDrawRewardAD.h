#pragma once
// The reveal of an ad draw's items.
#include <vector>

#include "lobby/popups/DrawRevealPopup.h"

class PopupDrawRewardAD : public DrawRevealPopup {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupDrawRewardAD";

    // Starts the reveal of the ad draw's items.
    void InitReward(const std::vector<DLL_Datatables::cRandomFixReward>& reward);

    static void RegisterTemplate();
};
