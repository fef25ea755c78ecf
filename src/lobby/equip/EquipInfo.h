#pragma once
// The lobby's equipment page: the character model, the three equipment slots, the owned items of the
// chosen group with their copies gauges, the retention line, the stat summary, new marks and level-up-all.
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "framework/gamemanager/GameNotification.h"
#include "lobby/equip/CharacterStatusList.h"
#include "lobby/equip/EquipGroupTab.h"
#include "lobby/equip/EquipItemSlotList.h"
#include "lobby/equip/cHaveEquipOption.h"
#include "ui/Layout.h"

class EquipItemInfo;
class TemplateBuilder;

class EquipInfo : public GameNotification {
  public:
    // The effect sets EffectStart shows.
    enum class EquipEffect { None = 0, Weapon = 1, Armor = 2, Accessory = 3, LvUp = 4 };
    // The stat rows.
    static constexpr int kStatusAttack = 0, kStatusAttackSpeed = 1, kStatusHP = 2, kStatusHPRegen = 3;
    // The overall new mark after the three tab marks.
    static constexpr int kPageNewMark = 3;
    // The toggle group of the page's tabs.
    static constexpr int kTabToggleGroup = 2107;
    static constexpr const char* kIdleClip = "Battle_Idle_01";
    static constexpr const char* kAttackClip = "Attack_01";

    engine::Ref<engine::Transform> charPos;
    std::vector<engine::Ref<EquipItemSlotList>> equipmentSlots;
    std::vector<engine::Ref<CharacterStatusList>> mainStatusList;
    std::vector<engine::Ref<engine::GameObject>> newMarkObjs;
    engine::Ref<engine::GameObject> emptyObj;
    engine::Ref<engine::GameObject> allLvUpObj;
    engine::Ref<engine::ui::Grid> haveItemGrid;
    engine::Ref<engine::ui::ScrollView> haveScrollView;
    // The lobby pager's view; found above the page when the template leaves it unset.
    engine::Ref<engine::ui::ScrollView> mainScrollView;
    cHaveEquipOption haveOptionUI;
    std::vector<EquipGroupTab> tabList;
    std::vector<engine::Ref<engine::GameObject>> effectObjs;

    // Builds "Page_Equip" under the pager's grid (a root without one) with this component and its
    // children; returns the page.
    static engine::GameObject* BuildPage(const TemplateBuilder& b, engine::GameObject* grid);

    // Builds the page once from the save document.
    void InitEquipInfo();
    // Sets the filter and re-selects the tabs.
    void ForcedOnTabChange(DLL_Datatables::eEquipmentGroupType fil);

    // Bound in the template.
    void OnTabChange();
    void OnClickAllLvUp_EquipItem();
    void OnClickCharacter();
    // A slot's button: opens the item popup for the slot whose button was pressed, when it holds one.
    void OnClickSlotItem();
    // A row's button: opens the item popup for that row's item.
    void OpenItemPopup(EquipItemSlotList* list);

    void OnUpdateReward(const UpdateRewardData& updateData) override;
    void OnEquipItemChangeEnd(int32_t changeSlotIdx) override;
    void OnSyncNewMark() override;
    void OnUpdateStatus(DLL_Datatables::eAbilityType a) override;
    void OnCostumeChangeEnd(int32_t slotIdx, CostumeItemData& cosData) override;
    void OnSelectPreset(CostumeItemData& cosData) override;

    // Shows the effect objects of the set.
    void EffectStart(EquipEffect eE);
    // Rebuilds the character model from the equipped weapon.
    void InitCharacter();
    void SetMainCharacterBattleIdle();
    // The retention line of the shown group.
    void OnSyncHaveItemOption();
    // The stat summary.
    void OnSyncItemOption();
    void SetFilter();

    DLL_Datatables::eEquipmentGroupType filter() const { return equipItemFilter; }
    // The owned-item rows in display order.
    const std::vector<engine::Ref<EquipItemSlotList>>& haveRows() const { return haveEquipItemList; }
    engine::Animation* characterAnimation() const { return characterAni.Get(); }
    // The character model under charPos, or null.
    engine::GameObject* characterObject() const { return character_.Get(); }

  private:
    std::vector<engine::Ref<EquipItemSlotList>> haveEquipItemList;
    DLL_Datatables::eEquipmentGroupType equipItemFilter = DLL_Datatables::eEquipmentGroupType::EGT_Weapon;
    engine::Ref<engine::Animation> characterAni;
    engine::Ref<engine::GameObject> character_;
    engine::RoutineHandle idleRoutine_;

    static EquipItemInfo* Inventory();
    void InitEquipItemInfo();
    void InitEquipItemSlot();
    void InitHaveEquipItem(DLL_Datatables::eEquipmentGroupType startTab);
    void SetHaveItemDefaultSort();
    // Makes a row for the owned entry under the grid; null when the template is missing.
    EquipItemSlotList* MakeRow(const EquipItemData& entry, const DLL_Datatables::cEquipment_Attribute& attr,
                               bool doubleDrag);
    void SelectTabs();
    engine::Routine ResetScrollNextFrame();
    engine::Routine ReturnToIdle(float seconds);
};
