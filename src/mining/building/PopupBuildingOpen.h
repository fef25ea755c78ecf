#pragma once
// Announces a building type that the command center's new level opened; closing is refused for its
// first 0.7 s.
#include "data/tables/containers/cMiningBuilding_DataTable.h"
#include "framework/helpers/voidDelegate.h"
#include "framework/popups/PopupBase.h"
#include "ui/Widget.h"

class PopupBuildingOpen : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupBuildingOpen";
    static constexpr float kLockTime = 0.7f;

    engine::Ref<engine::ui::Label> openLb;
    engine::Ref<engine::ui::Sprite> buildImg;
    engine::Ref<engine::ui::Label> explain;
    voidDelegate callBack;
    bool isPlayAni = false;

    void Init() override {}
    void InitBuildingOpen(const DLL_Datatables::cBuilding_Attribute& attr);
    void SetCloseCallback(voidDelegate c) { callBack = std::move(c); }
    void ClosePopup() override;

    static void RegisterTemplate();

  private:
    engine::Routine LockRoutine();
};
