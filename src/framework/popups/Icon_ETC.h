#pragma once
// The item icon drawn wherever an item is shown (rewards, shop rows, equipment slots, time boxes,
// missions, the battle result): sprites and texts come from the item table; each Set redraws it whole.
#include <optional>
#include <string>

#include "data/tables/TableEnums.h"
#include "data/tables/containers/cItem_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Widget.h"

class Icon_ETC : public engine::Component {
  public:
    engine::Ref<engine::ui::Sprite> bg;
    engine::Ref<engine::ui::Sprite> img;
    engine::Ref<engine::ui::Label> val;
    engine::Ref<engine::ui::Label> centerVal;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> ribbonObj;
    engine::Ref<engine::ui::Label> ribbonLb;
    DLL_Datatables::eRarityType rarity = DLL_Datatables::eRarityType::RT_None;
    // The x2 mark of boosted gold; some templates have none.
    engine::Ref<engine::GameObject> x2Obj;
    // The item shown (a copy of its row), none before the first Set.
    std::optional<DLL_Datatables::cItem_Attribute> itemAttr;

    // Draws an item with an amount.
    void Set(const DLL_Datatables::cItem_Attribute& att, float cnt);
    // The same after looking the item row up; logs "<type> attr error" and leaves the icon when there
    // is no row.
    void Set(DLL_Datatables::eItemType iT, float cnt);
    // Shows the x2 mark on gold while a gold boost is held.
    void OnSyncX2();
    void SetShopImg(const std::string& iconName);
    void SetItemDefaultImg(DLL_Datatables::eEquipmentGroupType group);
    // Uses the shown item's type, so it follows a Set.
    void SetItemDefaultImg(DLL_Datatables::eItemUseType useType);
    // The ribbon with the text, or the default ribbon text when it is empty.
    void SetRibbon(const std::string& txt);

  private:
    void HideX2();
};

// Marks character icons; it has no behaviour.
class Icon_Character : public engine::Component {};
