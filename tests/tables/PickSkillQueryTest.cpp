/*
 * Tests the card offer, tower experience, research passive and ability level queries on small
 * tables with known numbers. GetBasicPickSkillList yields pointers to attribute rows, and
 * ChooseSkill takes such a list and, once it is long enough, removes what it offers from the
 * caller's copy. Because results and lookups point into table vectors, those vectors must outlive
 * them and must not grow once addresses are taken. Lookups by level are tested at both ends of the
 * range and for entries that do not exist.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <set>
#include <vector>

#include "data/tables/queries/PickSkill_DataTableQueries.h"
#include "data/tables/queries/ResearchPickSkill_DataTableQueries.h"
#include "data/tables/queries/Tower_DataTableQueries.h"
#include "engine/platform/Debug.h"

using namespace DLL_Datatables;

namespace {

cPickSkill_Attribute Attr(int32_t idx, eCharacterAttackType cat, float rate) {
    cPickSkill_Attribute a;
    a.PickSkillIDX = idx;
    a.CharacterAttackType = cat;
    a.Rate = rate;
    return a;
}

// Weapons 10 (gatling), 20 (railgun), 30 (mechanic), 40 (flame); part 2010 (any); 19 is the combine
// result of 10 + 2010. Group 1 lists 10, 19, 2010, 20, 10 again, 30, 40 and 777 (no attribute row).
cPickSkill_DataTable PickSkills() {
    cPickSkill_DataTable t;
    t.PickSkill_Attribute = {
        Attr(10, eCharacterAttackType::CAT_Gatling, 1), Attr(19, eCharacterAttackType::CAT_Gatling, 1),
        Attr(20, eCharacterAttackType::CAT_Railgun, 1), Attr(30, eCharacterAttackType::CAT_Mechanic, 1),
        Attr(40, eCharacterAttackType::CAT_Flame, 1),   Attr(2010, eCharacterAttackType::CAT_None, 1)};
    cPickSkill_Combine combine;
    combine.MainPickSkill_IDX = 10;
    combine.MainPickSkill_Lv = 5;
    combine.SubPickSkill_IDX = 2010;
    combine.SubPickSkill_Lv = 1;
    combine.CombinePickSkill_IDX = 19;
    t.PickSkill_Combine = {combine};
    // The repeated 10 shows whether duplicates survive the listing, and 777 covers a group row
    // whose card cannot be found.
    for (int32_t idx : {10, 19, 2010, 20, 10, 30, 40, 777}) {
        cPickSkill_Group g;
        g.PickSkillGroupIDX = 1;
        g.PickSkillIDX = idx;
        t.PickSkill_Group.push_back(g);
    }
    // Group 2 shares card 20 with group 1, so a query that ignored the group id would return too
    // many cards.
    cPickSkill_Group other;
    other.PickSkillGroupIDX = 2;
    other.PickSkillIDX = 20;
    t.PickSkill_Group.push_back(other);
    for (int32_t lv = 1; lv <= 4; ++lv) {
        cPickSkill_TowerLv row;
        row.TowerLv = lv;
        row.NeedExp = 10 * lv;
        t.PickSkill_TowerLv.push_back(row);
    }
    return t;
}

// Reduces rows to ids in the same order, so a comparison covers order and repeats as well.
std::vector<int32_t> Ids(const std::vector<const cPickSkill_Attribute*>& rows) {
    std::vector<int32_t> ids;
    for (const auto* r : rows) ids.push_back(r->PickSkillIDX);
    return ids;
}

struct BasicCase {
    eCharacterAttackType weapon;
    int32_t group;
    std::vector<int32_t> ids;
};

void PrintTo(const BasicCase& c, std::ostream* os) {
    *os << engine::EnumName(c.weapon) << " group " << c.group;
}

class GetBasicPickSkillListCases : public ::testing::TestWithParam<BasicCase> {};

// For gatling in group 1 the rows 10, 19, 2010, 20, 10, 30, 40, 777 shrink to 10, 2010, 10. Card
// 19 is a recipe result, 20, 30 and 40 belong to other weapons, and 777 has no attribute row. The
// repeated 10 stays; removing duplicates is left to ChooseSkill.
TEST_P(GetBasicPickSkillListCases, KeepsGroupOrderWithoutCombineResultsOrOtherWeapons) {
    const auto t = PickSkills();
    engine::LogCapture log;
    const auto& c = GetParam();
    auto list = GetBasicPickSkillList(t, c.weapon, c.group);
    EXPECT_EQ(Ids(list), c.ids);
    for (const auto* row : list) {
        // Each pointer has to lie inside the table's own attribute vector, which rules out
        // pointers to copies.
        EXPECT_GE(row, t.PickSkill_Attribute.data());
        EXPECT_LT(row, t.PickSkill_Attribute.data() + t.PickSkill_Attribute.size());
    }
}

// Asking with CAT_None leaves only 2010, because the other cards are tied to a weapon. Group 3 has
// no rows and gives an empty list.
INSTANTIATE_TEST_SUITE_P(Cases, GetBasicPickSkillListCases,
                         ::testing::Values(BasicCase{eCharacterAttackType::CAT_Gatling, 1, {10, 2010, 10}},
                                           BasicCase{eCharacterAttackType::CAT_Railgun, 1, {2010, 20}},
                                           BasicCase{eCharacterAttackType::CAT_Flame, 1, {2010, 40}},
                                           BasicCase{eCharacterAttackType::CAT_None, 1, {2010}},
                                           BasicCase{eCharacterAttackType::CAT_Railgun, 2, {20}},
                                           BasicCase{eCharacterAttackType::CAT_Gatling, 3, {}}));

TEST(GetBasicPickSkillList, GroupRowWithoutAttributeIsLoggedAndSkipped) {
    const auto t = PickSkills();
    engine::LogCapture log;
    GetBasicPickSkillList(t, eCharacterAttackType::CAT_Gatling, 1);
    EXPECT_TRUE(log.Contains("PickSkill_Group 1: pick skill 777 has no PickSkill_Attribute row"));
}

class ChooseSkillTest : public ::testing::Test {
  protected:
    // Reseeds the shared generator before each test, so the draws do not depend on which tests ran
    // earlier.
    void SetUp() override { engine::Random::Gameplay().Seed(77); }
    cPickSkill_DataTable table = PickSkills();
    // The weights by position are 1, 2, 3, 4, 0 and 5. Position 4 has no weight, and position 5 is
    // a second row of pick skill 1, so positions and ids must not be mixed up.
    std::vector<cPickSkill_Attribute> rows = {
        Attr(1, eCharacterAttackType::CAT_None, 1), Attr(2, eCharacterAttackType::CAT_None, 2),
        Attr(3, eCharacterAttackType::CAT_None, 3), Attr(4, eCharacterAttackType::CAT_None, 4),
        Attr(5, eCharacterAttackType::CAT_None, 0), Attr(1, eCharacterAttackType::CAT_None, 5)};
    // Takes positions in rows, not card ids, and returns pointers that stay valid as long as rows
    // is not resized.
    std::vector<const cPickSkill_Attribute*> Pool(std::initializer_list<size_t> positions) {
        std::vector<const cPickSkill_Attribute*> pool;
        for (size_t p : positions) pool.push_back(&rows[p]);
        return pool;
    }
};

TEST_F(ChooseSkillTest, FewerThanFourIsANewListOfDistinctSkills) {
    struct Case {
        std::vector<size_t> pool;
        std::vector<size_t> offered;
    };
    // No weighted draw takes place here: the input order is kept and the first row of each pick
    // skill is used. Even the card with rate 0 is offered, as the last case shows.
    const Case cases[] = {{{}, {}},
                          {{2}, {2}},
                          {{0, 1, 2}, {0, 1, 2}},
                          {{2, 1, 0}, {2, 1, 0}},
                          {{0, 5, 1}, {0, 1}},  // rows 0 and 5 are both pick skill 1
                          {{4, 4}, {4}}};
    for (const auto& c : cases) {
        std::vector<const cPickSkill_Attribute*> pool;
        for (size_t p : c.pool) pool.push_back(&rows[p]);
        const auto before = pool;
        auto offered = ChooseSkill(table, pool);
        std::vector<const cPickSkill_Attribute*> expected;
        for (size_t p : c.offered) expected.push_back(&rows[p]);
        EXPECT_EQ(offered, expected);
        EXPECT_EQ(pool, before);  // the caller's list is untouched
        offered.clear();
        EXPECT_EQ(pool, before);  // and not shared with the offer
    }
}

TEST_F(ChooseSkillTest, FourOrMoreOffersThreeDistinctAndRemovesThemFromThePool) {
    for (int round = 0; round < 200; ++round) {
        // Built anew in each round because ChooseSkill takes cards out of it. The generator is not
        // reseeded, so it runs on from round to round.
        auto pool = Pool({0, 1, 2, 3, 4, 5});
        auto offered = ChooseSkill(table, pool);
        ASSERT_LE(offered.size(), 3u);
        ASSERT_GE(offered.size(), 2u);  // a draw of exactly the total is the only way to lose a card
        std::set<int32_t> ids;
        for (const auto* o : offered) {
            ids.insert(o->PickSkillIDX);
            EXPECT_NE(o->PickSkillIDX, 5);  // rate 0 is never chosen while others have weight
            // Offering a card must remove every pool entry with its id, including the second row
            // of pick skill 1.
            for (const auto* left : pool) EXPECT_NE(left->PickSkillIDX, o->PickSkillIDX);
        }
        EXPECT_EQ(ids.size(), offered.size());
        // Accounts for all six entries. If skill 1 is among three offers, two rows leave for it: 2
        // left + 3 offered + 1 makes 6. Without it, 3 left + 3 offered makes 6.
        EXPECT_EQ(pool.size() + offered.size() + (ids.count(1) ? 1u : 0u), 6u);
    }
}

TEST_F(ChooseSkillTest, RunsOutOfDistinctSkillsBeforeThreeCards) {
    // Four candidates but only two pick skills: the pool empties after two cards.
    auto pool = Pool({0, 5, 1, 1});
    // Positions 0 and 5 are both skill 1 and position 1 is listed twice, so each offer removes two
    // entries: 4, then 2, then 0.
    auto offered = ChooseSkill(table, pool);
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_TRUE(pool.empty());
}

TEST(GetNeedEXP, SumsFromTheCurrentLevelToTheTarget) {
    const auto t = PickSkills();  // NeedExp 10, 20, 30, 40 at levels 1-4
    struct Case {
        int32_t curLv;
        float curExp;
        int32_t destLv;
        float need;
    };
    // Adds NeedExp from the current level up to, but not including, the target and subtracts the
    // experience already held: from level 1 with 4 to level 3 is 10 + 20 - 4 = 26. Level 5 works
    // as a target although it has no row, since only levels 1 to 4 are summed. Target 9 would need
    // levels that are missing and gives 0.
    const Case cases[] = {{1, 0, 2, 10}, {1, 4, 3, 26}, {2, 5, 5, 85},
                          {3, 0, 3, 0},  {1, 0, 9, 0},  {4, 40, 5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GetNeedEXP(t, c.curLv, c.curExp, c.destLv), c.need) << c.curLv << "->" << c.destLv;
}

TEST(ResearchUpgradePassives, NonZeroPairsInOrderAtTheLevelsPosition) {
    cResearchPickSkill_DataTable t;
    // Sized before the references below are taken; resizing later would invalidate them and the
    // pointers in the lookup.
    t.ResearchPickSkill_LevelUp.resize(2);
    auto& lv0 = t.ResearchPickSkill_LevelUp[0];
    lv0.PickSkillIDX = 10;
    lv0.Level = 7;  // not consulted
    auto& lv1 = t.ResearchPickSkill_LevelUp[1];
    lv1.PickSkillIDX = 10;
    lv1.EffectType2 = eEffectType::ET_ATK_D;
    lv1.Value2 = 0.03f;
    lv1.EffectType5 = eEffectType::ET_BulletSpd_D;
    lv1.Value5 = -0.5f;
    lv1.EffectType7 = eEffectType::ET_HP_D;  // value 0: an empty pair
    // The position in this list serves as the level, so lv0 answers for level 0 and lv1 for level
    // 1.
    t.upgradeLvData.Add(10, {&lv0, &lv1});

    auto passives = GetUpgradePassives(t, 10, 1);
    ASSERT_EQ(passives.size(), 2u);
    // Both passives carry the pick skill's id and not a number per pair, unlike the passives of
    // the mining buildings.
    EXPECT_EQ(passives[0].PassiveIDX, 10);
    EXPECT_EQ(passives[0].EffectType, eEffectType::ET_ATK_D);
    EXPECT_EQ(passives[0].Value, 0.03f);
    EXPECT_EQ(passives[1].EffectType, eEffectType::ET_BulletSpd_D);
    EXPECT_EQ(passives[1].Value, -0.5f);

    // Level 0 has a row with no filled pair, 2 is past the end, -1 is before the start and card 20
    // has no entry. All of them give an empty list and none is clamped.
    EXPECT_TRUE(GetUpgradePassives(t, 10, 0).empty());
    EXPECT_TRUE(GetUpgradePassives(t, 10, 2).empty());
    EXPECT_TRUE(GetUpgradePassives(t, 10, -1).empty());
    EXPECT_TRUE(GetUpgradePassives(t, 20, 0).empty());

    // The new entry goes behind the existing ones, with its own id and value unchanged.
    AddUpgradeLevelData(t, passives, 30, eEffectType::ET_Dodge, 2.5f);
    ASSERT_EQ(passives.size(), 3u);
    EXPECT_EQ(passives[2].PassiveIDX, 30);
    EXPECT_EQ(passives[2].EffectType, eEffectType::ET_Dodge);
    EXPECT_EQ(passives[2].Value, 2.5f);
}

// ATK has levels 0-20 and coin levels 0-4; HP has levels 0-2, no coin rows and no attribute row;
// ATKSpd has an attribute row but no upgrade rows.
class TowerQueries : public ::testing::Test {
  protected:
    // The order matters: all upgrade and coin rows are added before the lookups store their
    // addresses, because a later push_back could move the rows and leave those pointers dangling.
    void SetUp() override {
        for (int32_t lv = 0; lv <= 20; ++lv) AddUpgrade(eAbilityType::AT_ATK, lv);
        for (int32_t lv = 0; lv <= 2; ++lv) AddUpgrade(eAbilityType::AT_HP, lv);
        for (int32_t lv = 0; lv <= 4; ++lv) {
            cAbility_CoinUpgrage c;
            c.CoinUpgradeIDX = 1;
            c.Lv = lv;
            c.NeedCoint = 5 + 3 * lv;
            t.Ability_CoinUpgrage.push_back(c);
        }
        cAbility_Attribute atk;
        atk.AbilityType = eAbilityType::AT_ATK;
        // Lower than the last upgrade level, 20, so the test can tell which of the two numbers a
        // query returns.
        atk.GoldMaxLv = 15;
        atk.CoinUpgradeIDX = 1;
        cAbility_Attribute spd;
        spd.AbilityType = eAbilityType::AT_ATKSpd;
        spd.GoldMaxLv = 9;
        t.Ability_Attribute = {atk, spd};
        // The lookups as the preparation step builds them.
        for (const auto& row : t.Ability_Upgrade) t.DicAbility[row.AbilityType].push_back(&row);
        std::vector<const cAbility_CoinUpgrage*> coins;
        for (const auto& c : t.Ability_CoinUpgrage) coins.push_back(&c);
        t.DicCoinUpgrade.Add(eAbilityType::AT_ATK, coins);
        // An entry with an empty list, as opposed to HP, which has no entry at all. The coin query
        // has to give null for both.
        t.DicCoinUpgrade.Add(eAbilityType::AT_ATKSpd, {});
    }
    void AddUpgrade(eAbilityType a, int32_t lv) {
        cAbility_Upgrade u;
        u.AbilityType = a;
        u.Lv = lv;
        u.Value = 10.0f + static_cast<float>(lv);
        t.Ability_Upgrade.push_back(u);
    }
    cTower_DataTable t;
};

TEST_F(TowerQueries, AbilityLevelsClampToTheLastRow) {
    struct Case {
        eAbilityType a;
        int32_t lv;
        int32_t expectedLv;  // -1: none
    };
    // A level past the end falls back to the last row, so 999 gives 20 for ATK and 3 gives 2 for
    // HP. A negative level is not raised to 0 but gives null, as does an ability without upgrade
    // rows.
    const Case cases[] = {{eAbilityType::AT_ATK, 0, 0},     {eAbilityType::AT_ATK, 7, 7},
                          {eAbilityType::AT_ATK, 20, 20},   {eAbilityType::AT_ATK, 999, 20},
                          {eAbilityType::AT_ATK, -1, -1},   {eAbilityType::AT_HP, 3, 2},
                          {eAbilityType::AT_ATKSpd, 0, -1}, {eAbilityType::AT_MP, 0, -1}};
    for (const auto& c : cases) {
        const auto* row = GetAbilityData(t, c.a, c.lv);
        if (c.expectedLv < 0) {
            EXPECT_EQ(row, nullptr) << engine::EnumName(c.a) << " " << c.lv;
        } else {
            ASSERT_NE(row, nullptr) << engine::EnumName(c.a) << " " << c.lv;
            EXPECT_EQ(row->AbilityType, c.a);
            EXPECT_EQ(row->Lv, c.expectedLv);
        }
    }
    // The result is the last level and not the number of rows: ATK has 21 rows and gives 20. An
    // ability without rows gives 0, the same as one that has only level 0.
    EXPECT_EQ(GetAbilityMaxLv(t, eAbilityType::AT_ATK), 20);
    EXPECT_EQ(GetAbilityMaxLv(t, eAbilityType::AT_HP), 2);
    EXPECT_EQ(GetAbilityMaxLv(t, eAbilityType::AT_MP), 0);
}

TEST_F(TowerQueries, GoldMaxLevelNeedsUpgradeRowsAndAnAttributeRow) {
    // The limit comes from the attribute row, 15, and not from the last upgrade level. ATKSpd has
    // a limit of 9 there but still gives 0, because it has no upgrade rows.
    EXPECT_EQ(GetGoldMaxLv(t, eAbilityType::AT_ATK), 15);
    EXPECT_EQ(GetGoldMaxLv(t, eAbilityType::AT_HP), 0);      // no attribute row
    EXPECT_EQ(GetGoldMaxLv(t, eAbilityType::AT_ATKSpd), 0);  // no upgrade rows
}

TEST_F(TowerQueries, CoinLevelsClampToTheLastCoinRow) {
    struct Case {
        eAbilityType a;
        int32_t lv;
        int32_t expectedLv;  // -1: none
    };
    // Clamping uses the coin list's own end: level 5 is a valid ATK upgrade level, yet the last
    // coin row is 4, so that row is returned. Negative levels give null here too.
    const Case cases[] = {{eAbilityType::AT_ATK, 0, 0},     {eAbilityType::AT_ATK, 4, 4},
                          {eAbilityType::AT_ATK, 5, 4},  // the coin list is shorter than the levels
                          {eAbilityType::AT_ATK, 999, 4},   {eAbilityType::AT_ATK, -3, -1},
                          {eAbilityType::AT_ATKSpd, 0, -1},  // an empty coin list
                          {eAbilityType::AT_HP, 0, -1}};     // no coin entry
    for (const auto& c : cases) {
        const auto* row = GetCoinLvData(t, c.a, c.lv);
        if (c.expectedLv < 0) {
            EXPECT_EQ(row, nullptr) << engine::EnumName(c.a) << " " << c.lv;
        } else {
            ASSERT_NE(row, nullptr) << engine::EnumName(c.a) << " " << c.lv;
            EXPECT_EQ(row->Lv, c.expectedLv);
        }
    }
}

}  // namespace
