#pragma once
// The reward popup: reveals the rewards one icon after another, with an opening effect per icon and a
// glow behind rare equipment, and cannot be closed until the reveal has finished.
#include <vector>

#include "data/tables/TableEnums.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "engine/values/DotNetMap.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"

class PopupShowReward : public PopupBase {
  public:
    // One reward as shown.
    struct cDisplayReward {
        DLL_Datatables::eItemType ItemType = DLL_Datatables::eItemType::IT_None;
        float ItemValue = 0.0f;
        void Convert(const DLL_Datatables::cRandomReward& row);
        void Convert(const DLL_Datatables::cRandomFixReward& row);
    };

    // The pause after each icon, and the extra pause per rarity step above RT_3.
    static constexpr float kIconInterval = 0.028f;
    static constexpr float kRarityInterval = 0.3f;
    static constexpr float kEndWait = 0.5f;

    engine::Ref<engine::ui::Grid> itemGrid;
    // True from creation until the reveal ends.
    bool isPlayAni = true;
    std::vector<engine::Ref<ObjectPoolReturn>> effectList;
    std::vector<cDisplayReward> displayList;
    bool isApplyGoldBoost = false;

    void InitReward(bool bApplyGoldBoost, const std::vector<DLL_Datatables::cRandomReward>& rewards);
    void InitReward(bool bApplyGoldBoost, const std::vector<DLL_Datatables::cRandomFixReward>& rewards);
    // Runs the reveal again.
    void StartReawrdEffect();
    // Summed value per item type, in order of first appearance.
    engine::DotNetMap<DLL_Datatables::eItemType, DLL_Datatables::cRandomReward> GroupRewardsByType() const;
    // Refused during the reveal; afterwards closes and lets the lobby show its next automatic popup.
    void ClosePopup() override;

  private:
    engine::Routine RevealRoutine();
    engine::RoutineHandle revealHandle;
};
