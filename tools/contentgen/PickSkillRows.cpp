// The pick-skill family: the tower's levels, the weapon, special and parts cards with their levels,
// combines and groups, and the skill rows those levels run (bullet modifiers, bullet behaviours,
// passives, special casts).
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

// A special card's cast (its Skill_Special row and the skill's timing). Counts and the first values
// grow by level; an evolution takes its values from index 0.
struct SpecialPart {
    bool present = false;
    eSkillType skillType = eSkillType::ST_Active;
    float coolTime = 0;
    float duration = 0;
    eSpecialSkillType type = eSpecialSkillType::SST_None;
    eSkillTargetType target = eSkillTargetType::STT_None;
    float range = 0;
    float knockBack = 0;
    float effectDuration = 0;
    int32_t count[5] = {};
    float value1[5] = {};
    float value2[5] = {};
    float value3 = 0, value4 = 0, value5 = 0;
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
    SpecialPart special = {};  // Skill_Special row of each level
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

// A special skill card: five levels, or the one-level evolution. Specials serve every weapon and fill a
// weapon slot.
Card Special(int32_t idx, SpecialPart sp, std::vector<Effect> effects = {}) {
    sp.present = true;
    return {idx,
            ePickSkillType::PST_Weapon,
            eCharacterAttackType::CAT_None,
            5,
            false,
            std::move(effects),
            kNone,
            kNone,
            sp};
}
Card SpecialEvolution(int32_t idx, SpecialPart sp, std::vector<Effect> effects = {}) {
    sp.present = true;
    return {idx,
            ePickSkillType::PST_Weapon,
            eCharacterAttackType::CAT_None,
            1,
            true,
            std::move(effects),
            kNone,
            kNone,
            sp};
}

// Damage that grows by a fifth of the first level's each level.
void Grow(float (&out)[5], float first) {
    for (int lv = 1; lv <= 5; ++lv) out[lv - 1] = first * (1.0f + 0.2f * static_cast<float>(lv - 1));
}
void Counts(int32_t (&out)[5], std::initializer_list<int32_t> byLevel) {
    std::copy(byLevel.begin(), byLevel.end(), out);
}

struct CastShape {
    eSpecialSkillType type;
    eSkillTargetType target;
    float coolTime, duration, range, knockBack, effectDuration;
    std::initializer_list<int32_t> counts;
    float damage;  // the first level's damage factor
    float value2, value3, value4, value5;
};

// The damage factor is Value1, except for thunder and poison, which read it from Value2.
SpecialPart Cast(const CastShape& c) {
    SpecialPart sp;
    sp.type = c.type;
    sp.target = c.target;
    sp.coolTime = c.coolTime;
    sp.duration = c.duration;
    sp.range = c.range;
    sp.knockBack = c.knockBack;
    sp.effectDuration = c.effectDuration;
    Counts(sp.count, c.counts);
    const bool damageInValue2 =
        c.type == eSpecialSkillType::SST_Thunder || c.type == eSpecialSkillType::SST_PoisonArea;
    Grow(damageInValue2 ? sp.value2 : sp.value1, c.damage);
    if (!damageInValue2)
        for (float& v : sp.value2) v = c.value2;
    sp.value3 = c.value3;
    sp.value4 = c.value4;
    sp.value5 = c.value5;
    return sp;
}

// The shield is a hit skill: Value1 charges, refilled one per cool-down, each spent charge a short
// invincibility.
SpecialPart Shield(std::initializer_list<int32_t> charges) {
    SpecialPart sp;
    sp.skillType = eSkillType::ST_Hit;
    sp.type = eSpecialSkillType::SST_Shield;
    sp.coolTime = 20.0f;
    sp.duration = 2.0f;
    int32_t n[5] = {};
    Counts(n, charges);
    for (int i = 0; i < 5; ++i) sp.value1[i] = static_cast<float>(n[i]);
    return sp;
}

const std::vector<Card>& SpecialCards() {
    using S = eSpecialSkillType;
    using T = eSkillTargetType;
    using E = eEffectType;
    // type, target, cool-down, duration, range, push, effect life, counts, damage, value2..5
    // clang-format off
    static const std::vector<Card> cards = {
        Special(1010, Cast({S::SST_Missile, T::STT_Enermy_Random, 3.0f, 0, 0, 0, 3.0f, {1, 1, 2, 2, 3}, 1.2f, 0, 0, 0, 0})),
        SpecialEvolution(1019, Cast({S::SST_Missile, T::STT_Enermy_Random, 2.5f, 0, 0, 0, 3.0f, {5}, 3.0f, 0, 0, 0, 0})),
        Special(1020, Cast({S::SST_Fireball, T::STT_Enermy_Near, 4.0f, 0, 0, 0, 0.5f, {1, 2, 2, 3, 3}, 1.5f, 0, 0, 0, 0})),
        SpecialEvolution(1029, Cast({S::SST_Fireball, T::STT_Enermy_Near, 3.5f, 0, 0, 0, 0.5f, {5}, 3.5f, 0, 0, 0, 0})),
        Special(1030, Cast({S::SST_Thunder, T::STT_Enermy_Random, 4.0f, 0, 0, 0, 1.0f, {2, 2, 3, 3, 4}, 1.0f, 0, 0, 0, 0})),
        SpecialEvolution(1039, Cast({S::SST_Thunder, T::STT_Enermy_Random, 3.5f, 0, 0, 0, 1.0f, {6}, 2.5f, 0, 0, 0, 0})),
        // Value2 the tick, Value3 the slow (a move-speed rate).
        Special(1040, Cast({S::SST_ForceArea, T::STT_None, 12.0f, 6.0f, 6.0f, 0, 6.0f, {1, 1, 1, 1, 1}, 0.3f, 0.5f, -0.3f, 0, 0})),
        SpecialEvolution(1049, Cast({S::SST_ForceArea, T::STT_None, 10.0f, 8.0f, 7.0f, 0, 8.0f, {1}, 0.8f, 0.5f, -0.5f, 0, 0})),
        // Range the orbit, Value2 the orbit speed, Value3 the drone size.
        Special(1050, Cast({S::SST_DefenseDrone, T::STT_None, 10.0f, 8.0f, 2.5f, 0, 0, {2, 2, 3, 3, 4}, 0.6f, 1.0f, 1.0f, 0, 0})),
        SpecialEvolution(1059, Cast({S::SST_DefenseDrone, T::STT_None, 8.0f, 10.0f, 3.0f, 0, 0, {4}, 1.5f, 1.5f, 1.2f, 0, 0})),
        Special(1060, Shield({1, 1, 2, 2, 3}), {{E::ET_Invincibility, {1, 1, 1, 1, 1}}}),
        SpecialEvolution(1069, Shield({4}), {{E::ET_Invincibility, {1, 1, 1, 1, 1}}}),
        // Value2 the drones' speed factor.
        Special(1070, Cast({S::SST_AttackDrone, T::STT_Enermy_Random, 8.0f, 5.0f, 0, 0, 0, {2, 2, 3, 3, 4}, 0.5f, 1.0f, 0, 0, 0})),
        SpecialEvolution(1079, Cast({S::SST_AttackDrone, T::STT_Enermy_Random, 7.0f, 6.0f, 0, 0, 0, {6}, 1.2f, 1.2f, 0, 0, 0})),
        // Range the blade's flight.
        Special(1080, Cast({S::SST_LightSaber, T::STT_Enermy_Near, 4.0f, 0, 5.0f, 0, 0, {1, 2, 2, 3, 3}, 1.2f, 0, 0, 0, 0})),
        SpecialEvolution(1089, Cast({S::SST_LightSaber, T::STT_Enermy_Near, 3.5f, 0, 6.0f, 0, 0, {4}, 3.0f, 0, 0, 0, 0})),
        // Range the lasers' reach; they push.
        Special(1090, Cast({S::SST_Repulsor, T::STT_None, 6.0f, 0, 6.0f, 0.5f, 0, {2, 2, 3, 3, 4}, 0.8f, 0, 0, 0, 0})),
        SpecialEvolution(1099, Cast({S::SST_Repulsor, T::STT_None, 5.0f, 0, 7.0f, 0.8f, 0, {4}, 2.0f, 0, 0, 0, 0})),
        // Value2 the tick, Value3 the size, Value4 the pull, Value5 the final blast.
        Special(1100, Cast({S::SST_BlackHole, T::STT_Enermy_Random, 14.0f, 4.0f, 1.0f, 0, 4.0f, {1, 1, 1, 1, 1}, 0.2f, 0.25f, 1.5f, 1.0f, 2.0f})),
        SpecialEvolution(1109, Cast({S::SST_BlackHole, T::STT_Enermy_Random, 12.0f, 5.0f, 1.2f, 0, 5.0f, {1}, 0.5f, 0.25f, 2.0f, 1.5f, 4.0f})),
        // Value2 > 0 turns the wheels back at half their life, Value3.
        Special(1110, Cast({S::SST_Wheel, T::STT_Enermy_Near, 6.0f, 0, 0, 0, 0, {1, 1, 2, 2, 3}, 1.0f, 1.0f, 3.0f, 0, 0})),
        SpecialEvolution(1119, Cast({S::SST_Wheel, T::STT_Enermy_Near, 5.0f, 0, 0, 0, 0, {4}, 2.5f, 1.0f, 3.0f, 0, 0})),
    };
    // clang-format on
    return cards;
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
constexpr Recipe kRecipes[] = {{10, 2010, 19},     {20, 2080, 29},     {30, 2040, 39},     {40, 2030, 49},
                               {1010, 2080, 1019}, {1020, 2010, 1029}, {1030, 2040, 1039}, {1040, 2030, 1049},
                               {1050, 2050, 1059}, {1060, 2050, 1069}, {1070, 2020, 1079}, {1080, 2010, 1089},
                               {1090, 2030, 1099}, {1100, 2040, 1109}, {1110, 2020, 1119}};
constexpr int32_t kRecipeMainLv = 5, kRecipeSubLv = 1;

constexpr int32_t kFullGroupCards[] = {10,   20,   30,   40,   2010, 2020, 2030, 2040, 2050,
                                       2060, 2070, 2080, 2090, 2100, 1010, 1020, 1030, 1040,
                                       1050, 1060, 1070, 1080, 1090, 1100, 1110};
// Every recipe's sub is here, so each weapon and special can evolve in the first chapters.
constexpr int32_t kStarterGroupCards[] = {10,   20,   30,   40,   2010, 2020, 2030, 2040, 2050, 2080, 1010,
                                          1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090, 1100, 1110};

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
    s.Skill_Special.clear();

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

    // The specials come last, so the keys and texts of the cards before them stay as they were.
    std::vector<Card> all = Cards();
    for (const Card& card : SpecialCards()) all.push_back(card);

    int32_t levelText = kLevelTextBase;
    for (const Card& card : all) {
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
            if (card.special.present) {
                const SpecialPart& sp = card.special;
                skill.SkillType = sp.skillType;
                skill.CoolTimeSec = sp.coolTime;
                skill.Duration = sp.duration;
                skill.SpecialSkillIDX = skillIdx;
                cSkill_Special row;
                row.SpecialSkillIDX = skillIdx;
                row.SpecialSkillType = sp.type;
                row.SkillTargetType = sp.target;
                row.Range = sp.range;
                row.KnockBackPower = sp.knockBack;
                row.SkillTargetCount = sp.count[lv - 1];
                row.EffectDuration = sp.effectDuration;
                row.Value1 = Short(sp.value1[lv - 1]);
                row.Value2 = Short(sp.value2[lv - 1]);
                row.Value3 = sp.value3;
                row.Value4 = sp.value4;
                row.Value5 = sp.value5;
                s.Skill_Special.push_back(row);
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
                                            "Skill_Passive",     "Skill_Special"};
    for (std::string_view sheet : AppendDropSkillRows(tables)) sheets.push_back(sheet);
    return sheets;
}

}  // namespace contentgen
