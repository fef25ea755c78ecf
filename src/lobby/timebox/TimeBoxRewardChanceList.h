#pragma once
// One row of a time box's reward chances: the kind of reward and its smallest and largest amount.
#include "data/tables/TableEnums.h"
#include "engine/core/Engine.h"
#include "ui/Widget.h"

class TimeBoxRewardChanceList : public engine::Component {
  public:
    static constexpr const char* kListName = "TimeBoxRewardChanceList";

    engine::Ref<engine::ui::Sprite> img;
    engine::Ref<engine::ui::Label> nameLb;
    engine::Ref<engine::ui::Label> value;

    // "ui_lobby" 100 with (min, max) when they differ, else 8 with max.
    void Set(DLL_Datatables::eItemUseType useType, float min, float max, DLL_Datatables::eItemType iT);

    static void RegisterTemplate();
};
