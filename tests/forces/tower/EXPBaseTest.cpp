/*
 * Checks the two pushes an EXP orb gets: a delayed throw after InitEXP, and a bounce when the
 * collector touches it. The orb is assembled by hand, with its body and collider assigned to its
 * fields. The throw is followed by stepping frames, while the bounce is caused by calling
 * OnTriggerEnter directly, with no physics step needed. Results are read from the orb's velocity,
 * position and collider.
 */
#include "forces/tower/EXPBase.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "testkit/framework/GameManagerTestFixture.h"

namespace {

class EXPBaseTest : public GameManagerFixture {
  protected:
    EXPBase* MakeOrb() {
        engine::GameObject* go = engine::GameObject::Create("EXP_L");
        auto* body = go->AddComponent<engine::Rigidbody>();
        // Without gravity, the velocities read below come from the orb's own pushes.
        body->useGravity = false;
        auto* col = go->AddComponent<engine::SphereCollider>();
        col->isTrigger = true;
        auto* orb = go->AddComponent<EXPBase>();
        orb->rigidBody = body;
        orb->col = col;
        return orb;
    }
};

TEST_F(EXPBaseTest, TheThrowLeavesAfterATenthOfASecondFasterForAFartherKill) {
    EXPBase* orb = MakeOrb();
    orb->multipleSpd = 1.5f;
    // Set to true first, so that the reset by InitEXP can be seen.
    orb->isLevelUp = true;
    orb->InitEXP({0.0f, 0.0f, 5.0f});
    EXPECT_FALSE(orb->isLevelUp);
    EXPECT_TRUE(orb->col->enabled());
    EXPECT_EQ(orb->rigidBody->velocity().magnitude(), 0.0f);
    engine::Frame::RunFrames(6);  // 0.1 s: not yet past it
    EXPECT_EQ(orb->rigidBody->velocity().magnitude(), 0.0f);
    // Eight frames at 1/60 s make about 0.133 s, past the delay of 0.1 s.
    engine::Frame::RunFrames(2);
    EXPECT_NEAR(orb->rigidBody->velocity().z, 15.0f, 1e-4f);
}

TEST_F(EXPBaseTest, OnlyTheCollectorBouncesItAndTurnsItsColliderOff) {
    EXPBase* orb = MakeOrb();
    engine::GameObject* other = engine::GameObject::Create("Wall");
    auto* wallCol = other->AddComponent<engine::BoxCollider>();
    orb->OnTriggerEnter(wallCol);
    EXPECT_TRUE(orb->col->enabled());

    engine::GameObject* collector = engine::GameObject::Create("EXPCollider");
    // The wall above has neither this tag nor this name.
    collector->tag = "EXPCollider";
    collector->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    auto* col = collector->AddComponent<engine::BoxCollider>();
    col->isTrigger = true;
    orb->OnTriggerEnter(col);
    EXPECT_FALSE(orb->col->enabled());
    const engine::Vector3 p = orb->transform()->position();
    // The orb is moved to the collector: exactly at its height of 1, and at most 0.5 away from it
    // along x and z.
    EXPECT_LE(std::abs(p.x), 0.5f);
    EXPECT_LE(std::abs(p.z), 0.5f);
    EXPECT_FLOAT_EQ(p.y, 1.0f);
    // Thrown up along its own up direction at twice its speed.
    EXPECT_NEAR(orb->rigidBody->velocity().magnitude(), 20.0f, 1e-3f);
}

}  // namespace
