// The missile: it flies at its target, hits once, and returns when it reaches the ground.
#include "forces/skills/SkillMissile.h"

#include <gtest/gtest.h>

#include "battle/enemies/EnemyBase.h"
#include "testkit/forces/SkillObjectFixture.h"

namespace {

using enemytest::Hit;

constexpr const char* kMissile = "Skill_01_Missile_1010";
constexpr const char* kHitFx = "Skill_01_Missile_1010_hit";

class SkillMissileTest : public SkillObjectFixture {
  protected:
    // Builds the missile at (0, 6, -6), above and behind the targets, with a life of 5. The speed
    // factor goes in before InitSkill because the first test reads the velocity right after it.
    // maxAtkCount is set afterwards, before a frame runs, so the single-hit limit holds from the
    // first contact.
    SkillMissile* Launch(engine::Vector3 target) {
        auto* m = MakeSkill<SkillMissile>(kMissile, {0.0f, 6.0f, -6.0f}, 5.0f);
        m->multipleSpd = 0.5f;
        m->InitSkill(Hit(1000), target);
        m->skillInfo.maxAtkCount = 1;
        return m;
    }
};

TEST_F(SkillMissileTest, FliesAtHalfAUnitAboveItsTargetAtItsSpeedFactor) {
    SkillMissile* m = Launch({0.0f, 0.0f, 6.0f});
    const engine::Vector3 v = m->rigidBody->velocity();
    EXPECT_NEAR(v.magnitude(), m->speed * 0.5f, 1e-3f);
    // The aim point is the target raised by 0.5, so the expected direction is (0, -5.5, 12)
    // normalised.
    const engine::Vector3 aim =
        (engine::Vector3(0.0f, 0.5f, 6.0f) - engine::Vector3(0.0f, 6.0f, -6.0f)).normalized();
    EXPECT_NEAR(engine::Vector3::Dot(v.normalized(), aim), 1.0f, 1e-4f);
}

TEST_F(SkillMissileTest, WithoutAnEnemyItReturnsOnReachingTheGroundWithoutAHitEffect) {
    Preload(kHitFx, 2);
    SkillMissile* m = Launch({0.0f, 0.0f, 6.0f});
    ASSERT_TRUE(H().RunUntil([&] { return Returned(m); }, 600));
    EXPECT_EQ(Idle(kHitFx), 2);
}

TEST_F(SkillMissileTest, HitsTheFirstEnemyOnceAndEnds) {
    Preload(kHitFx, 2);
    EnemyBase* a = Enemy({0.0f, 0.0f, 5.7f});
    EnemyBase* b = Enemy({0.0f, 0.0f, 5.9f});
    SkillMissile* m = Launch({0.0f, 0.0f, 6.0f});
    ASSERT_TRUE(H().RunUntil([&] { return Returned(m); }, 600));
    // The two losses are summed because either enemy may be struck first. One hit of 1000 gives
    // 1000, two would give 2000.
    EXPECT_EQ((100000 - a->curHP) + (100000 - b->curHP), 1000);
    // One of the two preloaded effects has left the pool.
    EXPECT_EQ(Idle(kHitFx), 1);
}

}  // namespace
