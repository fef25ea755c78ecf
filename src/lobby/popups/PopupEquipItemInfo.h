#pragma once
// The popup of one owned equipment item: icon, rarity, name, explanation, level, copies gauge and its
// two effects, with the equip and level-up buttons.
#include <optional>
#include <vector>

#include "data/tables/containers/cEquipment_DataTable.h"
#include "engine/core/Engine.h"
#include "framework/popups/PopupBase.h"
#include "lobby/EquipItemData.h"
#include "lobby/equip/EquipItemSlotList.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class PopupEquipItemInfo : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupEquipItemInfo";
    static constexpr int kEquipBtn = 0, kEquipedBtn = 1, kLvUpBtn = 2;

    engine::Ref<EquipItemSlotList> itemList;
    engine::Ref<engine::ui::Sprite> rarityColor;
    engine::Ref<engine::ui::Sprite> rarity;
    engine::Ref<engine::ui::Label> itemName;
    engine::Ref<engine::ui::Label> lv;
    engine::Ref<engine::ui::Label> lvGauge;
    engine::Ref<engine::ui::Label> explain;
    engine::Ref<engine::ui::ProgressBar> progress;
    engine::Ref<engine::GameObject> equipOption;
    engine::Ref<engine::GameObject> haveOption;
    engine::Ref<engine::ui::Label> equipOptionVal;
    engine::Ref<engine::ui::Label> haveOptionVal;
    // 0 equip, 1 shown instead of equip while the item is equipped, 2 level up.
    std::vector<engine::Ref<engine::ui::Button>> btns;
    engine::Ref<engine::ui::Grid> btnGrid;

    // The popup's own copy of the item.
    EquipItemData equipData;
    std::optional<DLL_Datatables::cEquipment_Attribute> equipmentAttr;
    bool isLvUpPossible = false;

    // Fills the popup for a copy of the item.
    void InitEquipItemInfo(const EquipItemData& data);
    // Puts the item into its group's slot, saves, broadcasts, closes and shows the notice.
    void OnClickEquip();
    // Raises the item as far as its copies allow; the popup stays and redraws through its hook.
    void OnClickLvUp_EquipItem();
    void OnUpdateReward(const UpdateRewardData& updateData) override;

    static void RegisterTemplate();
};
