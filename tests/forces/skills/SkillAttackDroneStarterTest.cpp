// The attack drones' starter: the row of drones it launches, their aims, and its return taking the
// drones still out with it.
#include "forces/skills/SkillAttackDroneStarter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "forces/skills/SkillAttackDrone.h"
#include "testkit/forces/SkillObjectFixture.h"

namespace {

using enemytest::Hit;
using engine::Vector3;

// Casts starters through the shared fixture and reads the launched drones back from the starter's
// own list of handles. The launch test checks geometry before a single frame runs, so positions
// and velocities are those set by StartAttackDrone itself. The other two follow the drones to
// their end: one by letting the starter's life run out, one by a direct contact call.
class SkillAttackDroneStarterTest : public SkillObjectFixture {};

// Drops the height before normalizing, so aims are compared as headings on the ground even though
// the launch point may sit above the targets.
Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v.normalized();
}

TEST_F(SkillAttackDroneStarterTest, FiveDronesOnTwoTargetsAlternateInARowCentredOnTheLaunchPoint) {
    auto* starter = MakeSkill<SkillAttackDroneStarter>("SkillAttackDroneStarter", {}, 3.0f);
    ASSERT_NE(starter, nullptr);
    const std::vector<Vector3> targets = {{10.0f, 0.0f, 10.0f}, {-10.0f, 0.0f, 10.0f}};
    starter->StartAttackDrone("SkillAttackDrone_1070", Hit(100), targets, 5, 0.3f, 1.5f, {});
    ASSERT_EQ(starter->skillAttackDrones.size(), 5u);
    const Vector3 launch = starter->childTrans->position();
    const float spread[] = {-0.6f, -0.3f, 0.0f, 0.3f, 0.6f};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        SkillAttackDrone* d = starter->skillAttackDrones[static_cast<size_t>(i)].Get();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->transform()->parent(), nullptr) << "flies free of the starter";
        // Targets are dealt out in turn: drones 0, 2 and 4 take the first, 1 and 3 the second.
        const Vector3 aim = Flat(targets[static_cast<size_t>(i % 2)] - launch);
        EXPECT_NEAR(Vector3::Dot(Flat(d->transform()->forward()), aim), 1.0f, 1e-4f);
        const Vector3 offset = d->transform()->position() - launch;
        // The offset is measured along the drone's own right, which differs between the two aims.
        // Drone 0 stands 0.6 to its right and drone 4 0.6 to its left, in steps of the 0.3 gap.
        EXPECT_NEAR(Vector3::Dot(offset, d->transform()->right()), -spread[i], 1e-4f);
        EXPECT_NEAR(Vector3::Dot(offset, d->transform()->forward()), 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(d->multipleSpd, 1.5f);
        EXPECT_NEAR(d->rigidBody->velocity().magnitude(), starter->speed, 1e-4f);
    }
}

TEST_F(SkillAttackDroneStarterTest, ItsReturnTakesTheDronesStillOutWithIt) {
    auto* starter = MakeSkill<SkillAttackDroneStarter>("SkillAttackDroneStarter", {}, 3.0f);
    starter->StartAttackDrone("SkillAttackDrone_1070", Hit(100), {{0.0f, 0.0f, 10.0f}}, 3, 0.3f, 1.0f, {});
    std::vector<SkillAttackDrone*> drones;
    // Plain pointers are taken now because the starter's list is empty once it has returned.
    for (const auto& d : starter->skillAttackDrones) drones.push_back(d.Get());
    // One drone goes home early, so the starter's return meets a listed drone that is already
    // pooled; the idle count of 3 shows it is counted once.
    drones[1]->GetComponent<ObjectPoolReturn>()->ForcedReturnPool();
    Seconds(3.1);
    EXPECT_TRUE(Returned(starter));
    for (SkillAttackDrone* d : drones) EXPECT_TRUE(Returned(d));
    EXPECT_TRUE(starter->skillAttackDrones.empty());
    EXPECT_EQ(Idle("SkillAttackDrone_1070"), 3);
}

TEST_F(SkillAttackDroneStarterTest, ADroneHitsAndFliesOnStraightWhenNoEnemyIsLeft) {
    EnemyBase* e = Enemy({0.0f, 0.0f, 3.0f}, 100.0f);
    auto* starter = MakeSkill<SkillAttackDroneStarter>("SkillAttackDroneStarter", {}, 3.0f);
    starter->StartAttackDrone("SkillAttackDrone_1070", Hit(100), {{0.0f, 0.0f, 10.0f}}, 1, 0.3f, 1.0f, {});
    SkillAttackDrone* d = starter->skillAttackDrones[0].Get();
    const Vector3 heading = d->transform()->forward();
    // The hit of 100 equals the enemy's whole health, so this one contact kills it and leaves
    // nothing to aim at next.
    d->OnTriggerEnter(e->GetComponent<engine::Collider>());
    EXPECT_TRUE(e->IsDeath());
    EXPECT_NEAR(d->transform()->position().z, 3.0f, 1e-4f) << "moved onto the enemy it hit";
    EXPECT_NEAR(Vector3::Dot(d->transform()->forward(), heading), 1.0f, 1e-4f);
    EXPECT_NEAR(d->rigidBody->velocity().magnitude(), d->speed, 1e-4f);
}

}  // namespace
