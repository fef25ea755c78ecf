#pragma once
// The level-up popup of a built slot: its effects now and at the next level, the upgrade with its price
// and time, the accelerations while it is under construction, and the way to demolition.
#include <cstdint>
#include <vector>

#include "data/tables/containers/cMiningBuilding_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class BuildingInfo;
class BuildingUpgradeExplainList;

class PopupBuildingLevelUp : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupBuildingLevelUp";

    engine::Ref<engine::ui::Label> explain;
    engine::Ref<engine::ui::Label> progressExplain;
    engine::Ref<engine::ui::Label> remainTime;
    engine::Ref<engine::ui::Label> buildingName;
    engine::Ref<engine::ui::Label> curLv;
    engine::Ref<engine::ui::Label> nextLv;
    engine::Ref<engine::ui::Label> upgradeTime;
    engine::Ref<engine::ui::Label> costValue;
    engine::Ref<engine::ui::Label> maxLb;
    engine::Ref<engine::ui::Label> adCnt;
    engine::Ref<engine::ui::ProgressBar> progress;
    engine::Ref<engine::ui::Sprite> buildImg;
    std::vector<engine::Ref<BuildingUpgradeExplainList>> upgradeExplains;
    engine::Ref<engine::GameObject> needDollarObj;
    // 0 upgrade, 1 acceleration, 2 maximum level.
    std::vector<engine::Ref<engine::GameObject>> bottomBtns;
    engine::Ref<engine::GameObject> arrow;
    // The slot shown (its number; the slot itself is read from the document each time).
    int32_t buildingIdx = -1;
    // Rows of the loaded tables; null when missing.
    const DLL_Datatables::cBuilding_Attribute* mainAttr = nullptr;
    const DLL_Datatables::cBuilding_Lv* nextLvData = nullptr;
    const DLL_Datatables::cBuilding_Lv* curLvData = nullptr;

    void Init() override {}
    void InitBuildingUpgrade(BuildingInfo& buildingInfo);
    // Redraws levels, rows, countdown and bottom groups from the slot.
    void OnSyncConstructing();
    void OnSyncTimer();
    void OnSyncBottom();
    void OnSyncAdCount() override;

    // Refusals (missing row, shortage, 491), else pays and starts in one save and shows 513.
    void OnClickUpgrade();
    void OnClickReduceTime();
    void OnClickADReduceTime();
    void OnClickDemolition();

    void OnStartConstructing(BuildingInfo& info) override;
    void OnFinishConstructing(BuildingInfo& info) override;
    void OnUpdateSpaceResources(engine::Ref<engine::Transform> trans,
                                const DLL_Datatables::cItem_Attribute& attr,
                                const DLL_Datatables::cRandomReward& reward) override;
    void OnUpdateGameContentsTimer() override;
    void OnSuccessShowAD(DLL_Datatables::eAdsType callState) override;

    // The slot shown, or null.
    BuildingInfo* Building() const;

    static void RegisterTemplate();
};
