// The fireball: it hits the enemies inside it when its life ends and explodes at its aimed point.
#include "forces/skills/SkillFireball.h"

#include <gtest/gtest.h>

#include "battle/enemies/EnemyBase.h"
#include "testkit/forces/SkillObjectFixture.h"

namespace {

using enemytest::Hit;

// Follows one fireball from arming to its end with two enemies listed inside it, one of which is
// moved away before the end. Health is read before and after, so a hit on contact and a hit at the
// end can be told apart.
class SkillFireballTest : public SkillObjectFixture {};

TEST_F(SkillFireballTest, HitsOnlyWhoIsInsideWhenItsLifeEndsThenExplodesAtItsTarget) {
    EnemyBase* stays = Enemy({0.5f, 0.0f, 0.0f});
    EnemyBase* leaves = Enemy({0.0f, 0.0f, 0.5f});
    const engine::Vector3 target(0.0f, 0.0f, 0.0f);
    auto* ball = MakeSkill<SkillFireball>("Skill_02_Fireball_1020", {0.0f, 0.02f, 0.0f}, 0.5f);
    ASSERT_NE(ball, nullptr);
    // Set before InitSkill, which starts the animation at this speed.
    ball->multipleSpd = 2.0f;
    ball->InitSkill(Hit(1000), target);
    EXPECT_FLOAT_EQ(ball->ani->StateAt(0)->speed, 2.0f);
    EXPECT_TRUE(ball->ani->IsPlaying());
    Frames(3);
    EXPECT_EQ(ball->enemys.size(), 2u);
    EXPECT_EQ(stays->curHP, 100000) << "no hits on contact";
    leaves->transform()->SetPosition({30.0f, 0.0f, 0.0f});
    Seconds(0.6);
    EXPECT_TRUE(Returned(ball));
    EXPECT_EQ(stays->curHP, 99000);
    EXPECT_EQ(leaves->curHP, 100000);
    const auto blasts = Out("Skill_02_Fireball_1020_hit");
    ASSERT_EQ(blasts.size(), 1u);
    // The blast stands half a unit above the aimed point, not at the ball's own height of 0.02.
    EXPECT_EQ(blasts[0]->transform()->position(), engine::Vector3(0.0f, 0.5f, 0.0f));
}

}  // namespace
