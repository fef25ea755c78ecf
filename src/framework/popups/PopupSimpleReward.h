#pragma once
// A queued reward toast: shown by the popup manager one at a time, each for RemoveTime seconds of
// unscaled time.
#include "framework/popups/PopupBase.h"

class PopupSimpleReward : public PopupBase {
  public:
    engine::Ref<engine::Transform> RewardIconPos;
    engine::Ref<engine::ui::Label> TitleLabel;
    engine::Ref<engine::ui::Label> NameLabel;
    float RemoveTime = 2.0f;

    // Shows the toast and counts down; at the end runs `remove`, then the OK callback.
    void Active(voidDelegate remove);
    void Update() override;

  private:
    voidDelegate onRemove;
    bool counting = false;
};
