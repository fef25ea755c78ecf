// The chaining shot: its row of carried bullets, a return at the first contact without a bounce row,
// and a jump to the next enemy in range with the grown record.
#include "forces/bullets/BounceBullet.h"

#include <gtest/gtest.h>

#include "battle/spawn/EnemySpawnController.h"
#include "forces/bullets/NormalBullet.h"
#include "testkit/forces/BulletFixture.h"

namespace {

using DLL_Datatables::cSkill_PassiveBullet;
using DLL_Datatables::ePassiveBulletSkillType;

// Builds shots and enemies by hand and calls the trigger handler directly, so a test decides which
// contacts happen and in what order.
class BounceBulletTest : public BulletFixture {
  protected:
    // An unpooled shot at the origin aimed at target, carrying two bullets 0.5 apart.
    BounceBullet* Shot(engine::Vector3 target, EffectBase::PassiveList p) {
        // The body, the trigger and the child transform are attached first, so they are in place
        // when InitBullet and StartBounce run.
        engine::GameObject* go = engine::GameObject::Create("Bounce");
        go->AddComponent<engine::Rigidbody>()->useGravity = false;
        go->AddComponent<engine::SphereCollider>()->isTrigger = true;
        engine::GameObject* children = engine::GameObject::Create("Children", go->transform());
        auto* b = go->AddComponent<BounceBullet>();
        b->childTrans = engine::Ref<engine::Transform>(children->transform());
        b->InitBullet(enemytest::Hit(100), target, std::move(p));
        b->StartBounce("Normal_Bullet_Short_Red_06", 2, 0.5f);
        return b;
    }
    // An enemy the spawner lists inside the tower's range, at its distance from the tower.
    EnemyBase* InRange(engine::Vector3 pos, float dist) {
        EnemyBase* e = Enemy(pos);
        // Set by hand and independent of pos: an enemy at (4, 0, 4) is about 5.66 from the origin,
        // yet one test gives it a distance of 5.
        e->targetDistance = dist;
        scene.spawner->rangeInEnemy.emplace_back(e);
        return e;
    }
    static void Enter(BounceBullet* b, EnemyBase* e) {
        b->OnTriggerEnter(e->GetComponent<engine::Collider>());
    }
};

TEST_F(BounceBulletTest, CarriesACentredRowOfParkedBulletsAndSetsOff) {
    BounceBullet* b = Shot({0.0f, 0.0f, 10.0f}, {});
    ASSERT_EQ(b->normalBullets.size(), 2u);
    EXPECT_FLOAT_EQ(b->bulletCount, 2.0f);
    // Two bullets 0.5 apart, centred on the shot, lie at +0.25 and -0.25.
    EXPECT_FLOAT_EQ(b->normalBullets[0]->transform()->position().x, 0.25f) << "the left axis is -x here";
    EXPECT_FLOAT_EQ(b->normalBullets[1]->transform()->position().x, -0.25f);
    for (const auto& nb : b->normalBullets) {
        // With the collider off and the body kinematic, a carried bullet neither hits anything nor
        // flies off by itself while the row moves.
        EXPECT_FALSE(nb->col->enabled());
        EXPECT_TRUE(nb->rigidBody->isKinematic);
    }
    EXPECT_EQ(b->rigidBody->velocity(), engine::Vector3(0.0f, 0.0f, 10.0f));
}

TEST_F(BounceBulletTest, WithoutABounceRowItEndsAtItsFirstContact) {
    EnemyBase* e = InRange({0.0f, 0.0f, 3.0f}, 3.0f);
    // A second enemy in range, so that the end at the first contact comes from the absent bounce
    // row and not from a lack of targets.
    InRange({0.0f, 0.0f, 5.0f}, 5.0f);
    engine::Ref<BounceBullet> b(Shot({0.0f, 0.0f, 10.0f}, {}));
    Enter(b.Get(), e);
    EXPECT_EQ(e->maxHP - e->curHP, 100);
    // The handle is checked after a frame has run, which gives the destruction time to take
    // effect.
    Frame();
    EXPECT_FALSE(b) << "no pool handle: destroyed";
}

TEST_F(BounceBulletTest, ABounceRowJumpsToTheNearestEnemyFurtherOutWithAGrownRecord) {
    cSkill_PassiveBullet bounce;
    bounce.PassiveBulletSkillType = ePassiveBulletSkillType::PBST_Bounce;
    // With Value1 at 1 the shot jumps once and ends at its second hit. Value2 at 0.5 is the growth
    // behind the factor 1.5 further down.
    bounce.Value1 = 1.0f;
    bounce.Value2 = 0.5f;
    // The distances are 3, 8 and 5. After the hit at 3 the nearest enemy further out is the one at
    // 5, which is listed last, so taking the next in list order would pick the wrong one.
    EnemyBase* first = InRange({0.0f, 0.0f, 3.0f}, 3.0f);
    EnemyBase* far = InRange({0.0f, 0.0f, 8.0f}, 8.0f);
    EnemyBase* next = InRange({4.0f, 0.0f, 4.0f}, 5.0f);
    BounceBullet* b = Shot({0.0f, 0.0f, 10.0f}, {bounce});
    Enter(b, first);
    EXPECT_EQ(first->maxHP - first->curHP, 100);
    EXPECT_EQ(b->testTarget.Get(), next);
    ASSERT_TRUE(b->gameObject()->activeSelf());
    const engine::Vector3 p = b->transform()->position();
    EXPECT_NEAR(p.z, 2.5f, 1e-5f) << "restarts half a unit behind the enemy it hit";
    EXPECT_GT(b->rigidBody->velocity().x, 0.0f) << "heading for the next one";
    // A repeated contact must not use up the bounce either: the hit on the next enemy still has to
    // land with full growth.
    Enter(b, first);
    EXPECT_EQ(first->maxHP - first->curHP, 100) << "an enemy hit once is passed over";

    engine::Ref<BounceBullet> keep(b);
    Enter(b, next);
    // 100 × 1.5 to the power 1 × 2 carried bullets.
    EXPECT_EQ(next->maxHP - next->curHP, 300);
    // The jump is spent by the second hit, so the enemy at 8 is left unharmed.
    EXPECT_EQ(far->curHP, far->maxHP);
    Frame();
    EXPECT_FALSE(keep) << "its second hit was its last";
}

}  // namespace
