#pragma once
// The shop's diamond section: the grid of diamond offers and the first-purchase-bonus banner.
#include "engine/core/Engine.h"
#include "ui/Layout.h"

class DiaStoreNameList : public engine::Component {
  public:
    static constexpr const char* kListName = "DiaStoreNameList";

    engine::Ref<engine::ui::Grid> listGrid;
    engine::Ref<engine::GameObject> diaBonusObj;
};
