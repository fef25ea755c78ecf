// The wheel: it rolls out from its arming, turns back toward its return point at half its life when its
// row says so, and rolls on through the enemies it hits.
#include "forces/skills/SkillWheel.h"

#include <gtest/gtest.h>

#include "battle/enemies/EnemyBase.h"
#include "battle/modes/IngameModeBase.h"
#include "testkit/forces/SkillObjectFixture.h"

namespace {

using DLL_Datatables::eSpecialSkillType;
using enemytest::Hit;

constexpr const char* kWheel = "SkillWheel_1110";

class SkillWheelTest : public SkillObjectFixture {
  protected:
    // value3 serves twice, as the life given to the pool and as the row's Value3, so the two
    // always agree here. The row and the speed factor are set before InitBullet, which starts the
    // motion. The target lies straight along +z, so Vz alone shows whether the wheel is heading
    // out or back.
    SkillWheel* Wheel(float value2, float value3, float multipleSpd = 1.0f) {
        SkillWheel* w = MakeSkill<SkillWheel>(kWheel, {}, value3);
        // A copy of the table row, so the values written below do not reach other users of the
        // table.
        auto row =
            std::make_shared<DLL_Datatables::cSkill_Special>(*Special(eSpecialSkillType::SST_Wheel, 1110));
        row->Value2 = value2;
        row->Value3 = value3;
        w->special = row;
        w->multipleSpd = multipleSpd;
        w->InitBullet(Hit(1000), {0.0f, 0.0f, 10.0f}, {});
        return w;
    }
    static float Vz(const SkillWheel* w) { return w->rigidBody->velocity().z; }
};

// One row setting and the turn it should cause: with value2 set, the turn comes at half of value3,
// so 4 gives 2 s and 2 gives 1 s.
struct TurnCase {
    const char* name;
    float value2;
    float value3;
    // Seconds after which the wheel heads back, or < 0 for never.
    float turnAt;
};

class SkillWheelTurnTest : public SkillWheelTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(SkillWheelTurnTest, TurnsBackAtHalfValue3OnlyWhenValue2IsSet) {
    const TurnCase& c = GetParam();
    SkillWheel* w = Wheel(c.value2, c.value3);
    EXPECT_FLOAT_EQ(Vz(w), w->speed);
    // A wheel that never turns is checked around 2 s, which is half of its Value3 of 4: the moment
    // it would turn if Value2 were set.
    const float check = c.turnAt > 0.0f ? c.turnAt : 2.0f;
    // The checks bracket the turn by 0.1 s on each side, for example at 1.9 s and 2.1 s.
    Seconds(check - 0.1f);
    EXPECT_GT(Vz(w), 0.0f);
    Seconds(0.2);
    if (c.turnAt > 0.0f) {
        EXPECT_FLOAT_EQ(Vz(w), -w->speed) << "back toward its return point";
        // After 0.1 s of the way back it is still in front of its start, so the turn changed its
        // direction and did not move it.
        EXPECT_GT(w->transform()->position().z, 0.0f);
    } else {
        EXPECT_GT(Vz(w), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SkillWheelTurnTest,
                         ::testing::Values(TurnCase{"Value2Set", 1.0f, 4.0f, 2.0f},
                                           TurnCase{"Value2Zero", 0.0f, 4.0f, -1.0f},
                                           TurnCase{"ShortLife", 1.0f, 2.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillWheelTest, AStoppedWheelNeitherMovesNorTurns) {
    // The speed factor is 0 while Value2 is set. 2.5 s goes past the turn at 2 s, so a turn that
    // ignored the factor would show as a velocity.
    SkillWheel* w = Wheel(1.0f, 4.0f, 0.0f);
    Seconds(2.5);
    EXPECT_EQ(w->rigidBody->velocity(), engine::Vector3::zero());
}

TEST_F(SkillWheelTest, RollsOnThroughTheEnemiesItHits) {
    Preload("SkillWheel_1110_hit", 2);
    EnemyBase* a = Enemy({0.0f, 0.0f, 3.0f});
    EnemyBase* b = Enemy({0.0f, 0.0f, 6.0f});
    // Value2 is 0, so no turn can bring the wheel back through the same enemies.
    SkillWheel* w = Wheel(0.0f, 4.0f);
    Seconds(1.0);
    // 100000 less one hit of 1000: passing through an enemy costs it a single hit.
    EXPECT_EQ(a->curHP, 99000);
    EXPECT_EQ(b->curHP, 99000);
    EXPECT_FALSE(Returned(w));
    EXPECT_FLOAT_EQ(Vz(w), w->speed);
    // 1.0 + 3.1 = 4.1 s, just past the life of 4 s.
    Seconds(3.1);
    EXPECT_TRUE(Returned(w)) << "its life is Value3";
}

TEST_F(SkillWheelTest, ACastWheelWithValue2AndValue3Of4TurnsBackAfterTwoSeconds) {
    // The near-enemy targeting set below needs an enemy in range to pick.
    scene.EnemyInSkillRange({0.0f, 0.0f, 5.0f}, 5.0f);
    auto special =
        std::make_shared<DLL_Datatables::cSkill_Special>(*Special(eSpecialSkillType::SST_Wheel, 1110));
    special->SkillTargetType = DLL_Datatables::eSkillTargetType::STT_Enermy_Near;
    special->SkillTargetCount = 1;
    special->Value1 = 1.0f;
    special->Value2 = 1.0f;
    special->Value3 = 4.0f;
    auto attr = std::make_shared<DLL_Datatables::cSkill_Attribute>(*Attribute(5110));
    // The same number that ends kWheel, the name looked up after the cast.
    attr->EffectIDX = 1110;
    // The starter at the character faces the enemy; the wheel rolls out from its anchor.
    ASSERT_TRUE(scene.mode->OnUseSkill(attr, special, nullptr, true));
    const auto wheels = Out(kWheel);
    ASSERT_EQ(wheels.size(), 1u);
    auto* w = wheels[0]->GetComponent<SkillWheel>();
    const engine::Vector3 out = w->rigidBody->velocity();
    ASSERT_GT(out.magnitude(), 0.0f);
    Seconds(1.9);
    // Compared exactly: until the turn at 2 s nothing may alter the velocity.
    EXPECT_EQ(w->rigidBody->velocity(), out);
    Seconds(0.2);
    const engine::Vector3 back = w->rigidBody->velocity();
    EXPECT_LT(engine::Vector3::Dot(back, out), 0.0f) << "heading back toward the origin";
    // The height is dropped from the direction below, so the check concerns the ground plane and
    // not how high the wheel rolls.
    const engine::Vector3 toOrigin = -w->transform()->position();
    EXPECT_GT(engine::Vector3::Dot(back, engine::Vector3(toOrigin.x, 0.0f, toOrigin.z)), 0.0f);
    // 1.9 + 0.2 + 2.0 = 4.1 s, past the life of 4 s.
    Seconds(2.0);
    EXPECT_TRUE(Returned(w)) << "its life is Value3";
}

}  // namespace
