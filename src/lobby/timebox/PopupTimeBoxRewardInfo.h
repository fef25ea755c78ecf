#pragma once
// The rewards of an opened time box, with the opening sounds; it cannot be closed for its first 2 s.
#include <vector>

#include "data/tables/containers/cReward_DataTable.h"
#include "data/tables/containers/cTimeBox_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"
#include "ui/Tween.h"
#include "ui/Widget.h"

class PopupTimeBoxRewardInfo : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupTimeBoxRewardInfo";
    // Unscaled seconds before the popup may close.
    static constexpr float kCloseLockSec = 2.0f;

    engine::Ref<engine::ui::Grid> itemGrid;
    engine::Ref<engine::GameObject> boxAniPos;
    engine::Ref<engine::ui::Button> takeBtn;
    std::vector<engine::Ref<engine::ui::Tweener>> tweens;
    engine::Ref<engine::GameObject> closeBtnobj;
    bool isPlayAni = true;

    void InitTimeBoxReward(const DLL_Datatables::cTimeBox_Attribute& boxAtt,
                           const std::vector<DLL_Datatables::cRandomFixReward>& takeRewards);
    // Ignored while the close lock lasts.
    void ClosePopup() override;
    // Rows of one item type merged, values added, in order of first appearance.
    static std::vector<DLL_Datatables::cRandomFixReward> MergeByType(
        const std::vector<DLL_Datatables::cRandomFixReward>& rows);

    static void RegisterTemplate();

  private:
    engine::Routine WaitAfterCB(float t);
};
