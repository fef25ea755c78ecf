/*
 * Fills an item icon's sprites and labels from an item table row and an amount. The overload
 * taking a type looks the row up and hands it to the overload taking a row, which does the drawing
 * and keeps a copy in itemAttr. OnSyncX2 and the SetItemDefaultImg overload for a use type read
 * that copy, so what they show depends on the last Set. Set also hides the ribbon and the x2 mark,
 * so SetRibbon and OnSyncX2 have to come after it.
 */
#include "framework/popups/Icon_ETC.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "data/localization/NuvLocalization.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"

using DLL_Datatables::cEquipment_Attribute;
using DLL_Datatables::cEquipment_Rarity;
using DLL_Datatables::cItem_Attribute;
using DLL_Datatables::eItemType;
using DLL_Datatables::eItemUseType;

namespace {

// Toward zero, and within range: a non-finite or huge amount must not be undefined behaviour.
int64_t Truncate(float cnt) {
    // NaN compares false with everything, so it would slip past both range tests below and reach
    // the cast.
    if (std::isnan(cnt)) return 0;
    // 9.2e18 lies just under 2^63 (about 9.223e18), so whatever passes both tests fits an int64_t.
    // Within range 2.9 gives 2 and -2.9 gives -2.
    if (cnt >= 9.2e18f) return std::numeric_limits<int64_t>::max();
    if (cnt <= -9.2e18f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(cnt);
}

bool IsTwoDecimalCurrency(const cItem_Attribute& att) {
    if (att.ItemUseType == eItemUseType::IUT_Finance && att.ItemType == eItemType::IT_Dollar) return true;
    return att.ItemUseType == eItemUseType::IUT_SecondFinance &&
           (att.ItemType == eItemType::IT_Tin || att.ItemType == eItemType::IT_Tungsten ||
            att.ItemType == eItemType::IT_Helium3);
}

void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace

void Icon_ETC::Set(const cItem_Attribute& att, float cnt) {
    if (centerVal) centerVal->gameObject()->SetActive(false);
    SetActive(lockObj, false);
    itemAttr = att;

    if (img) img->spriteName = att.IconImageSmall;
    if (bg) bg->spriteName = att.BackGroundImg;

    const int64_t amount = Truncate(cnt);
    std::string text = NuvLocalization::Format("ui_lobby", 5, amount);
    if (IsTwoDecimalCurrency(att))
        text = NuvLocalization::Format("ui_lobby", 5, GameUtils::NumberFormat(amount, "F2"));
    if (val) val->SetText(text);

    if (att.ItemUseType == eItemUseType::IUT_Equipment) {
        if (const TableManager* tables = TableManager::Instance()) {
            const cEquipment_Attribute* equipment = nullptr;
            // Equipment takes its background from its rarity: item type to equipment row, then
            // rarity to rarity row, the first match winning in both. If either lookup finds
            // nothing, the item's own background set above stays.
            for (const auto& row : tables->Equipment_DataTable.Equipment_Attribute)
                if (row.EquipmentType == att.ItemType) {
                    equipment = &row;
                    break;
                }
            if (equipment) {
                for (const cEquipment_Rarity& row : tables->Equipment_DataTable.Equipment_Rarity)
                    if (row.RarityType == equipment->RarityType) {
                        if (bg) bg->spriteName = row.BackGroundImg;
                        break;
                    }
                rarity = equipment->RarityType;
            }
        }
    }

    // An icon that is drawn again may still carry these marks from its previous item.
    SetActive(ribbonObj, false);
    HideX2();
}

void Icon_ETC::Set(eItemType iT, float cnt) {
    const TableManager* tables = TableManager::Instance();
    const cItem_Attribute* row =
        tables ? DLL_Datatables::GetItemAttribute(tables->Item_DataTable, iT) : nullptr;
    if (!row) {
        engine::Debug::LogError(engine::EnumName(iT) + " attr error");
        return;
    }
    Set(*row, cnt);
}

void Icon_ETC::OnSyncX2() {
    if (!x2Obj || !itemAttr) return;
    // Turns the mark off as well as on, so calling it again after the boost has changed brings the
    // icon up to date.
    x2Obj->SetActive(GameManager::Instance()->IsGoldBoost() && itemAttr->ItemType == eItemType::IT_Gold);
}

void Icon_ETC::SetShopImg(const std::string& iconName) {
    if (img) img->spriteName = iconName;
}

void Icon_ETC::SetItemDefaultImg(DLL_Datatables::eEquipmentGroupType group) {
    if (img) img->spriteName = GameManager::Instance()->GetDefaultImgName(group);
    HideX2();
}

void Icon_ETC::SetItemDefaultImg(eItemUseType useType) {
    const eItemType shown = itemAttr ? itemAttr->ItemType : eItemType::IT_None;
    if (img) img->spriteName = GameManager::Instance()->GetDefaultImgName(useType, shown);
    HideX2();
}

void Icon_ETC::SetRibbon(const std::string& txt) {
    SetActive(ribbonObj, true);
    if (ribbonLb) ribbonLb->SetText(txt.empty() ? NuvLocalization::Format("ui_lobby", 187) : txt);
}

void Icon_ETC::HideX2() {
    SetActive(x2Obj, false);
}
