/*
 * Pins how an owned pick skill finds its table rows and moves from level to level. PickSkillInfo
 * keeps the level, the row of the last level and a shared PickSkillData bundle; Init fills them,
 * and PlusLv puts a new bundle in place that carries the charge count over. PickSkillData::Set
 * goes from the skill to its level row and on to the attribute, bullet, special and passive rows
 * of that level. The fixture builds small tables and installs them before any lookup, and some
 * tests alter a row or ask for a missing one to see what is left.
 */
#include "battle_ui/PickSkillInfo.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/platform/Debug.h"
#include "testkit/forces/PickSkillTables.h"

using namespace DLL_Datatables;

namespace {

// Gatling 10 (five levels), its one-level result 19, parts 2030 (two levels) and a shield 1060.
class PickSkillInfoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Some tests provoke error logs on purpose, and this keeps them off the console. The
        // switch is global, so TearDown has to turn it on again for the tests that run afterwards.
        engine::Debug::SetEcho(false);
        tables.Weapon(10, eCharacterAttackType::CAT_Gatling)
            .Card(19, ePickSkillType::PST_Weapon, eCharacterAttackType::CAT_Gatling, 1, true)
            .Parts(2030, 2)
            .Card(1060, ePickSkillType::PST_Weapon, eCharacterAttackType::CAT_None, 5)
            .Shield(1060)
            .Passive(1060, 1, eEffectType::ET_AttackRate, 0.5f)
            // Level 2 of the gatling carries every part: two attack rows, a speed row, both bullet
            // rows and a special.
            .Passive(10, 2, eEffectType::ET_AttackRate, 0.1f)
            .Passive(10, 2, eEffectType::ET_AttackSpd, 0.05f)
            .Passive(10, 2, eEffectType::ET_AttackRate, 0.2f)
            .Bullet(10, 2, eBulletSkillType::BST_AddAttack, 1)
            .BulletPassive(10, 2, ePassiveBulletSkillType::PBST_Pierce, eBulletSkillType::BST_None);
        tables.Install();
    }
    void TearDown() override { engine::Debug::SetEcho(true); }

    // A member, so that it lives as long as the test body: the bundles hold pointers to rows
    // inside these tables.
    testkit::PickSkillTables tables;
};

struct MaxCase {
    const char* name;
    int32_t card;
    int32_t raises;  // PlusLv(1) calls after Init(card, 1)
    bool maxed;
};

void PrintTo(const MaxCase& c, std::ostream* os) {
    *os << c.name;
}

class PickSkillInfoMaxLv : public PickSkillInfoTest, public ::testing::WithParamInterface<MaxCase> {};

TEST_P(PickSkillInfoMaxLv, FollowsTheLastLevelRowOfTheSkill) {
    const MaxCase& c = GetParam();
    PickSkillInfo info;
    info.Init(c.card, 1);
    for (int i = 0; i < c.raises; ++i) info.PlusLv(c.card, 1);
    EXPECT_EQ(info.pickSkillLv, 1 + c.raises);
    EXPECT_EQ(info.IsMaxLv(), c.maxed);
    ASSERT_TRUE(info.lastData);
    // The expected last level per skill: 19 has one level, 2030 has two and 10 has five.
    EXPECT_EQ(info.lastData->SkillLv, c.card == 19 ? 1 : c.card == 2030 ? 2 : 5);
    ASSERT_TRUE(info.data && info.data->curData);
    EXPECT_EQ(info.data->curData->SkillLv, info.pickSkillLv);
}

