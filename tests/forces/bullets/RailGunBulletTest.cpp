// The railgun beam: its box along the reach, its one-second life, and who it hits again.
#include "forces/bullets/RailGunBullet.h"

#include <gtest/gtest.h>

#include "testkit/forces/BulletFixture.h"

namespace {

constexpr const char* kBeam = "Normal_Bullet_Short_Laser_06";

class RailGunBulletTest : public BulletFixture {
  protected:
    static void Enter(RailGunBullet* beam, EnemyBase* e) {
        beam->OnTriggerEnter(e->GetComponent<engine::Collider>());
    }
};

TEST_F(RailGunBulletTest, ABeamReachesItsDistanceAlongItsAimAndEndsAfterOneSecond) {
    RailGunBullet* beam = Fire<RailGunBullet>(kBeam, {}, {10.0f, 5.0f, 0.0f});
    ASSERT_NE(beam, nullptr);
    const float d = beam->distance;
    EXPECT_EQ(beam->laserTrans->localScale(), engine::Vector3(1.0f, 1.0f, d));
    auto* box = dynamic_cast<engine::BoxCollider*>(beam->col.Get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, engine::Vector3(0.1f, 0.1f, d));
    EXPECT_FLOAT_EQ(box->center.z, d * 0.5f);
    EXPECT_NEAR(beam->transform()->forward().x, 1.0f, 1e-5f) << "aimed at its own height";

    // An enemy on the line is hit through real contacts; the beam is not returned by it.
    EnemyBase* e = Enemy({6.0f, 0.0f, 0.0f});
    Seconds(0.9);
    EXPECT_EQ(e->maxHP - e->curHP, 100);
    EXPECT_TRUE(beam->gameObject()->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(beam->gameObject()->activeSelf()) << "1 s, not its maker's 2 s";
}

TEST_F(RailGunBulletTest, ASurvivorIsHitAgainOnReEntryAKilledEnemyNeverTwice) {
    RailGunBullet* beam = Fire<RailGunBullet>(kBeam, {0.0f, 0.0f, -50.0f}, {0.0f, 0.0f, -60.0f});
    EnemyBase* survivor = Enemy({0.0f, 0.0f, 5.0f});
    Enter(beam, survivor);
    Enter(beam, survivor);
    EXPECT_EQ(survivor->maxHP - survivor->curHP, 200);
    EXPECT_TRUE(beam->enemys.empty());

    // A reviving kind dies into its wait and comes back; the beam that killed it leaves it alone.
    enemytest::HubRecorder* hub = engine::GameObject::Create("Hub")->AddComponent<enemytest::HubRecorder>();
    DLL_Datatables::cMonster row = enemytest::Row(DLL_Datatables::eMonsterType::MT_Normal, 50.0f);
    row.IsRevival = true;
    enemytest::Enemy reviving = enemytest::Make(row, {0.0f, 0.0f, 5.0f});
    Enter(beam, reviving.e);
    ASSERT_EQ(hub->revivalList.size(), 1u);
    ASSERT_EQ(beam->enemys.size(), 1u);
    reviving.e->StartRevival();
    Enter(beam, reviving.e);
    EXPECT_EQ(reviving.e->curHP, 50);
}

}  // namespace
