#pragma once
// One equipment slot widget or one owned-item row of the equipment page: icon, rarity background,
// level, copies gauge and the equip, lock and new marks.
#include <cstdint>

#include "data/tables/TableEnums.h"
#include "data/tables/containers/cEquipment_DataTable.h"
#include "engine/core/Engine.h"
#include "lobby/EquipItemData.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class EquipItemSlotList : public engine::Component {
  public:
    static constexpr const char* kListName = "EquipItemSlotList";
    static constexpr const char* kGaugeNormal = "gauge_level_01";
    static constexpr const char* kGaugeFull = "gauge_level_02";
    static constexpr const char* kEmptyBG = "Img_EquipItem_Empty";

    DLL_Datatables::eEquipmentGroupType slotType = DLL_Datatables::eEquipmentGroupType::EGT_None;
    engine::Ref<engine::ui::Sprite> dafaultImg;
    engine::Ref<engine::ui::Sprite> itemBG;
    engine::Ref<engine::Transform> iconPos;
    engine::Ref<engine::ui::Label> TopRVal;
    engine::Ref<engine::ui::ProgressBar> progress;
    engine::Ref<engine::ui::Label> progressVal;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> equipObj;
    engine::Ref<engine::GameObject> newObj;
    // The widget's own copy of the item it shows.
    EquipItemData ItemInfo;
    int32_t maxLv = 0;

    // Slot widget: shows the entry (empty slots show the group's empty picture).
    void Set(const EquipItemData& data);
    // Owned-item row: as Set without the slot index, plus the maximum level and the copies gauge.
    void SetHaveItem(const EquipItemData& data, const DLL_Datatables::cEquipment_Attribute& eAtt);
    void OnSyncHaveItem(const EquipItemData& data, const DLL_Datatables::cEquipment_Attribute& att) {
        SetHaveItem(data, att);
    }
    // Back to the empty look.
    void InitList();
    // The gauge is full and the item is below its maximum level.
    bool IsLvUpPossibleItem() const;
    void SetEquip(bool active);
    void SetLock(bool active);
    void SetActive(bool active);
    // Takes the group, the item, the maximum level and the click handlers of another widget.
    void CopyToEquipmentSlotList(const EquipItemSlotList& list);

  private:
    // The item's icon under iconPos, while one is shown.
    engine::Ref<engine::GameObject> icon_;
    // Shows the item part shared by slots and rows.
    void ShowItem();
    void SetGaugeSprite(const char* sprite);
};