// Skill 10 is tried on both sides of its top: three raises reach level 4, which is not maxed, and
// a fourth reaches level 5, which is. Skill 19 is maxed straight after Init.
INSTANTIATE_TEST_SUITE_P(Levels, PickSkillInfoMaxLv,
                         ::testing::Values(MaxCase{"OneLevelResultAfterInit", 19, 0, true},
                                           MaxCase{"BasicAtLevelOne", 10, 0, false},
                                           MaxCase{"BasicOneBelowTheTop", 10, 3, false},
                                           MaxCase{"BasicAtLevelFive", 10, 4, true},
                                           MaxCase{"TwoLevelPartAtTwo", 2030, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickSkillInfoTest, SetResolvesEveryRowOfTheLevelAndOnlyThose) {
    PickSkillData level2;
    level2.Set(10, 2);
    ASSERT_TRUE(level2.pickAttr && level2.curData && level2.attribute);
    EXPECT_EQ(level2.pickAttr->PickSkillIDX, 10);
    // In these tables the row index joins skill and level, so skill 10 at level 2 has 102. The
    // attribute row is found through the same index.
    EXPECT_EQ(level2.curData->SkillIDX, 102);
    EXPECT_EQ(level2.attribute->SkillIDX, 102);
    ASSERT_TRUE(level2.bullet && level2.bulletPassive);
    EXPECT_EQ(level2.bullet->BulletSkillType, eBulletSkillType::BST_AddAttack);
    EXPECT_EQ(level2.bulletPassive->PassiveBulletSkillType, ePassiveBulletSkillType::PBST_Pierce);
    ASSERT_TRUE(level2.passives);
    ASSERT_EQ(level2.passives->size(), 3u);
    EXPECT_EQ((*level2.passives)[2]->Value, 0.2f);  // table order
    EXPECT_FALSE(level2.special);

    // Rows point into the shared asset rather than copying it.
    EXPECT_EQ(level2.attribute.get(), &tables.Tables().Skill_DataTable.Skill_Attribute[1]);

    PickSkillData level1;
    level1.Set(10, 1);
    ASSERT_TRUE(level1.attribute);
    EXPECT_FALSE(level1.bullet || level1.bulletPassive || level1.special);
    EXPECT_FALSE(level1.passives.has_value()) << "no passive index means no list at all";

    PickSkillData shield;
    shield.Set(1060, 1);
    ASSERT_TRUE(shield.special);
    EXPECT_EQ(shield.special->SpecialSkillType, eSpecialSkillType::SST_Shield);
}

struct PassiveCase {
    const char* name;
    int32_t card, lv;
    eEffectType type;
    float expected;
};

void PrintTo(const PassiveCase& c, std::ostream* os) {
    *os << c.name;
}

class PickSkillPassiveValue : public PickSkillInfoTest, public ::testing::WithParamInterface<PassiveCase> {};

TEST_P(PickSkillPassiveValue, SumsTheRowsOfOneKind) {
    const PassiveCase& c = GetParam();
    PickSkillData data;
    data.Set(c.card, c.lv);
    EXPECT_FLOAT_EQ(data.GetPassiveValue(c.type), c.expected);
}

// The last case is the surprising one: skill 1060 does carry an attack rate row of 0.5 at level 1,
// yet its sum reads 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PickSkillPassiveValue,
    ::testing::Values(PassiveCase{"TwoRowsOfAKindAddUp", 10, 2, eEffectType::ET_AttackRate, 0.1f + 0.2f},
                      PassiveCase{"OtherKindAlone", 10, 2, eEffectType::ET_AttackSpd, 0.05f},
                      PassiveCase{"KindNotCarried", 10, 2, eEffectType::ET_CriDmg, 0.0f},
                      PassiveCase{"NoPassiveRows", 10, 1, eEffectType::ET_AttackRate, 0.0f},
                      PassiveCase{"HitSkillReadsZeroEvenForItsOwnKind", 1060, 1, eEffectType::ET_AttackRate,
                                  0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickSkillInfoTest, PlusLvMakesANewBundleAndKeepsTheCharges) {
    PickSkillInfo shield;
    shield.Init(1060, 1);
    shield.data->chargeCnt = 2;
    // Holding on to the old bundle keeps it alive, so the new one cannot land at the same address
    // and the comparison of the two pointers means something.
    const auto before = shield.data;
    shield.PlusLv(1060, 1);
    EXPECT_NE(shield.data, before);
    EXPECT_EQ(shield.data->curData->SkillLv, 2);
    EXPECT_EQ(shield.data->chargeCnt, 2);
}

TEST_F(PickSkillInfoTest, CopySharesTheBundleUntilTheNextLevelChange) {
    PickSkillInfo owned;
    owned.Init(1060, 1);
    owned.isCombine = true;
    PickSkillInfo copy;
    // The copy runs from the argument into the object the method is called on, so here copy takes
    // over what owned holds.
    copy.CopyTo(owned);
    EXPECT_EQ(copy.pickSkillLv, 1);
    EXPECT_TRUE(copy.isCombine);
    EXPECT_EQ(copy.lastData, owned.lastData);

    owned.data->chargeCnt = 2;
    EXPECT_EQ(copy.data->chargeCnt, 2) << "one bundle, one charge count";

    // Raising owned gives it a bundle of its own. Setting its charges to 0 therefore no longer
    // reaches the copy, which stays at level 1 with 2 charges.
    owned.PlusLv(1060, 1);
    owned.data->chargeCnt = 0;
    EXPECT_NE(copy.data, owned.data);
    EXPECT_EQ(copy.data->chargeCnt, 2);
    EXPECT_EQ(copy.pickSkillLv, 1);
}

TEST_F(PickSkillInfoTest, MissingLevelRowIsLoggedAndLeavesTheLevelsRowsEmpty) {
    PickSkillInfo info;
    // Level 5 is the top of skill 10, so the raise asks for a level 6 that has no row. The bundle
    // is still replaced and keeps its charge, passive sums read 0, and a level beyond the last one
    // also counts as maxed.
    info.Init(10, 5);
    info.data->chargeCnt = 1;
    engine::LogCapture log;
    info.PlusLv(10, 1);
    EXPECT_TRUE(log.Contains("pSIdx = 10 SkillLv = 6"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    ASSERT_TRUE(info.data);
    EXPECT_TRUE(info.data->pickAttr) << "found before the level row";
    EXPECT_FALSE(info.data->curData || info.data->attribute || info.data->bullet || info.data->special);
    EXPECT_FALSE(info.data->passives.has_value());
    EXPECT_EQ(info.data->chargeCnt, 1);
    EXPECT_EQ(info.data->GetPassiveValue(eEffectType::ET_AttackRate), 0.0f);
    EXPECT_TRUE(info.IsMaxLv());
}

TEST_F(PickSkillInfoTest, ALastLevelRowReadBackStaysInUse) {
    PickSkillInfo info;
    info.Init(10, 2);
    // As read back from a document made when the skill's last level was 3.
    auto stored = std::make_shared<cPickSkill_Lv>(*info.lastData);
    stored->SkillLv = 3;
    // The tables end this skill at level 5, but the stored row says 3. The raise to level 3 must
    // keep that row instead of looking up a new one, and so the skill is maxed there.
    info.lastData = stored;
    info.PlusLv(10, 1);
    EXPECT_EQ(info.lastData, stored);
    EXPECT_TRUE(info.IsMaxLv());
}

TEST_F(PickSkillInfoTest, ASkillWithoutLevelRowsCountsAsMaxed) {
    engine::LogCapture log;
    PickSkillInfo info;
    info.Init(777, 1);
    EXPECT_FALSE(info.lastData);
    // Without a last row there is nothing to compare the level with. Counting as maxed means that
    // such a skill has no further level to offer.
    EXPECT_TRUE(info.IsMaxLv());
    EXPECT_TRUE(log.Contains("pSIdx = 777 SkillLv = 1"));
}

}  // namespace
