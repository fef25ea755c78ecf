/*
 * Checks the shipped table asset from two sides. The first tests load it and follow the ids
 * between cards, levels, recipes, skills, bullets and texts, so that a change to the data which
 * breaks a reference fails here. The later ones damage a freshly loaded copy in one place and
 * expect CheckTables to report exactly that problem, word for word. Ids, row counts and row
 * positions of the shipped data are written into the expectations, so both have to change
 * together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "data/tables/TableCheck.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/PickSkill_DataTableQueries.h"
#include "testkit/tables/TableTestUtil.h"

using namespace DLL_Datatables;
using starhold::tables::CheckTables;

namespace {

// Uses EXPECT because ASSERT needs a function returning void. Ownership goes to the caller, so a
// test can alter its tables without affecting another test.
std::unique_ptr<TableManager> Shipped() {
    auto loaded = TableManager::Load(tabletest::kShippedAsset);
    EXPECT_TRUE(loaded.ok()) << loaded.error;
    return std::move(loaded.tables);
}

// Collects the first cell of each row as a number. std::stoi throws on a cell that does not start
// with one, and the set keeps a repeated key once.
std::set<int32_t> TextKeys(const std::string& sheet) {
    std::set<int32_t> keys;
    const auto lines = tabletest::SplitLines(
        tabletest::ReadText(STARHOLD_SOURCE_DIR "/assets/localization/" + sheet + ".tsv"));
    // Starts at 1 to pass over the header line.
    for (std::size_t i = 1; i < lines.size(); ++i) keys.insert(std::stoi(tabletest::SplitCells(lines[i])[0]));
    return keys;
}

// ---- The shipped rows keep the references the battle relies on ---------------------------------------

TEST(PickSkillContent, TowerLevelsRunOneToThirtyAndOnlyTheLastIsTheTop) {
    const auto t = Shipped();
    const auto& rows = t->PickSkill_DataTable.PickSkill_TowerLv;
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows.front().TowerLv, 1);
    EXPECT_EQ(rows.front().NeedExp, 10);
    EXPECT_EQ(rows.back().TowerLv, 30);
    // A NeedExp of 0 marks the top level, so it may appear on the last row only.
    EXPECT_EQ(rows.back().NeedExp, 0);
    // Stops before the last row. The levels under the top need a positive amount that may stay
    // equal but never drops from one level to the next.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        EXPECT_GT(rows[i].NeedExp, 0) << "level " << rows[i].TowerLv;
        if (i > 0) {
            EXPECT_GE(rows[i].NeedExp, rows[i - 1].NeedExp) << "level " << rows[i].TowerLv;
        }
    }
}

TEST(PickSkillContent, EachWeaponKindStartsWithItsBaseCardAndItsFirstRecipeMakesTheEvolution) {
    const auto t = Shipped();
    const auto& p = t->PickSkill_DataTable;
    const std::map<eCharacterAttackType, int32_t> bases = {{eCharacterAttackType::CAT_Gatling, 10},
                                                           {eCharacterAttackType::CAT_Railgun, 20},
                                                           {eCharacterAttackType::CAT_Mechanic, 30},
                                                           {eCharacterAttackType::CAT_Flame, 40}};
    // An evolved card has the id of its base plus 9, so 10 evolves to 19 and 40 to 49.
    for (const auto& [kind, base] : bases) {
        // find_if returns the first match in table order, so this tests the order of the rows and
        // not just that the base card exists.
        const auto first =
            std::find_if(p.PickSkill_Attribute.begin(), p.PickSkill_Attribute.end(),
                         [&](const cPickSkill_Attribute& a) { return a.CharacterAttackType == kind; });
        ASSERT_NE(first, p.PickSkill_Attribute.end());
        EXPECT_EQ(first->PickSkillIDX, base);
        // Makes sure there is a next row before it is read.
        ASSERT_NE(first + 1, p.PickSkill_Attribute.end());
        EXPECT_EQ((first + 1)->PickSkillIDX, base + 9) << "evolution right after its base";
        // Only the first recipe with this main card is held to the rule; later ones with the same
        // main are not looked at.
        const auto recipe =
            std::find_if(p.PickSkill_Combine.begin(), p.PickSkill_Combine.end(),
                         [&](const cPickSkill_Combine& c) { return c.MainPickSkill_IDX == base; });
        ASSERT_NE(recipe, p.PickSkill_Combine.end());
        EXPECT_EQ(recipe->CombinePickSkill_IDX, base + 9);
        EXPECT_EQ(recipe->MainPickSkill_Lv, 5);
        EXPECT_EQ(recipe->SubPickSkill_Lv, 1);
    }
    // The loop above has already asserted that a recipe with main card 10 exists, so the result
    // can be dereferenced.
    const auto tutorial = std::find_if(p.PickSkill_Combine.begin(), p.PickSkill_Combine.end(),
                                       [](const cPickSkill_Combine& c) { return c.MainPickSkill_IDX == 10; });
    EXPECT_EQ(tutorial->SubPickSkill_IDX, 2010);
}

TEST(PickSkillContent, LevelCountsSkillRowsAndGroupsFollowTheCardKinds) {
    const auto t = Shipped();
    const auto& p = t->PickSkill_DataTable;
    const auto& s = t->Skill_DataTable;
    // Cards that some recipe produces. They are expected to have a single level and to carry the
    // combine flag.
    std::set<int32_t> results;
    for (const auto& c : p.PickSkill_Combine) results.insert(c.CombinePickSkill_IDX);
    std::set<int32_t> grouped;
    for (const auto& g : p.PickSkill_Group) grouped.insert(g.PickSkillIDX);
    // Returns a pointer into the loaded table, or null when the id has no row, which the caller
    // turns into a test failure.
    auto skillRow = [&](int32_t skillIdx) -> const cSkill_Attribute* {
        for (const auto& r : s.Skill_Attribute)
            if (r.SkillIDX == skillIdx) return &r;
        return nullptr;
    };
    auto bulletRow = [&](int32_t bulletIdx) -> const cSkill_Bullet* {
        for (const auto& r : s.Skill_Bullet)
            if (r.BulletIDX == bulletIdx) return &r;
        return nullptr;
    };

    for (const auto& a : p.PickSkill_Attribute) {
        const int32_t idx = a.PickSkillIDX;
        // These two ids are the dungeon buffs: they have one level, count as parts and belong to
        // no group.
        const bool buff = idx == 9999 || idx == 9998;
        int32_t levels = 0;
        for (const auto& lv : p.PickSkill_Lv) {
            if (lv.PickSkillIDX != idx) continue;
            ++levels;
            // The skill id is the card id with the level appended as a digit: card 10 at level 5
            // gives 105, and card 2010 at level 3 gives 20103.
            EXPECT_EQ(lv.SkillIDX, 10 * idx + lv.SkillLv);
            const cSkill_Attribute* skill = skillRow(lv.SkillIDX);
            ASSERT_TRUE(skill) << lv.SkillIDX;
            // Checks both directions: a recipe result must have the flag, and any other card must
            // not have it.
            EXPECT_EQ(skill->IsCombineSkill, results.count(idx) == 1) << idx;
            // A skill without a special has nothing to cast, so a duration or cooldown on it would
            // be a data error.
            if (skill->SpecialSkillIDX == 0) {
                EXPECT_EQ(skill->Duration, 0.0f) << "passive cards act only through their rows";
                EXPECT_EQ(skill->CoolTimeSec, 0.0f);
            }
            // Gatling and railgun cards must each lead to an existing bullet row whose type fits
            // the weapon.
            if (a.CharacterAttackType == eCharacterAttackType::CAT_Gatling) {
                const cSkill_Bullet* b = bulletRow(skill->BulletIDX);
                ASSERT_TRUE(b) << lv.SkillIDX;
                EXPECT_EQ(b->BulletSkillType, eBulletSkillType::BST_AddAttack);
            }
            if (a.CharacterAttackType == eCharacterAttackType::CAT_Railgun) {
                const cSkill_Bullet* b = bulletRow(skill->BulletIDX);
                ASSERT_TRUE(b) << lv.SkillIDX;
                EXPECT_EQ(b->BulletSkillType, eBulletSkillType::BST_MultiShot);
                EXPECT_GE(b->Value1, 1.0f);
            }
        }
        // The condition groups as (result or buff) first. Card 19 is a recipe result and expects 1
        // level, 2030 expects 2, and an ordinary card such as 10 expects 5.
        const int32_t expected = results.count(idx) || buff ? 1 : idx == 2030 ? 2 : 5;
        EXPECT_EQ(levels, expected) << idx;
        EXPECT_GT(a.Rate, 0.0f) << idx;
        if (buff) {
            EXPECT_EQ(a.PickSkillType, ePickSkillType::PST_Parts);
            EXPECT_EQ(grouped.count(idx), 0u);
        }
    }

    // Takes the first forward bullet in table order, so a row of that type placed before bullet 1
    // would fail the check.
    const auto forward = std::find_if(
        s.Skill_Bullet.begin(), s.Skill_Bullet.end(),
        [](const cSkill_Bullet& b) { return b.BulletSkillType == eBulletSkillType::BST_ForwardBullet; });
    ASSERT_NE(forward, s.Skill_Bullet.end());
    EXPECT_EQ(forward->BulletIDX, 1) << "the default bullet";

    // Four is the smallest list from which ChooseSkill draws at random; a shorter one is offered
    // as it stands.
    for (int32_t group : {1, 2})
        for (auto kind : {eCharacterAttackType::CAT_Gatling, eCharacterAttackType::CAT_Railgun,
                          eCharacterAttackType::CAT_Mechanic, eCharacterAttackType::CAT_Flame})
            EXPECT_GE(GetBasicPickSkillList(p, kind, group).size(), 4u)
                << "group " << group << " " << engine::EnumName(kind);
}

TEST(PickSkillContent, ElevenSpecialsCastOneTypePerLookAndEvolveInBothGroups) {
    const auto t = Shipped();
    const auto& p = t->PickSkill_DataTable;
    const auto& s = t->Skill_DataTable;
    using S = eSpecialSkillType;
    // Maps each base card to the special it casts. The evolved card, base plus 9, must cast the
    // same type.
    const std::map<int32_t, S> specials = {
        {1010, S::SST_Missile},     {1020, S::SST_Fireball},     {1030, S::SST_Thunder},
        {1040, S::SST_ForceArea},   {1050, S::SST_DefenseDrone}, {1060, S::SST_Shield},
        {1070, S::SST_AttackDrone}, {1080, S::SST_LightSaber},   {1090, S::SST_Repulsor},
        {1100, S::SST_BlackHole},   {1110, S::SST_Wheel}};
    auto attr = [&](int32_t idx) -> const cPickSkill_Attribute* {
        for (const auto& a : p.PickSkill_Attribute)
            if (a.PickSkillIDX == idx) return &a;
        return nullptr;
    };
    auto special = [&](int32_t idx) -> const cSkill_Special* {
        for (const auto& r : s.Skill_Special)
            if (r.SpecialSkillIDX == idx) return &r;
        return nullptr;
    };
    // Gathers the special types seen under each EffectIDX. More than one in a set means that two
    // different specials share a look.
    std::map<int32_t, std::set<S>> typesByLook;
    for (const auto& skill : s.Skill_Attribute)
        if (skill.SpecialSkillIDX != 0) {
            const cSkill_Special* sp = special(skill.SpecialSkillIDX);
            ASSERT_TRUE(sp) << skill.SkillIDX;
            typesByLook[skill.EffectIDX].insert(sp->SpecialSkillType);
        }
    for (const auto& [look, types] : typesByLook) EXPECT_EQ(types.size(), 1u) << "EffectIDX " << look;

    for (const auto& [base, type] : specials) {
        for (int32_t idx : {base, base + 9}) {
            // Adds the card id to failures below that carry no message of their own.
            SCOPED_TRACE(idx);
            const cPickSkill_Attribute* a = attr(idx);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->PickSkillType, ePickSkillType::PST_Weapon);
            EXPECT_EQ(a->CharacterAttackType, eCharacterAttackType::CAT_None);
            for (const auto& lv : p.PickSkill_Lv) {
                if (lv.PickSkillIDX != idx) continue;
                const cSkill_Attribute* skill = nullptr;
                for (const auto& r : s.Skill_Attribute)
                    if (r.SkillIDX == lv.SkillIDX) skill = &r;
                ASSERT_TRUE(skill);
                EXPECT_EQ(skill->EffectIDX, idx);
                // Compares two conditions, so the shield must be a hit skill and none of the other
                // specials may be one.
                EXPECT_EQ(skill->SkillType == eSkillType::ST_Hit, type == S::SST_Shield);
                EXPECT_GT(skill->CoolTimeSec, 0.0f) << "a cast always cools down";
                const cSkill_Special* sp = special(skill->SpecialSkillIDX);
                ASSERT_TRUE(sp);
                EXPECT_EQ(sp->SpecialSkillType, type);
                // Thunder keeps its damage in Value2, while the other specials in the map have the
                // tested amount in Value1.
                const float damage =
                    type == S::SST_Thunder || type == S::SST_PoisonArea ? sp->Value2 : sp->Value1;
                EXPECT_GT(damage, 0.0f) << "damage, or the shield's charges";
            }
        }
        const auto recipe =
            std::find_if(p.PickSkill_Combine.begin(), p.PickSkill_Combine.end(),
                         [&](const cPickSkill_Combine& c) { return c.MainPickSkill_IDX == base; });
        ASSERT_NE(recipe, p.PickSkill_Combine.end()) << base;
        EXPECT_EQ(recipe->CombinePickSkill_IDX, base + 9);
        // A recipe can be completed from a group's offers only if both its main and its sub card
        // are in the list. The special cards have CAT_None and are offered with any weapon, so
        // asking for one weapon is enough for them.
        for (int32_t group : {1, 2}) {
            const auto offered = GetBasicPickSkillList(p, eCharacterAttackType::CAT_Gatling, group);
            auto has = [&](int32_t idx) {
                return std::any_of(offered.begin(), offered.end(),
                                   [&](const cPickSkill_Attribute* o) { return o->PickSkillIDX == idx; });
            };
            EXPECT_TRUE(has(base)) << base << " in group " << group;
            EXPECT_TRUE(has(recipe->SubPickSkill_IDX)) << "the sub of " << base << " in group " << group;
        }
    }
}

TEST(PickSkillContent, EveryCardNameAndLevelTextIsShipped) {
    const auto t = Shipped();
    const auto names = TextKeys("ui_name");
    const auto explains = TextKeys("ui_explain");
    for (const auto& a : t->PickSkill_DataTable.PickSkill_Attribute) {
        // The name key is derived from the card id: card 2010 has key 12010.
        EXPECT_EQ(a.NameKey, 10000 + a.PickSkillIDX);
        EXPECT_EQ(names.count(a.NameKey), 1u) << a.NameKey;
    }
    // The explanation belongs to a level row and not to the card, so every level needs its own
    // lookup in the second sheet.
    for (const auto& lv : t->PickSkill_DataTable.PickSkill_Lv) {
        EXPECT_GE(lv.ExplainKey, 20000);
        EXPECT_EQ(explains.count(lv.ExplainKey), 1u) << lv.ExplainKey;
    }
}

// ---- tablecheck refuses what breaks the tower and the offers ---------------------------------------

struct Fault {
    const char* name;
    std::function<void(TableManager&)> apply;
    const char* problem;
};

void PrintTo(const Fault& f, std::ostream* os) {
    *os << f.name;
}

const Fault kFaults[] = {
    {"TowerLevelsNotFromOne",
     [](TableManager& t) {
         auto& rows = t.PickSkill_DataTable.PickSkill_TowerLv;
         rows.erase(rows.begin());
     },
     "PickSkill_DataTable/PickSkill_TowerLv.tsv:2: column TowerLv: group 0 starts at 2, expected 1"},
    {"TowerLevelGap",
     [](TableManager& t) {
         auto& rows = t.PickSkill_DataTable.PickSkill_TowerLv;
         rows.erase(rows.begin() + 4);
     },
     "PickSkill_DataTable/PickSkill_TowerLv.tsv:6: column TowerLv: group 0: 6 follows 4 (levels must be "
     "contiguous)"},
    {"TopBeforeTheLastRow", [](TableManager& t) { t.PickSkill_DataTable.PickSkill_TowerLv[9].NeedExp = 0; },
     "PickSkill_DataTable/PickSkill_TowerLv.tsv:11: column NeedExp: level 10 has NeedExp 0 but is not the "
     "last "
     "row"},
    {"RecipeMainAboveItsLevels",
     [](TableManager& t) { t.PickSkill_DataTable.PickSkill_Combine[0].MainPickSkill_Lv = 6; },
     "PickSkill_DataTable/PickSkill_Combine.tsv:2: column MainPickSkill_Lv: pick skill 10 has no "
     "PickSkill_Lv row "
     "of level 6"},
    {"RecipeSubAboveItsLevels",
     [](TableManager& t) {
         // Card 2030 exists but has only 2 levels, so asking for level 3 trips the level check and
         // not the one for a missing card.
         auto& c = t.PickSkill_DataTable.PickSkill_Combine[0];
         c.SubPickSkill_IDX = 2030;
         c.SubPickSkill_Lv = 3;
     },
     "PickSkill_DataTable/PickSkill_Combine.tsv:2: column SubPickSkill_Lv: pick skill 2030 has no "
     "PickSkill_Lv row "
     "of level 3"},
    {"RecipeOfAMissingSkill",
     [](TableManager& t) { t.PickSkill_DataTable.PickSkill_Combine[1].SubPickSkill_IDX = 2011; },
     "PickSkill_DataTable/PickSkill_Combine.tsv:3: column SubPickSkill_IDX: 2011 names no "
     "PickSkill_Attribute row"},
    {"PickSkillLevelsNotFromOne",
     [](TableManager& t) {
         auto& rows = t.PickSkill_DataTable.PickSkill_Lv;
         // Removes level 1 of card 10. Its level 5, which the recipe needs, remains, so only the
         // start of the group is reported.
         rows.erase(rows.begin());
     },
     "PickSkill_DataTable/PickSkill_Lv.tsv:2: column SkillLv: group 10 starts at 2, expected 1"},
    {"DungeonBuffInAGroup",
     [](TableManager& t) {
         auto& rows = t.PickSkill_DataTable.PickSkill_Group;
         rows.push_back(rows.front());
         rows.back().PickSkillIDX = 9998;
     },
     "PickSkill_DataTable/PickSkill_Group.tsv:48: column PickSkillIDX: dungeon buff 9998 must be in no "
     "group"},
};

class PickSkillTableCheck : public ::testing::TestWithParam<Fault> {};

TEST_P(PickSkillTableCheck, ReportsTheOneProblem) {
    auto t = Shipped();
    ASSERT_TRUE(t);
    // The shipped tables must pass first, or the single problem expected below could come from the
    // data and not from the defect. The streamed message is evaluated on failure only, when index
    // 0 exists.
    ASSERT_TRUE(CheckTables(*t).empty()) << CheckTables(*t)[0];
    GetParam().apply(*t);
    const auto problems = CheckTables(*t);
    // This message is needed only when the count is not 1, so a list that is not empty has at
    // least two entries and index 1 is valid.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "none" : problems[1]);
    EXPECT_EQ(problems[0], GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(ShippedWithOneFault, PickSkillTableCheck, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
