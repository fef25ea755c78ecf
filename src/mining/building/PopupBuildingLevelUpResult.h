#pragma once
// Announces a finished level of a building; closing is refused for its first 0.3 s.
#include "framework/helpers/voidDelegate.h"
#include "framework/popups/PopupBase.h"
#include "ui/Widget.h"

class BuildingInfo;

class PopupBuildingLevelUpResult : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupBuildingLevelUpResult";
    static constexpr float kLockTime = 0.3f;

    engine::Ref<engine::ui::Label> openLb;
    engine::Ref<engine::ui::Sprite> buildImg;
    voidDelegate callBack;
    // True while closing is refused.
    bool isPlayAni = false;

    void Init() override {}
    void InitLevelUp(const BuildingInfo& bI);
    void SetCloseCallback(voidDelegate c) { callBack = std::move(c); }
    void ClosePopup() override;

    static void RegisterTemplate();

  private:
    engine::Routine LockRoutine();
};
