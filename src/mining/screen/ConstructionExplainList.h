#pragma once
// One row of the total-stats list: an effect's name and its summed value.
#include "engine/core/Engine.h"
#include "ui/Widget.h"

class ConstructionExplainList : public engine::Component {
  public:
    engine::Ref<engine::ui::Label> explain;
    engine::Ref<engine::ui::Label> value;
};
