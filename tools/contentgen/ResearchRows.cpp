// The research family: the researchable pick skills (the four weapons and the eleven specials), their
// bonus per research level, the price of each level and the perk rows the upgrade popup lists.
#include <cmath>
#include <string>

#include "ContentGen.h"
#include "data/tables/TableManager.h"

namespace contentgen {
namespace {

using DLL_Datatables::eEffectType;

// Research levels 0..kTopLv; the row of kTopLv only marks the end.
constexpr int32_t kTopLv = 10;
// Every level adds this share to the skill's damage.
constexpr float kBonusPerLv = 0.03f;
// The upgrade popup shows the evolved skill's perk at these levels.
constexpr int32_t kEvolutionEvery = 5;
// Text keys (ui_explain): the perk rows in sheet order, then one main line per skill.
constexpr int32_t kPerkTextBase = 21001;
constexpr int32_t kMainTextBase = 21151;
// Pick-skill names share 10000 + PickSkillIDX.
constexpr int32_t kNameBase = 10000;

constexpr int32_t kWeapons[] = {10, 20, 30, 40};
constexpr int32_t kFirstSpecial = 1010;
constexpr int32_t kSpecialCount = 11;
constexpr int32_t kSpecialStep = 10;
// An evolution's PickSkillIDX is its base's plus this.
constexpr int32_t kEvolutionOffset = 9;

std::string Icon(int32_t pick) {
    return "PickSkill_" + std::to_string(pick);
}

// Weapons deal bullet damage, the specials skill damage.
eEffectType BonusEffect(int32_t pick) {
    return pick < kFirstSpecial ? eEffectType::ET_BulletDamageRate_D : eEffectType::ET_SkillDamageRate_D;
}

// Rounded once from the exact decimal, so the file holds the short decimal a designer would type.
float Bonus(int32_t lv) {
    const double v = static_cast<double>(kBonusPerLv) * lv;
    return static_cast<float>(std::round(v * 1e6) / 1e6);
}

int32_t GoldCost(int32_t lv) {
    return static_cast<int32_t>(std::lround(500.0 * std::pow(1.4, lv)));
}

}  // namespace

std::vector<std::string_view> FillResearchRows(TableManager& tables) {
    auto& t = tables.ResearchPickSkill_DataTable;
    t.ResearchPickSkill_List.clear();
    t.ResearchPickSkill_LevelUp.clear();
    t.ResearchPickSkill_Upgrade.clear();
    t.ResearchPickSkill_Display.clear();
    t.ResearchPickSkill_MainDisplay.clear();

    std::vector<int32_t> picks(std::begin(kWeapons), std::end(kWeapons));
    for (int32_t k = 0; k < kSpecialCount; ++k) picks.push_back(kFirstSpecial + kSpecialStep * k);

    int32_t order = 0;
    int32_t perkText = kPerkTextBase;
    for (const int32_t pick : picks) {
        const int32_t evolution = pick + kEvolutionOffset;
        DLL_Datatables::cResearchPickSkill_List row;
        row.PickSkillIDX = pick;
        row.EvolutionPickSkillIDX = evolution;
        row.OderId = ++order;
        row.NameKey = kNameBase + pick;
        row.MainSkillImage = Icon(pick);
        t.ResearchPickSkill_List.push_back(row);

        for (int32_t lv = 0; lv <= kTopLv; ++lv) {
            DLL_Datatables::cResearchPickSkill_LevelUp up;
            up.PickSkillIDX = pick;
            up.Level = lv;
            if (lv > 0) {
                up.EffectType1 = BonusEffect(pick);
                up.Value1 = Bonus(lv);
            }
            t.ResearchPickSkill_LevelUp.push_back(up);
        }
        for (int32_t lv = 1; lv <= kTopLv; ++lv) {
            DLL_Datatables::cResearchPickSkill_Display d;
            d.PickSkillIDX = pick;
            d.PickSkillLv = lv;
            d.ExplainKey = perkText++;
            d.EvolutionPickSkill = lv % kEvolutionEvery == 0;
            d.SkillImage = Icon(d.EvolutionPickSkill ? evolution : pick);
            t.ResearchPickSkill_Display.push_back(d);
        }
        DLL_Datatables::cResearchPickSkill_MainDisplay main;
        main.PickSkillIDX = pick;
        main.ExplainKey = kMainTextBase + order - 1;
        t.ResearchPickSkill_MainDisplay.push_back(main);
    }

    for (int32_t lv = 0; lv <= kTopLv; ++lv) {
        DLL_Datatables::cResearchPickSkill_Upgrade up;
        up.SkillLV = lv;
        up.Cost1 = GoldCost(lv);
        up.Cost2 = 2 + lv;
        t.ResearchPickSkill_Upgrade.push_back(up);
    }
    return {"ResearchPickSkill_List", "ResearchPickSkill_LevelUp", "ResearchPickSkill_Upgrade",
            "ResearchPickSkill_Display", "ResearchPickSkill_MainDisplay"};
}

}  // namespace contentgen
