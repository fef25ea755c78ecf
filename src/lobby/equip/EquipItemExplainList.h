#pragma once
// One explanation line of an equipment item.
#include "engine/core/Engine.h"
#include "ui/Widget.h"

class EquipItemExplainList : public engine::Component {
  public:
    engine::Ref<engine::ui::Label> explain;
};
