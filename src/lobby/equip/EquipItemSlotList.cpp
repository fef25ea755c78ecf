/*
 * Draws one equipment item on a widget, either as a fixed slot or as an owned-item row. Set and
 * SetHaveItem both copy the entry first, clear the widget with InitList and then call ShowItem for
 * the part they share, so nothing the previous item switched on survives into the new one.
 * SetHaveItem goes on to fill the copies gauge, and IsLvUpPossibleItem later reads its answer back
 * from that gauge and maxLv.
 */
#include "lobby/equip/EquipItemSlotList.h"

#include <string>

#include "data/localization/NuvLocalization.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/Icon_ETC.h"

using namespace DLL_Datatables;

// Clears the lock and equip marks as well, so a caller that wants them must use SetLock and
// SetEquip after filling the widget, not before.
void EquipItemSlotList::InitList() {
    if (engine::GameObject* old = icon_.Get()) engine::DestroyImmediate(old);
    icon_ = nullptr;
    if (newObj) newObj->SetActive(false);
    if (lockObj) lockObj->SetActive(false);
    if (equipObj) equipObj->SetActive(false);
    if (TopRVal) TopRVal->gameObject()->SetActive(false);
    if (progress) progress->gameObject()->SetActive(false);
    if (itemBG) itemBG->spriteName = kEmptyBG;
    gameObject()->SetActive(true);
    // The empty picture is looked up by ItemInfo.slotType, which is why the entry is copied before
    // this reset runs.
    if (dafaultImg) {
        dafaultImg->gameObject()->SetActive(true);
        if (const TableManager* tables = TableManager::Instance())
            for (const auto& row : tables->Equipment_DataTable.Equipment_Slot)
                if (row.EquipmentGroupType == ItemInfo.slotType) {
                    dafaultImg->spriteName = row.EmptySlotImg;
                    break;
                }
    }
}

void EquipItemSlotList::Set(const EquipItemData& data) {
    // CopyTo reads from its argument: data is const here, so ItemInfo is the side that gets
    // filled.
    ItemInfo.CopyTo(data);
    ItemInfo.slotIdx = data.slotIdx;
    InitList();
    // An empty entry stops here and keeps the group's empty picture that InitList has just shown.
    if (ItemInfo.itemType == eItemType::IT_None) return;
    ShowItem();
}

void EquipItemSlotList::ShowItem() {
    if (const TableManager* tables = TableManager::Instance())
        for (const auto& row : tables->Equipment_DataTable.Equipment_Rarity)
            if (row.RarityType == ItemInfo.rarity) {
                if (itemBG) itemBG->spriteName = row.BackGroundImg;
                break;
            }
    if (dafaultImg) dafaultImg->gameObject()->SetActive(false);
    if (engine::Transform* parent = iconPos.Get()) {
        if (Icon_ETC* icon =
                GameManager::Instance()->MakeIcon<Icon_ETC>(parent->gameObject(), "Icon_ETC", false)) {
            icon->Set(ItemInfo.itemType, static_cast<float>(ItemInfo.cnt));
            if (icon->val) icon->val->gameObject()->SetActive(false);
            icon_ = engine::Ref<engine::GameObject>(icon->gameObject());
        }
    }
    if (TopRVal) {
        TopRVal->SetText(NuvLocalization::Format("ui_lobby", 95, ItemInfo.lv));
        TopRVal->gameObject()->SetActive(true);
    }
}

void EquipItemSlotList::SetGaugeSprite(const char* sprite) {
    if (!progress) return;
    // The bar holds its foreground as a plain widget, so the cast is needed to reach spriteName; a
    // foreground of another kind keeps its look.
    if (auto* fg = dynamic_cast<engine::ui::Sprite*>(progress->foregroundWidget.Get()))
        fg->spriteName = sprite;
}

void EquipItemSlotList::SetHaveItem(const EquipItemData& data, const cEquipment_Attribute& eAtt) {
    (void)eAtt;
    ItemInfo.CopyTo(data);
    InitList();
    if (ItemInfo.itemType == eItemType::IT_None) return;
    ShowItem();
    maxLv = GameManager::Instance()->GetEquipItemMaxLv(ItemInfo.rarity);
    if (!progress) return;
    SetGaugeSprite(kGaugeNormal);
    if (ItemInfo.lv < maxLv) {
        const cEquipment_Lvup* step = nullptr;
        if (const TableManager* tables = TableManager::Instance())
            for (const auto& row : tables->Equipment_DataTable.Equipment_Lvup)
                if (row.RarityType == ItemInfo.rarity && row.Lv == ItemInfo.lv) {
                    step = &row;
                    break;
                }
        if (step) {
            if (progressVal)
                progressVal->SetText(NuvLocalization::Format("ui_lobby", 7, ItemInfo.cnt, step->NeedCount));
            // A zero count in the table counts as one, so the gauge never divides by zero.
            const float need = static_cast<float>(step->NeedCount > 0 ? step->NeedCount : 1);
            // With 3 copies of 4 needed the ratio is 0.75 and the normal sprite stays; with 6 of 4
            // it is 1.5, which brings the full sprite and the new mark.
            const float ratio = static_cast<float>(ItemInfo.cnt) / need;
            progress->SetValueSilently(ratio);
            if (ratio >= 1.0f) {
                SetGaugeSprite(kGaugeFull);
                if (newObj) newObj->SetActive(true);
            }
        } else {
            engine::Debug::LogError(engine::Format("not Find curLvData rarity = {0} lv = {1}",
                                                   engine::EnumName(ItemInfo.rarity), ItemInfo.lv));
        }
    } else {
        // At the maximum level the bar is full but keeps the normal sprite and no new mark, since
        // no further level can be bought with copies.
        if (progressVal) progressVal->SetText(NuvLocalization::Format("ui_lobby", 96));
        progress->SetValueSilently(1.0f);
    }
    progress->gameObject()->SetActive(true);
}

// A full bar alone is not enough, because an item at its maximum level also has one; the level
// test tells the two apart.
bool EquipItemSlotList::IsLvUpPossibleItem() const {
    return progress && progress->value() >= 1.0f && ItemInfo.lv < maxLv;
}

void EquipItemSlotList::SetEquip(bool active) {
    if (equipObj) equipObj->SetActive(active);
}

void EquipItemSlotList::SetLock(bool active) {
    if (lockObj) lockObj->SetActive(active);
}

void EquipItemSlotList::SetActive(bool active) {
    gameObject()->SetActive(active);
}

// Copies data only and redraws nothing: icon, labels and gauge stay as they were, and
// ItemInfo.slotIdx keeps this widget's own value.
void EquipItemSlotList::CopyToEquipmentSlotList(const EquipItemSlotList& list) {
    slotType = list.slotType;
    ItemInfo.lv = list.ItemInfo.lv;
    ItemInfo.cnt = list.ItemInfo.cnt;
    ItemInfo.slotType = list.ItemInfo.slotType;
    ItemInfo.itemType = list.ItemInfo.itemType;
    ItemInfo.rarity = list.ItemInfo.rarity;
    maxLv = list.maxLv;
    if (btn && list.btn) btn->onClick = list.btn->onClick;
}
