#pragma once
// Confirms the demolition of a built slot and shows what it refunds.
#include <cstdint>

#include "data/tables/containers/cMiningBuilding_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "ui/Widget.h"

class BuildingInfo;

class PopupBuildingDemolition : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupBuildingDemolition";

    engine::Ref<engine::ui::Sprite> buildingImg;
    engine::Ref<engine::ui::Label> buildingName;
    engine::Ref<engine::ui::Label> rewardLb;
    int32_t buildingIdx = -1;
    const DLL_Datatables::cBuilding_Lv* curLvData = nullptr;

    void Init() override {}
    void InitDemolition(const DLL_Datatables::cBuilding_Attribute& attr,
                        const DLL_Datatables::cBuilding_Lv& lvData, BuildingInfo& buildingInfo);
    // Empties the slot and credits the refund in one save; the reward popup only for a refund above 0.
    void OnClickDemolition();

    static void RegisterTemplate();
};
