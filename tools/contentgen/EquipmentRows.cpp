// The equipment family: the three slots, the six rarities, every weapon, armour and helmet with its
// weapon kind, the copies each level step costs and the two effects of every item at every level.
#include <cmath>
#include <string>

#include "ContentGen.h"
#include "data/tables/TableManager.h"

namespace contentgen {
namespace {

using DLL_Datatables::eCharacterAttackType;
using DLL_Datatables::eEffectType;
using DLL_Datatables::eEquipmentGroupType;
using DLL_Datatables::eItemType;
using DLL_Datatables::eRarityType;

constexpr int32_t kWeapons = 20, kArmours = 12, kHelmets = 12;
// Five weapons of one kind, one of each rarity 1-5; armour and helmets come two to a rarity.
constexpr int32_t kWeaponsPerKind = 5, kPerRarity = 2;
// A rarity's items level up to five times its rank.
constexpr int32_t kLevelsPerRarity = 5;
// Effects grow by this factor a rarity and by a tenth of the level-1 value a level.
constexpr double kRarityGrowth = 1.6, kLevelGrowth = 0.1;
// Effect explanations: 6800 + the effect type.
constexpr int32_t kEffectTextBase = 6800;

struct Group {
    eEquipmentGroupType group;
    eItemType first;
    int32_t count;
    eEffectType equip;
    double equipBase;
    eEffectType retention;
    double retentionBase;
    const char* emptySlotImg;
};

constexpr Group kGroups[] = {
    {eEquipmentGroupType::EGT_Weapon, eItemType::IT_Weapon_1, kWeapons, eEffectType::ET_ATK_D, 5.0,
     eEffectType::ET_AttackRate_2, 0.01, "Img_EmptySlot_Weapon"},
    {eEquipmentGroupType::EGT_Armor, eItemType::IT_Armor_1, kArmours, eEffectType::ET_HP_D, 50.0,
     eEffectType::ET_MaxHPRate_2, 0.01, "Img_EmptySlot_Armor"},
    {eEquipmentGroupType::EGT_Helmet, eItemType::IT_Helmet_1, kHelmets, eEffectType::ET_HPRegen_D, 1.0,
     eEffectType::ET_HPRegenRate_2, 0.01, "Img_EmptySlot_Helmet"},
};

// The rarity colours, common to mythic.
constexpr const char* kRarityColors[] = {"9E9E9E", "4CAF50", "2196F3", "9C27B0", "FF9800", "F44336"};

eRarityType RarityOf(const Group& g, int32_t n) {
    const int32_t r = g.group == eEquipmentGroupType::EGT_Weapon ? (n - 1) % kWeaponsPerKind + 1
                                                                 : (n + kPerRarity - 1) / kPerRarity;
    return static_cast<eRarityType>(r);
}

eItemType ItemOf(const Group& g, int32_t n) {
    return static_cast<eItemType>(engine::EnumValue(g.first) + n - 1);
}

// Flat values keep one decimal, rates three.
float Round(double v, double unit) {
    return static_cast<float>(std::round(v / unit) * unit);
}

float Effect(double base, int32_t rarity, int32_t lv, double unit) {
    return Round(base * std::pow(kRarityGrowth, rarity - 1) * (1.0 + kLevelGrowth * (lv - 1)), unit);
}

}  // namespace

std::vector<std::string_view> FillEquipmentRows(TableManager& tables) {
    auto& t = tables.Equipment_DataTable;
    t.Equipment_Slot.clear();
    t.Equipment_Rarity.clear();
    t.Equipment_Attribute.clear();
    t.Equipment_Lvup.clear();
    t.Equipment_Status.clear();
    t.Equipment_CostumeMapping.clear();

    int32_t slotIdx = 1;
    for (const Group& g : kGroups) {
        DLL_Datatables::cEquipment_Slot row;
        row.SlotIDX = slotIdx++;
        row.EquipmentGroupType = g.group;
        row.EmptySlotImg = g.emptySlotImg;
        t.Equipment_Slot.push_back(row);
    }

    for (int32_t r = 1; r <= 6; ++r) {
        DLL_Datatables::cEquipment_Rarity row;
        row.RarityType = static_cast<eRarityType>(r);
        row.BackGroundImg = "Img_EquipItem_BG_" + std::to_string(r);
        row.RarityImg = "Img_Rarity_" + std::to_string(r);
        row.ColorCode = kRarityColors[r - 1];
        t.Equipment_Rarity.push_back(row);

        // The last row only ends the table: its count is never spent.
        const int32_t maxLv = kLevelsPerRarity * r;
        for (int32_t lv = 1; lv <= maxLv; ++lv) {
            DLL_Datatables::cEquipment_Lvup up;
            up.RarityType = row.RarityType;
            up.Lv = lv;
            up.NeedCount = 1 + lv / 3;
            t.Equipment_Lvup.push_back(up);
        }
    }

    // Item types ascending: helmets, armour, weapons.
    for (auto it = std::rbegin(kGroups); it != std::rend(kGroups); ++it) {
        const Group& g = *it;
        for (int32_t n = 1; n <= g.count; ++n) {
            const eItemType item = ItemOf(g, n);
            const eRarityType rarity = RarityOf(g, n);
            const int32_t r = engine::EnumValue(rarity);
            DLL_Datatables::cEquipment_Attribute attr;
            attr.EquipmentType = item;
            attr.EquipmentGroupType = g.group;
            attr.RarityType = rarity;
            attr.NameKey = engine::EnumValue(item);
            attr.ExplainKey = engine::EnumValue(item);
            t.Equipment_Attribute.push_back(attr);

            for (int32_t lv = 1; lv <= kLevelsPerRarity * r; ++lv) {
                DLL_Datatables::cEquipment_Status status;
                status.EquipmentType = item;
                status.Lv = lv;
                status.Equip_EffectType = g.equip;
                status.Equip_EffectValue = Effect(g.equipBase, r, lv, 0.1);
                status.Retention_EffectType = g.retention;
                status.Retention_EffectValue = Effect(g.retentionBase, r, lv, 0.001);
                t.Equipment_Status.push_back(status);
            }

            if (g.group == eEquipmentGroupType::EGT_Weapon) {
                DLL_Datatables::cEquipment_CostumeMapping map;
                map.EquipmentType = item;
                map.CharacterAttackType =
                    static_cast<eCharacterAttackType>((n + kWeaponsPerKind - 1) / kWeaponsPerKind);
                t.Equipment_CostumeMapping.push_back(map);
            }
        }
    }

    auto& effects = tables.Effect_DisplayDataTable.Effect_Attribute;
    effects.clear();
    for (const auto& e : engine::EnumEntries<eEffectType>()) {
        if (e.value == eEffectType::ET_None) continue;
        DLL_Datatables::cEffect_Attribute row;
        row.EffectType = e.value;
        row.ExplainKey = kEffectTextBase + engine::EnumValue(e.value);
        effects.push_back(row);
    }

    return {"Equipment_Slot",   "Equipment_Rarity",         "Equipment_Attribute", "Equipment_Lvup",
            "Equipment_Status", "Equipment_CostumeMapping", "Effect_Attribute"};
}

}  // namespace contentgen
