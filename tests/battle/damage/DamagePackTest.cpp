// A hit's damage: two-decimal factors, the horizontal distance bonus capped at the tower's range, and the
// critical rolls from the gameplay stream.
#include "battle/damage/DamagePack.h"

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "battle/IngameData.h"
#include "battle/StatusBase.h"
#include "engine/values/Random.h"
#include "testkit/Harness.h"
#include "testkit/battle/BattleScene.h"

namespace {

using DLL_Datatables::eAbilityType;
using engine::Vector3;

class DamagePackTest : public testkit::EngineFixture {
  protected:
    // An enemy's record of 1000 with no distance bonus and no criticals unless a case sets them.
    static DamagePack Thousand() {
        // Only attack is set, so every rate the record copies reads zero. The owner must be Enemy
        // here, because a player's record would take its attack from the battle's own block
        // instead of this one.
        StatusBase s;
        s.SetStatus(eAbilityType::AT_ATK, 0, 0, 1000.0f);
        return DamagePack(DamagePack::Owner::Enemy, s, Vector3::zero());
    }
};

TEST_F(DamagePackTest, FactorsKeepTwoDecimals) {
    struct Case {
        float factor;
        int64_t expected;
    };
    // 1.13 is stored just below itself, so it counts as 1.12 too.
    const Case cases[] = {{1.129f, 1120}, {1.13f, 1120}, {1.2f, 1200}, {1.25f, 1250}, {0.0f, 0}, {0.5f, 500}};
    // MultipleDamage changes the record in place, so each factor starts from a fresh 1000.
    for (const auto& c : cases) {
        DamagePack d = Thousand();
        d.MultipleDamage(c.factor);
        EXPECT_EQ(d.Damage, c.expected) << "factor " << c.factor;
    }
    // Three steps, each cut to two decimals: 1000 × 1.1 = 1100, × 1.2 = 1320, × 1.12 = 1478.
    DamagePack d = Thousand();
    // The arguments are increases, so 0.1 means a factor of 1.1. The last step is 1320 × 1.12 =
    // 1478.4, cut to 1478; with the uncut 1.129 it would be 1490.
    d.AddPassiveDamageRate(0.1f, 0.2f, 0.129f);
    EXPECT_EQ(d.Damage, 1478);
}

TEST_F(DamagePackTest, DistanceBonusIsHorizontalAndCappedAtTheTowerRange) {
    // The tower has to exist with a known range before GetDamage is called, since that range caps
    // the distance: 30 away counts as 25, giving 1 + 0.01 × 25 = 1.25.
    testkit::BattleScene::Make().tower->range = 25.0f;
    struct Case {
        const char* what;
        Vector3 owner, target;
        int64_t expected;
    };
    // The second case is 10 away because √(6² + 8²) = 10, with the height of 40 left out. The
    // third shows that an owner position of exactly zero gives no bonus, even at a distance of 30.
    const Case cases[] = {
        {"30 away, capped at 25", {1, 5, 0}, {31, -2, 0}, 1250},
        {"10 away (height ignored)", {6, 0, 8}, {0, 40, 0}, 1100},
        {"zero owner position", {0, 0, 0}, {30, 0, 0}, 1000},
        {"same spot", {2, 0, 2}, {2, 9, 2}, 1000},
    };
    for (const auto& c : cases) {
        DamagePack d = Thousand();
        // Thousand() builds the record at the zero position, which earns no distance bonus, so the
        // position is set afterwards.
        d.ownerPos = c.owner;
        d.SetATDmgPerRange(0.01f);
        // A critical that adds nothing, so the roll cannot change the number.
        d.SetCriDmg(0.0f);
        EXPECT_EQ(d.GetDamage(c.target), c.expected) << c.what;
        // GetDamage also writes its result back into Damage. That is why each case takes a new
        // record rather than calling it again on the same one.
        EXPECT_EQ(d.Damage, c.expected) << c.what;
    }
}

TEST_F(DamagePackTest, CriticalRollsAndTheSuperCriticalOnlyAfterACritical) {
    // The rolls are random, but rates of 100 and 0 must decide them whatever is drawn. Repeating
    // 200 times makes a slip at the edge of the range more likely to show.
    for (int i = 0; i < 200; ++i) {
        DamagePack always = Thousand();
        always.SetCriRate(100.0f);
        always.SetCriDmg(0.5f);
        EXPECT_EQ(always.GetDamage(Vector3::zero()), 1500);
        EXPECT_EQ(always.dFontType, DamageFontType::Critical);

        DamagePack super = Thousand();
        super.SetCriRate(100.0f);
        super.SetCriDmg(0.5f);
        super.SetSuperCriRate(100.0f);
        super.SetSuperCriDmg(1.0f);
        // The two criticals multiply rather than add: 1000 × 1.5 = 1500, then × 2 = 3000. Adding
        // the bonuses would give 2500.
        EXPECT_EQ(super.GetDamage(Vector3::zero()), 3000);
        // A super-critical keeps the font type of an ordinary critical.
        EXPECT_EQ(super.dFontType, DamageFontType::Critical);

        // Without a critical the super-critical is not even rolled: one draw per hit.
        DamagePack never = Thousand();
        never.SetCriRate(0.0f);
        // A certain super-critical would double the damage if it were reached, so the plain 1000
        // below shows that it depends on the first critical.
        never.SetSuperCriRate(100.0f);
        never.SetSuperCriDmg(1.0f);
        engine::Random oneDraw;
        // The gameplay stream's state is copied before the hit, and the single draw is made on the
        // copy. The shared stream itself is left for GetDamage to advance.
        oneDraw.SetState(engine::Random::Gameplay().GetState());
        oneDraw.Range(0.0f, 100.0f);
        EXPECT_EQ(never.GetDamage(Vector3::zero()), 1000);
        EXPECT_EQ(never.dFontType, DamageFontType::Common);
        const auto after = engine::Random::Gameplay().GetState(), expected = oneDraw.GetState();
        // The whole state is compared because an extra draw would not show in the damage, yet it
        // would shift every later roll from the stream.
        EXPECT_TRUE(std::equal(std::begin(after.s), std::end(after.s), std::begin(expected.s)));
    }
}

TEST_F(DamagePackTest, BuildingTakesTheSidesAttackAndThePlainRates) {
    StatusBase s;
    s.SetStatus(eAbilityType::AT_ATK, 0, 0, 12.9f);
    s.SetStatus(eAbilityType::AT_DmgPerRange, 0, 0, 0.02f);
    s.SetStatus(eAbilityType::AT_CriRate, 0, 0, 7.0f);
    s.SetStatus(eAbilityType::AT_CriDmg, 0, 0, 0.5f);
    s.SetStatus(eAbilityType::AT_SuperCriRate, 0, 0, 2.0f);
    s.SetStatus(eAbilityType::AT_SuperCriDamage, 0, 0, 0.75f);
    // This attack differs from the 12.9 in the passed block, so the player's record shows clearly
    // which one it used.
    IngameData::Instance()->inGameStatus.SetStatus(eAbilityType::AT_ATK, 3, 1, 55.7f);

    const DamagePack enemy(DamagePack::Owner::Enemy, s, Vector3(1, 2, 3));
    // The fraction is dropped, not rounded: 12.9 becomes 12.
    EXPECT_EQ(enemy.Damage, 12);
    EXPECT_EQ(enemy.GetOwnerPos(), Vector3(1, 2, 3));
    EXPECT_EQ(enemy.owner, DamagePack::Owner::Enemy);
    // The type stays None until GetDamage has rolled and set Common or Critical.
    EXPECT_EQ(enemy.dFontType, DamageFontType::None);
    EXPECT_FALSE(enemy.Skill);
    EXPECT_FALSE(enemy.EquipSkillPassive);

    // The player's attack is the battle's, whatever block is passed; the rates are the block's.
    const DamagePack player(DamagePack::Owner::Player, s, Vector3::zero());
    EXPECT_EQ(player.Damage, 55);
    // Even the float form gives the whole number 55, not the 55.7 of the stat.
    EXPECT_EQ(player.GetTestDamage(), 55.0f);
    EXPECT_EQ(player.AT_DmgPerRange, 0.02f);
    EXPECT_EQ(player.AT_CriRate, 7.0f);
    EXPECT_EQ(player.AT_CriDmg, 0.5f);
    EXPECT_EQ(player.AT_SuperCriRate, 2.0f);
    EXPECT_EQ(player.AT_SuperCriDamage, 0.75f);
}

TEST_F(DamagePackTest, PlainCopiesShareSkillValuesAndCopyToMakesPrivateOnes) {
    DLL_Datatables::cSkill_Special special;
    special.SpecialSkillType = DLL_Datatables::eSpecialSkillType::SST_Fireball;
    special.Value1 = 1.5f;
    special.Value5 = 4.0f;
    DamagePack sender = Thousand();
    sender.SetSkill(special);
    sender.SetPassiveSkill(31, DLL_Datatables::eEffectType::ET_Knockback, 2.0f);
    sender.SetCriRate(12.0f);
    sender.dFontType = DamageFontType::Common;

    const DamagePack plain = sender;
    // These compare pointers: a plain copy refers to the same skill objects, so a change made
    // through one record is seen through the other.
    EXPECT_EQ(plain.Skill, sender.Skill);
    EXPECT_EQ(plain.EquipSkillPassive, sender.EquipSkillPassive);

    DamagePack copy;
    // The call copies from its argument into the record it is called on. The skill objects are
    // made anew, while the plain fields are simply taken over.
    copy.CopyTo(sender);
    ASSERT_TRUE(copy.Skill && copy.EquipSkillPassive);
    EXPECT_NE(copy.Skill, sender.Skill);
    EXPECT_NE(copy.EquipSkillPassive, sender.EquipSkillPassive);
    EXPECT_EQ(copy.Skill->skillType, DLL_Datatables::eSpecialSkillType::SST_Fireball);
    EXPECT_EQ(copy.Skill->value1, 1.5f);
    EXPECT_EQ(copy.Skill->value5, 4.0f);
    EXPECT_EQ(copy.EquipSkillPassive->PassiveIDX, 31);
    EXPECT_EQ(copy.EquipSkillPassive->Value, 2.0f);
    EXPECT_EQ(copy.Damage, 1000);
    EXPECT_EQ(copy.AT_CriRate, 12.0f);
    EXPECT_EQ(copy.dFontType, DamageFontType::Common);
    EXPECT_EQ(copy.owner, DamagePack::Owner::Enemy);

    // From a record without them, the copy keeps its own.
    const auto ownSkill = copy.Skill;
    // A source without skill data does not clear the target's, so a reused record goes on carrying
    // the skill it had before.
    copy.CopyTo(Thousand());
    EXPECT_EQ(copy.Skill, ownSkill);
    ASSERT_TRUE(copy.EquipSkillPassive);
}

}  // namespace
