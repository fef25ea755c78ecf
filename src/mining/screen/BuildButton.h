#pragma once
// One building slot of the base screen: empty marker, or the building's picture and level, with the
// construction effect while it is built.
#include <cstdint>

#include "data/tables/containers/cMiningBuilding_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class BuildingInfo;
class ObjectPoolReturn;

class BuildButton : public engine::Component {
  public:
    engine::Ref<engine::ui::Label> lvLb;
    engine::Ref<engine::ui::Sprite> img;
    engine::Ref<engine::GameObject> emptyObj;
    engine::Ref<engine::ui::Button> btn;
    // The row of the slot's building type; null for an empty slot.
    const DLL_Datatables::cBuilding_Attribute* attr = nullptr;
    // The slot's number in the document; -1 before one is given.
    int32_t buildingIdx = -1;
    engine::Ref<ObjectPoolReturn> constructingEffect;

    // Hides every part.
    void InitObject();
    // Redraws from the slot.
    void OnSyncConstructing();
    // The empty marker is shown.
    bool IsEmpty() const;
    // The slot shown, or null.
    BuildingInfo* Building() const;
};
