#pragma once
// The merge result: the new robot's model, rarity badge and explanation; cannot close for 0.7 s.
#include <vector>

#include "data/tables/containers/cRobot_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "ui/Tween.h"
#include "ui/Widget.h"

class SCVAction;

class PopupRobotMergeResult : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupRobotMergeResult";

    // Models in rarity order: common, magic, rare, unique, legend.
    std::vector<engine::Ref<SCVAction>> scvList;
    engine::Ref<engine::ui::Label> explain;
    engine::Ref<engine::ui::Sprite> rarityImg;
    std::vector<engine::Ref<engine::ui::Tweener>> tweens;
    bool isPlayAni = true;

    void InitResult(const DLL_Datatables::cRobot_Merge& data);
    void ClosePopup() override;

    static void RegisterTemplate();
};
