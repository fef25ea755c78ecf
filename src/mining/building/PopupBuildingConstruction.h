#pragma once
// The construction list opened on an empty building slot: one row per buildable type.
#include <cstdint>
#include <vector>

#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"

class BuildingConstructionList;

class PopupBuildingConstruction : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupBuildingConstruction";
    static constexpr const char* kRowList = "BuildingConstructionList";

    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<engine::ui::ScrollView> scrollview;
    std::vector<engine::Ref<BuildingConstructionList>> buildingList;
    int32_t buildingIdx = -1;

    void Init() override {}
    void InitConstruction(int32_t buildIdx, bool isScrollReset);
    // A construction started: this list has done its work.
    void OnStartConstructing(BuildingInfo& info) override;
    void OnFinishConstructing(BuildingInfo& info) override;
    void OnUpdateSpaceResources(engine::Ref<engine::Transform> trans,
                                const DLL_Datatables::cItem_Attribute& attr,
                                const DLL_Datatables::cRandomReward& reward) override;

    static void RegisterTemplate();

  private:
    void SyncRows();
};
