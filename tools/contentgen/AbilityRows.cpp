// The ability family: one attribute row per player ability, its value at gold plus coin levels 0..30
// and the coin prices of the in-battle upgrades.
#include <cmath>
#include <string>

#include "ContentGen.h"
#include "data/tables/TableManager.h"

namespace contentgen {
namespace {

using DLL_Datatables::eAbilityCategoryType;
using DLL_Datatables::eAbilityType;

// Levels 0..kTopLv, so a battle's coin levels can take a stat to 30 whatever its gold level.
constexpr int32_t kTopLv = 30;
// The lobby's gold levels stop here; the rest is left to coins.
constexpr int32_t kGoldMaxLv = 20;
// Text keys: name and explanation share 6300 + the ability type, categories 6790 + the category.
constexpr int32_t kAbilityTextBase = 6300;
constexpr int32_t kCategoryTextBase = 6790;
// ui_lobby value formats.
constexpr int32_t kPlain = 8, kPerSecond = 607, kPercent = 603, kPlusPercent = 602;

struct Ability {
    eAbilityType type;
    eAbilityCategoryType category;
    bool coinUpgrade;  // offered on the battle HUD for coins
    int32_t goldMaxLv;
    int32_t displayString;
    // Value at level L: a + b L + c L^2.
    double a, b, c;
};

// Sheet order is the lobby's and the HUD's order within a category.
constexpr Ability kAbilities[] = {
    {eAbilityType::AT_ATK, eAbilityCategoryType::ACT_ATK, true, kGoldMaxLv, kPlain, 10, 3, 0.15},
    // Speed and range are bought with coins only.
    {eAbilityType::AT_ATKSpd, eAbilityCategoryType::ACT_ATK, true, 0, kPerSecond, 1, 0.03, 0},
    {eAbilityType::AT_ATKRange, eAbilityCategoryType::ACT_ATK, true, 0, kPlain, 3, 0.06, 0},
    {eAbilityType::AT_DmgPerRange, eAbilityCategoryType::ACT_ATK, false, kGoldMaxLv, kPlusPercent, 0, 0.002,
     0},
    {eAbilityType::AT_CriRate, eAbilityCategoryType::ACT_ATK, true, kGoldMaxLv, kPercent, 5, 0.5, 0},
    {eAbilityType::AT_CriDmg, eAbilityCategoryType::ACT_ATK, true, kGoldMaxLv, kPlusPercent, 0.5, 0.02, 0},
    {eAbilityType::AT_SuperCriRate, eAbilityCategoryType::ACT_ATK, false, kGoldMaxLv, kPercent, 0, 0.5, 0},
    {eAbilityType::AT_SuperCriDamage, eAbilityCategoryType::ACT_ATK, false, kGoldMaxLv, kPlusPercent, 0.5,
     0.03, 0},
    {eAbilityType::AT_HP, eAbilityCategoryType::ACT_DEF, true, kGoldMaxLv, kPlain, 100, 25, 0.8},
    {eAbilityType::AT_HPRegen, eAbilityCategoryType::ACT_DEF, true, kGoldMaxLv, kPerSecond, 1, 0.2, 0},
    {eAbilityType::AT_DEF, eAbilityCategoryType::ACT_DEF, true, kGoldMaxLv, kPlain, 0, 1, 0},
    {eAbilityType::AT_DMGReduceRate, eAbilityCategoryType::ACT_DEF, false, kGoldMaxLv, kPercent, 0, 0.005, 0},
    {eAbilityType::AT_Dodge, eAbilityCategoryType::ACT_DEF, false, kGoldMaxLv, kPercent, 0, 0.004, 0},
    {eAbilityType::AT_KillPerCoinRate, eAbilityCategoryType::ACT_UTIL, false, kGoldMaxLv, kPlusPercent, 0,
     0.01, 0},
};

constexpr eAbilityCategoryType kCategories[] = {eAbilityCategoryType::ACT_ATK, eAbilityCategoryType::ACT_DEF,
                                                eAbilityCategoryType::ACT_UTIL};

// The gold that buys the step from L to L + 1.
int32_t NeedGold(int32_t lv) {
    return static_cast<int32_t>(std::lround(100.0 * std::pow(1.12, lv)));
}

// The coins that buy the step from coin level L to L + 1.
int32_t NeedCoin(int32_t lv) {
    return 5 + 3 * lv;
}

// Rounded once from the exact decimal, so the file holds the short decimal a designer would type.
float ValueAt(const Ability& ab, int32_t lv) {
    const double l = lv;
    const double v = ab.a + ab.b * l + ab.c * l * l;
    return static_cast<float>(std::round(v * 1e6) / 1e6);
}

}  // namespace

std::vector<std::string_view> FillAbilityRows(TableManager& tables) {
    auto& t = tables.Tower_DataTable;
    t.Ability_Category.clear();
    t.Ability_Attribute.clear();
    t.Ability_Upgrade.clear();
    t.Ability_CoinUpgrage.clear();

    for (const auto category : kCategories) {
        DLL_Datatables::cAbility_Category row;
        row.AbilityCategoryType = category;
        row.NameKey = kCategoryTextBase + engine::EnumValue(category);
        t.Ability_Category.push_back(row);
    }

    int32_t order = 0;
    for (const auto& ab : kAbilities) {
        const int32_t type = engine::EnumValue(ab.type);
        DLL_Datatables::cAbility_Attribute attr;
        attr.AbilityType = ab.type;
        attr.AbilityCategoryType = ab.category;
        attr.OpenConditionType = DLL_Datatables::eOpenConditionType::OCT_None;
        attr.NameKey = kAbilityTextBase + type;
        attr.ExplainKey = kAbilityTextBase + type;
        attr.DisplayString = ab.displayString;
        attr.OrderID = ++order;
        attr.GoldMaxLv = ab.goldMaxLv;
        // A coin-upgrade key is the ability type's number; 0 offers none.
        attr.CoinUpgradeIDX = ab.coinUpgrade ? type : 0;
        attr.IconName = "Icon_" + engine::EnumName(ab.type);
        t.Ability_Attribute.push_back(attr);

        for (int32_t lv = 0; lv <= kTopLv; ++lv) {
            DLL_Datatables::cAbility_Upgrade up;
            up.AbilityType = ab.type;
            up.Lv = lv;
            up.Value = ValueAt(ab, lv);
            up.NeedGold = NeedGold(lv);
            t.Ability_Upgrade.push_back(up);
        }
    }

    for (const auto& ab : kAbilities) {
        if (!ab.coinUpgrade) continue;
        for (int32_t lv = 0; lv <= kTopLv; ++lv) {
            DLL_Datatables::cAbility_CoinUpgrage coin;
            coin.CoinUpgradeIDX = engine::EnumValue(ab.type);
            coin.Lv = lv;
            coin.NeedCoint = NeedCoin(lv);
            t.Ability_CoinUpgrage.push_back(coin);
        }
    }
    return {"Ability_Category", "Ability_Attribute", "Ability_Upgrade", "Ability_CoinUpgrage"};
}

}  // namespace contentgen
