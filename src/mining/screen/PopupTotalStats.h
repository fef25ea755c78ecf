#pragma once
// The base's summed bonuses: one row per displayed effect of the mining table.
#include <vector>

#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"

class ConstructionExplainList;

class PopupTotalStats : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupTotalStats";
    static constexpr const char* kRowList = "ConstructionExplainList";

    engine::Ref<engine::ui::ScrollView> scrollview;
    engine::Ref<engine::ui::Grid> grid;
    std::vector<engine::Ref<ConstructionExplainList>> rows;

    void Init() override {}
    void InitStats();

    static void RegisterTemplate();
};
