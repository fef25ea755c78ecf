// The pick-skill family: the tower's levels, the weapon and parts cards with their levels, combines
// and groups, and the skill rows those levels run (bullet modifiers, bullet behaviours, passives).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "ContentGen.h"
#include "data/tables/TableManager.h"

namespace contentgen {
namespace {

using namespace DLL_Datatables;

// The tower's levels 1..kTopTowerLv; the last row's NeedExp 0 marks the top.
constexpr int32_t kTopTowerLv = 30;
// Text keys: a card's name is 10000 + its PickSkillIDX; level texts count up from here in sheet order.
constexpr int32_t kNameTextBase = 10000;
constexpr int32_t kLevelTextBase = 20001;
// The full group (dungeons, chapters 0 and 3+) and the starter group (chapters 1-2).
constexpr int32_t kFullGroup = 1, kStarterGroup = 2;

// One effect of a level: its value at levels 1..5.
struct Effect {
    eEffectType type;
    float value[5];
};

// An effect that grows by the same step each level.
Effect Linear(eEffectType type, float perLv) {
    Effect e{type, {}};
    for (int lv = 1; lv <= 5; ++lv) e.value[lv - 1] = perLv * static_cast<float>(lv);
    return e;
}

// A bullet modifier or behaviour of a level: Value1 by level, Value2 fixed.
struct BulletPart {
    bool present;
    eBulletSkillType bulletType;
    ePassiveBulletSkillType passiveType;
    float value1[5];
    float value2;
};

struct Card {
    int32_t idx;
    ePickSkillType kind;
    eCharacterAttackType weapon;
    int32_t levels;
    bool combineResult;
    std::vector<Effect> effects;
    BulletPart bullet;         // Skill_Bullet row of each level
    BulletPart bulletPassive;  // Skill_PassiveBullet row of each level
};

constexpr BulletPart kNone{false, eBulletSkillType::BST_None, ePassiveBulletSkillType::PBST_None, {}, 0};

BulletPart Shots(eBulletSkillType type, std::initializer_list<float> byLevel, float value2) {
    BulletPart b{true, type, ePassiveBulletSkillType::PBST_None, {}, value2};
    std::copy(byLevel.begin(), byLevel.end(), b.value1);
    return b;
}

// A weapon card of five levels, or its one-level evolution.
Card Weapon(int32_t idx, eCharacterAttackType cat, std::vector<Effect> effects, BulletPart bullet = kNone) {
    return {idx, ePickSkillType::PST_Weapon, cat, 5, false, std::move(effects), bullet, kNone};
}
Card Evolution(int32_t idx, eCharacterAttackType cat, std::vector<Effect> effects,
               BulletPart bullet = kNone) {
    return {idx, ePickSkillType::PST_Weapon, cat, 1, true, std::move(effects), bullet, kNone};
}
// Parts serve every weapon.
Card Part(int32_t idx, int32_t levels, std::vector<Effect> effects, BulletPart behaviour = kNone) {
    return {idx,
            ePickSkillType::PST_Parts,
            eCharacterAttackType::CAT_None,
            levels,
            false,
            std::move(effects),
            kNone,
            behaviour};
}

// Each weapon kind's first row is its base card, its evolution right after it; both fill a weapon slot.
const std::vector<Card>& Cards() {
    using E = eEffectType;
    using C = eCharacterAttackType;
    using B = eBulletSkillType;
    // Pierce: Value1 enemies more, Value2 the damage kept at each.
    BulletPart pierce{true, B::BST_None, ePassiveBulletSkillType::PBST_Pierce, {1, 1, 2, 2, 3}, 0.6f};
    // clang-format off
    static const std::vector<Card> cards = {
        // Gatling: extra shots (Value1 count, Value2 interval as a share of the cool-down); railgun: extra
        // beams; mechanic and flame: harder and bigger shots (a flame's reach grows with its size).
        Weapon(10, C::CAT_Gatling, {Linear(E::ET_AttackRate, 0.1f)}, Shots(B::BST_AddAttack, {1, 1, 2, 2, 3}, 0.1f)),
        Evolution(19, C::CAT_Gatling, {Linear(E::ET_AttackRate, 0.8f)}, Shots(B::BST_AddAttack, {4}, 0.08f)),
        Weapon(20, C::CAT_Railgun, {Linear(E::ET_AttackRate, 0.1f)}, Shots(B::BST_MultiShot, {1, 1, 2, 2, 3}, 0)),
        Evolution(29, C::CAT_Railgun, {Linear(E::ET_AttackRate, 0.8f)}, Shots(B::BST_MultiShot, {4}, 0)),
        Weapon(30, C::CAT_Mechanic, {Linear(E::ET_AttackRate, 0.1f), Linear(E::ET_BulletScale, 0.08f)}),
        Evolution(39, C::CAT_Mechanic, {Linear(E::ET_AttackRate, 0.8f), Linear(E::ET_BulletScale, 0.6f)}),
        Weapon(40, C::CAT_Flame, {Linear(E::ET_AttackRate, 0.1f), Linear(E::ET_BulletScale, 0.05f)}),
        Evolution(49, C::CAT_Flame, {Linear(E::ET_AttackRate, 0.8f), Linear(E::ET_BulletScale, 0.4f)}),
        Part(2010, 5, {Linear(E::ET_AttackRate, 0.1f)}),
        Part(2020, 5, {Linear(E::ET_AttackSpd, 0.08f)}),
        Part(2030, 2, {Linear(E::ET_ATKRange_C, 0.1f)}),
        // Critical chance is in percent.
        Part(2040, 5, {Linear(E::ET_CriChance, 2.0f), Linear(E::ET_CriDmg, 0.05f)}),
        Part(2050, 5, {Linear(E::ET_MaxHPRate, 0.1f)}),
        Part(2060, 5, {Linear(E::ET_HPRegenRate, 0.2f)}),
        Part(2070, 5, {Linear(E::ET_AttackRate_2, 0.08f)}),
        // Extra objects are whole shots or beams.
        Part(2080, 5, {{E::ET_AddObject, {1, 1, 2, 2, 3}}, Linear(E::ET_AttackRate, 0.05f)}),
        Part(2090, 5, {Linear(E::ET_BulletSpd, 0.1f)}, pierce),
        Part(2100, 5, {Linear(E::ET_ExpRate, 0.1f)}),
        // The dungeons' forced buffs: raised once at the start, offered nowhere.
        Part(9999, 1, {Linear(E::ET_AttackRate, 0.5f)}),
        Part(9998, 1, {Linear(E::ET_AttackRate, 0.3f), Linear(E::ET_AttackSpd, 0.2f)}),
    };
    // clang-format on
    return cards;
}

// Main at its top level 5 with the sub at level 1 makes the evolution.
struct Recipe {
    int32_t main, sub, result;
};
constexpr Recipe kRecipes[] = {{10, 2010, 19}, {20, 2080, 29}, {30, 2040, 39}, {40, 2030, 49}};
constexpr int32_t kRecipeMainLv = 5, kRecipeSubLv = 1;

constexpr int32_t kFullGroupCards[] = {10,   20,   30,   40,   2010, 2020, 2030,
                                       2040, 2050, 2060, 2070, 2080, 2090, 2100};
// Every recipe's sub is here, so each weapon can evolve in the first chapters.
constexpr int32_t kStarterGroupCards[] = {10, 20, 30, 40, 2010, 2020, 2030, 2040, 2050, 2080};

// Rounded to six decimals, so the file holds the short decimal a designer would type.
float Short(double v) {
    return static_cast<float>(std::round(v * 1e6) / 1e6);
}

int32_t NeedExp(int32_t lv) {
    if (lv >= kTopTowerLv) return 0;
    return static_cast<int32_t>(std::lround(10.0 * std::pow(1.15, lv - 1)));
}

}  // namespace

std::vector<std::string_view> FillPickSkillRows(TableManager& tables) {
    auto& p = tables.PickSkill_DataTable;
    auto& s = tables.Skill_DataTable;
    p.PickSkill_TowerLv.clear();
    p.PickSkill_Attribute.clear();
    p.PickSkill_Combine.clear();
    p.PickSkill_Lv.clear();
    p.PickSkill_Group.clear();
    s.Skill_Attribute.clear();
    s.Skill_Effect.clear();
    s.Skill_Bullet.clear();
    s.Skill_PassiveBullet.clear();
    s.Skill_Passive.clear();

    for (int32_t lv = 1; lv <= kTopTowerLv; ++lv) {
        cPickSkill_TowerLv row;
        row.TowerLv = lv;
        row.NeedExp = NeedExp(lv);
        p.PickSkill_TowerLv.push_back(row);
    }

    // The default bullet: BulletIDX 1, the table's first forward bullet.
    {
        cSkill_Bullet forward;
        forward.BulletIDX = 1;
        forward.BulletSkillType = eBulletSkillType::BST_ForwardBullet;
        s.Skill_Bullet.push_back(forward);
    }

    int32_t levelText = kLevelTextBase;
    for (const Card& card : Cards()) {
        cPickSkill_Attribute attr;
        attr.PickSkillIDX = card.idx;
        attr.PickSkillType = card.kind;
        attr.CharacterAttackType = card.weapon;
        attr.Rate = 1.0f;
        attr.NameKey = kNameTextBase + card.idx;
        attr.IconName = "PickSkill_" + std::to_string(card.idx);
        p.PickSkill_Attribute.push_back(attr);

        cSkill_Effect look;
        look.EffectIDX = card.idx;
        s.Skill_Effect.push_back(look);

        for (int32_t lv = 1; lv <= card.levels; ++lv) {
            // A level's skill and all its parts share one key.
            const int32_t skillIdx = 10 * card.idx + lv;
            cPickSkill_Lv level;
            level.PickSkillIDX = card.idx;
            level.SkillLv = lv;
            level.SkillIDX = skillIdx;
            level.ExplainKey = levelText++;
            p.PickSkill_Lv.push_back(level);

            // Passive cards act through their passive rows only: no duration, no cool-down.
            cSkill_Attribute skill;
            skill.SkillIDX = skillIdx;
            skill.SkillType = eSkillType::ST_Passive_Attack;
            skill.EffectIDX = card.idx;
            skill.IsCombineSkill = card.combineResult;
            if (card.bullet.present) {
                skill.BulletIDX = skillIdx;
                cSkill_Bullet b;
                b.BulletIDX = skillIdx;
                b.BulletSkillType = card.bullet.bulletType;
                b.Value1 = card.bullet.value1[lv - 1];
                b.Value2 = card.bullet.value2;
                s.Skill_Bullet.push_back(b);
            }
            if (card.bulletPassive.present) {
                skill.PassiveBulletIDX = skillIdx;
                cSkill_PassiveBullet b;
                b.PassiveBulletIDX = skillIdx;
                b.PassiveBulletSkillType = card.bulletPassive.passiveType;
                b.BulletSkillType = card.bulletPassive.bulletType;
                b.Value1 = card.bulletPassive.value1[lv - 1];
                b.Value2 = card.bulletPassive.value2;
                s.Skill_PassiveBullet.push_back(b);
            }
            if (!card.effects.empty()) {
                skill.PassiveIDX = skillIdx;
                for (const Effect& e : card.effects) {
                    cSkill_Passive passive;
                    passive.PassiveIDX = skillIdx;
                    passive.EffectType = e.type;
                    passive.Value = Short(e.value[lv - 1]);
                    s.Skill_Passive.push_back(passive);
                }
            }
            s.Skill_Attribute.push_back(skill);
        }
    }

    for (const Recipe& r : kRecipes) {
        cPickSkill_Combine row;
        row.MainPickSkill_IDX = r.main;
        row.MainPickSkill_Lv = kRecipeMainLv;
        row.SubPickSkill_IDX = r.sub;
        row.SubPickSkill_Lv = kRecipeSubLv;
        row.CombinePickSkill_IDX = r.result;
        p.PickSkill_Combine.push_back(row);
    }

    auto addGroup = [&](int32_t group, const auto& cards) {
        for (int32_t idx : cards) {
            cPickSkill_Group row;
            row.PickSkillGroupIDX = group;
            row.PickSkillIDX = idx;
            p.PickSkill_Group.push_back(row);
        }
    };
    addGroup(kFullGroup, kFullGroupCards);
    addGroup(kStarterGroup, kStarterGroupCards);

    std::vector<std::string_view> sheets = {"PickSkill_TowerLv", "PickSkill_Attribute", "PickSkill_Combine",
                                            "PickSkill_Lv",      "PickSkill_Group",     "Skill_Attribute",
                                            "Skill_Effect",      "Skill_Bullet",        "Skill_PassiveBullet",
                                            "Skill_Passive"};
    for (std::string_view sheet : AppendDropSkillRows(tables)) sheets.push_back(sheet);
    return sheets;
}

}  // namespace contentgen
