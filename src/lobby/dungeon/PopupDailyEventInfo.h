#pragma once
// The daily dungeon list: one DailyDungeonInfoList row per Dungeon_Attribute row, in table order.
#include <vector>

#include "data/tables/TableEnums.h"
#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"

class DailyDungeonInfoList;

class PopupDailyEventInfo : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupDailyEventInfo";

    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<engine::ui::ScrollView> scrollView;
    std::vector<engine::Ref<DailyDungeonInfoList>> list;

    // Makes and lays out the rows (again when called again).
    void InitDailyEvent();
    // Opens the stage popup of every row of that dungeon (the lobby's way back from a dungeon battle).
    void ForcedOpen(DLL_Datatables::eDungeonGroupType dT);

    void OnSyncAdCount() override;
    void OnUpdateReward(const UpdateRewardData& updateData) override;

    static void RegisterTemplate();
};
